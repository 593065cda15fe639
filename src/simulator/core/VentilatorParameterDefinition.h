#pragma once

#include "LuaExpression.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "VentilatorSettingKinds.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pneumora {

// A global script variable of the definition data ("IBW", "Ppeak").
struct mdlVentilatorGlobalParameter {
    std::string Name;
    float Value = 0.0F;
};

// While one lives, failing expressions are collected here instead of being logged one by one: the data
// check that runs when definition data is read names them itself. One at a time, on the main thread.
class ExpressionFailures {
public:
    struct Failure {
        mdlVentilatorParameterType type;
        VentModeID mode;
        std::string error;
    };
    ExpressionFailures();
    ~ExpressionFailures();
    ExpressionFailures(const ExpressionFailures&) = delete;
    ExpressionFailures& operator=(const ExpressionFailures&) = delete;

    const std::vector<Failure>& failures() const { return failures_; }
    // Takes a failure when a collector lives; false otherwise.
    static bool collect(Failure failure);

private:
    std::vector<Failure> failures_;
    ExpressionFailures* outer_;
};

// How one setting behaves in a group of modes: its unit, default, range, step and decimals, each a fixed
// number or a Lua expression over the globals and over the settings it names as dependencies.
class mdlVentilatorParameterDefinition {
public:
    using TypeList = std::vector<mdlVentilatorParameterType>;

    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdlVentilatorParameterUnit VentilatorParameterUnit = mdlVentilatorParameterUnit::cm;
    std::vector<VentModeID> VentilatorModeList;

    mdlVentilatorDefaultValueType DefaultValueType = mdlVentilatorDefaultValueType::Float;
    float DefaultFloatValue = 0.0F;
    QString DefaultStringValue;
    std::string DefaultValueScript;
    TypeList DefaultValueParameterTypeList;
    QStringList DefaultValueList;

    mdlVentilatorValueType MinValueType = mdlVentilatorValueType::Float;
    float MinFloatValue = 0.0F;
    std::string MinValueScript;
    TypeList MinValueParameterTypeList;
    int MinOff = 0;

    mdlVentilatorValueType MaxValueType = mdlVentilatorValueType::Float;
    float MaxFloatValue = 0.0F;
    std::string MaxValueScript;
    TypeList MaxValueParameterTypeList;
    int MaxOff = 0;

    mdlVentilatorValueType ResolutionValueType = mdlVentilatorValueType::Float;
    float ResolutionFloatValue = 0.0F;
    std::string ResolutionValueScript;
    TypeList ResolutionValueParameterTypeList;

    mdlVentilatorValueType DecimalsValueType = mdlVentilatorValueType::Float;
    float DecimalsFloatValue = 0.0F;
    std::string DecimalsValueScript;
    TypeList DecimalsValueParameterTypeList;

    bool HasMode(VentModeID mode) const;

    // Each evaluates the definition over the dependency values (in the order of the matching list). The
    // mode only names the evaluation in a log line when a script fails.
    using Values = std::span<const float>;
    using Globals = std::span<const mdlVentilatorGlobalParameter>;
    float GetDefaultFloatValue(Values dependencies, Globals globals, VentModeID mode) const;
    float GetMinFloatValue(Values dependencies, Globals globals, VentModeID mode) const;
    float GetMaxFloatValue(Values dependencies, Globals globals, VentModeID mode) const;
    float GetResolutionFloatValue(Values dependencies, Globals globals, VentModeID mode) const;
    float GetDecimalsFloatValue(Values dependencies, Globals globals, VentModeID mode) const;
    QString GetDefaultStringValue() const;

    // Runs the prologue (globals, then dependencies) and the script in this definition's interpreter; on
    // a compile or run-time error, or a result that is not finite, logs setting, mode and error (or hands
    // them to the living ExpressionFailures), and answers 0.
    float CalculateFloatValue(Values dependencies, const TypeList& dependencyTypes, const std::string& script,
                              Globals globals, VentModeID mode) const;

    static bool hasParameter(Globals globals, std::string_view name);

private:
    float valueOf(mdlVentilatorValueType kind, float fixed, const std::string& script, const TypeList& types,
                  Values dependencies, Globals globals, VentModeID mode) const;

    mutable std::unique_ptr<LuaExpression> interpreter_;
};

} // namespace pneumora
