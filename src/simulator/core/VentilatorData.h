#pragma once

#include "VentilatorParameterDefinition.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pneumora {

// The definition data of one device model and software version: per setting and group of modes, its
// definition (first match in list order wins), and the global script variables. The settings model
// installs two callbacks; while they are installed a default asked for in the selected mode is the live
// setting, so limits and steps follow the user's settings.
class mdlVentilatorData {
public:
    using Type = mdlVentilatorParameterType;
    using GetExternalVentilatorParameterValueEvent = std::function<float(Type)>;
    using GetCurrentVentModeIDEvent = std::function<VentModeID()>;

    QString VentilatorName;
    QString Id;
    QString VentilatorModelTemplate; // address of the device's 3D object
    std::vector<mdlVentilatorParameterDefinition> VentilatorParameterDefinitionList;
    int VentilatorID = -1;
    int VersionNumber = 1;
    GetExternalVentilatorParameterValueEvent GetExternalVentilatorParameterValue;
    GetCurrentVentModeIDEvent GetCurrentVentModeID;
    std::vector<mdlVentilatorGlobalParameter> GlobalParameterList;
    // Modes the data check refused, each with the field and error that refused it (naming the file).
    std::map<VentModeID, QString> RefusedModes;

    const mdlVentilatorParameterDefinition* GetDefinition(Type type, VentModeID mode) const;
    bool HasParameterDefinition(Type type, VentModeID mode) const {
        return GetDefinition(type, mode) != nullptr;
    }

    float GetDefaultFloatValue(Type type, VentModeID mode) const;
    float GetMinFloatValue(Type type, VentModeID mode) const;
    float GetMaxFloatValue(Type type, VentModeID mode) const;
    float GetResolutionFloatValue(Type type, VentModeID mode) const;
    float GetResolutionFloatValue(Type type, VentModeID mode, float currentValue) const;
    float GetDecimalsFloatValue(Type type, VentModeID mode) const;
    float GetDecimalsFloatValue(Type type, VentModeID mode, float currentValue) const;
    QString GetDefaultStringValue(Type type, VentModeID mode) const;
    QStringList GetStringList(Type type, VentModeID mode) const;
    int GetValueType(Type type, VentModeID mode) const;
    int GetMinOffValue(Type type, VentModeID mode) const;
    int GetMaxOffValue(Type type, VentModeID mode) const;
    std::vector<const mdlVentilatorParameterDefinition*> GetParameterPerMode(VentModeID mode) const;

    void SetGlobalParameter(const std::string& name, float value);
    void DeleteGlobalParameter(const std::string& name);

private:
    enum class Part { Min, Max, Resolution, Decimals };
    float evaluatePart(Part part, Type type, VentModeID mode, std::optional<float> currentValue) const;
    std::vector<float> dependencyDefaults(const mdlVentilatorParameterDefinition::TypeList& types,
                                          VentModeID mode, Type own, std::optional<float> currentValue) const;
    bool isLive(VentModeID mode) const;

    // Defaults being evaluated, to stop a cycle the data check did not catch.
    mutable std::vector<std::pair<Type, VentModeID>> evaluating_;
};

} // namespace pneumora
