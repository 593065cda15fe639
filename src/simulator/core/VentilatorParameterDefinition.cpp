/*
 * Resolves a setting's default, limits, resolution and decimals to numbers. The getters for
 * limits, resolution and decimals go through valueOf, while the default has its own switch because
 * it can also be text; both end in CalculateFloatValue when the kind is Calculated. There a run of
 * Lua assignments is put in front of the script and evaluated in the definition's own interpreter.
 * A failed run goes to the innermost living ExpressionFailures through the shared `collecting`
 * pointer, or to the log when there is none.
 */
#include "VentilatorParameterDefinition.h"

#include "VentilatorLog.h"

#include <algorithm>
#include <utility>

namespace pneumora {

namespace {
// Innermost living collector; null means that failures go to the log.
ExpressionFailures* collecting = nullptr;
}

// The exchange installs this collector and keeps the previous one, so collectors nest:
// constructing B while A lives sets B's outer_ to A, and failures then reach B alone.
ExpressionFailures::ExpressionFailures()
    : outer_(std::exchange(collecting, this)) {}

// Collectors must end in the reverse order of their construction, as scoped objects do; otherwise
// `collecting` would be left pointing at one already destroyed.
ExpressionFailures::~ExpressionFailures() {
    collecting = outer_;
}

bool ExpressionFailures::collect(Failure failure) {
    if (collecting == nullptr) {
        return false;
    }
    collecting->failures_.push_back(std::move(failure));
    return true;
}

// A definition with an empty mode list matches no mode.
bool mdlVentilatorParameterDefinition::HasMode(VentModeID mode) const {
    return std::find(VentilatorModeList.begin(), VentilatorModeList.end(), mode) != VentilatorModeList.end();
}

float mdlVentilatorParameterDefinition::GetDefaultFloatValue(Values dependencies, Globals globals,
                                                             VentModeID mode) const {
    switch (DefaultValueType) {
    case mdlVentilatorDefaultValueType::Calculated:
        return CalculateFloatValue(dependencies, DefaultValueParameterTypeList, DefaultValueScript, globals,
                                   mode);
    case mdlVentilatorDefaultValueType::Float:
        return DefaultFloatValue;
    // A text default has no number, so the numeric query answers 0; GetDefaultStringValue returns
    // the text.
    case mdlVentilatorDefaultValueType::StringList:
        break;
    }
    return 0.0F;
}

float mdlVentilatorParameterDefinition::GetMinFloatValue(Values dependencies, Globals globals,
                                                         VentModeID mode) const {
    return valueOf(MinValueType, MinFloatValue, MinValueScript, MinValueParameterTypeList, dependencies,
                   globals, mode);
}

float mdlVentilatorParameterDefinition::GetMaxFloatValue(Values dependencies, Globals globals,
                                                         VentModeID mode) const {
    return valueOf(MaxValueType, MaxFloatValue, MaxValueScript, MaxValueParameterTypeList, dependencies,
                   globals, mode);
}

float mdlVentilatorParameterDefinition::GetResolutionFloatValue(Values dependencies, Globals globals,
                                                                VentModeID mode) const {
    return valueOf(ResolutionValueType, ResolutionFloatValue, ResolutionValueScript,
                   ResolutionValueParameterTypeList, dependencies, globals, mode);
}

float mdlVentilatorParameterDefinition::GetDecimalsFloatValue(Values dependencies, Globals globals,
                                                              VentModeID mode) const {
    return valueOf(DecimalsValueType, DecimalsFloatValue, DecimalsValueScript, DecimalsValueParameterTypeList,
                   dependencies, globals, mode);
}

QString mdlVentilatorParameterDefinition::GetDefaultStringValue() const {
    return DefaultValueType == mdlVentilatorDefaultValueType::StringList ? DefaultStringValue : QString();
}

float mdlVentilatorParameterDefinition::valueOf(mdlVentilatorValueType kind, float fixed,
                                                const std::string& script, const TypeList& types,
                                                Values dependencies, Globals globals, VentModeID mode) const {
    // A fixed value ignores the dependencies, globals and mode, and needs no interpreter.
    if (kind == mdlVentilatorValueType::Calculated) {
        return CalculateFloatValue(dependencies, types, script, globals, mode);
    }
    return fixed;
}

float mdlVentilatorParameterDefinition::CalculateFloatValue(Values dependencies,
                                                            const TypeList& dependencyTypes,
                                                            const std::string& script, Globals globals,
                                                            VentModeID mode) const {
    std::string chunk;
    chunk.reserve(script.size() + 64);
    // The assignments run in list order, so of two globals with the same name the later one wins.
    for (const auto& global : globals) {
        chunk += global.Name + " = " + luaNumber(global.Value) + "; ";
    }
    // An unset Lua global is nil, and arithmetic on nil is an error, so these two names get 0 when
    // the caller does not supply them.
    if (!hasParameter(globals, "IBW")) {
        chunk += "IBW = 0; ";
    }
    if (!hasParameter(globals, "Ppeak")) {
        chunk += "Ppeak = 0; ";
    }
    // Values and types pair up by position and the shorter list sets the count: three values
    // against two types assign only the first two. These assignments follow the globals, so a
    // dependency overrides a global of the same name.
    const std::size_t count = std::min(dependencies.size(), dependencyTypes.size());
    for (std::size_t i = 0; i < count; ++i) {
        chunk += std::string(enumName(dependencyTypes[i])) + " = " + luaNumber(dependencies[i]) + "; ";
    }
    chunk += script;
    // Made on the first calculation and kept for later ones. This changes a member inside a const
    // method, so calls on one definition must not overlap between threads.
    if (!interpreter_) {
        interpreter_ = std::make_unique<LuaExpression>();
    }
    const auto result = interpreter_->evaluate(chunk);
    // collect runs only for a failed result, and the warning is written only when no collector
    // took the failure.
    if (!result.ok && !ExpressionFailures::collect({VentilatorParameterType, mode, result.error})) {
        qCWarning(ventilatorLog).noquote()
            << "Expression of" << QString::fromUtf8(enumName(VentilatorParameterType).data()) << "in mode"
            << QString::fromUtf8(enumName(mode).data())
            << "failed, using 0:" << QString::fromStdString(result.error);
    }
    return result.value;
}

bool mdlVentilatorParameterDefinition::hasParameter(Globals globals, std::string_view name) {
    return std::any_of(globals.begin(), globals.end(),
                       [name](const auto& global) { return global.Name == name; });
}

} // namespace pneumora
