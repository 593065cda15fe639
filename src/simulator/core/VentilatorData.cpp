/*
 * Answers what a setting's default, limits, step and decimals are in a given mode. Each query
 * finds the matching definition, gathers the defaults of the settings it depends on, and passes
 * them with the global variables to that definition. Those defaults may depend on further
 * defaults, so evaluation is recursive and a stack of open evaluations stops cycles. In the mode
 * currently selected, live settings replace the computed defaults, which also ends the recursion
 * there.
 */
#include "VentilatorData.h"

#include "VentilatorLog.h"

#include <algorithm>

namespace pneumora {

namespace {

constexpr auto kLoudness = mdlVentilatorParameterType::Loudness_Control;

} // namespace

// The pointer refers into VentilatorParameterDefinitionList, so it must not be kept across a
// change to that list. Null means the setting has no definition in this mode.
const mdlVentilatorParameterDefinition* mdlVentilatorData::GetDefinition(Type type, VentModeID mode) const {
    for (const auto& definition : VentilatorParameterDefinitionList) {
        if (definition.VentilatorParameterType == type && definition.HasMode(mode)) {
            return &definition;
        }
    }
    return nullptr;
}

// Both callbacks must be installed; with either one missing, every mode uses computed defaults.
bool mdlVentilatorData::isLive(VentModeID mode) const {
    return GetExternalVentilatorParameterValue && GetCurrentVentModeID && GetCurrentVentModeID() == mode;
}

float mdlVentilatorData::GetDefaultFloatValue(Type type, VentModeID mode) const {
    const auto* definition = GetDefinition(type, mode);
    // The definition is checked before the live value, so a setting without one in this mode gets
    // a fixed fallback even when the mode is live.
    if (definition == nullptr) {
        if (type == kLoudness) {
            return 3.0F;
        }
        return type == mdlVentilatorParameterType::Flow_pattern ? -1.0F : 0.0F;
    }
    if (isLive(mode)) {
        return GetExternalVentilatorParameterValue(type);
    }
    const auto key = std::make_pair(type, mode);
    // If A's default needs B and B's needs A, asking for A opens A, then B, then meets A again.
    // That inner request returns 0, so B and then A still get a value.
    if (std::find(evaluating_.begin(), evaluating_.end(), key) != evaluating_.end()) {
        qCWarning(ventilatorLog).noquote() << "Default of" << enumName(type).data() << "in mode"
                                           << enumName(mode).data() << "depends on itself, using 0";
        return 0.0F;
    }
    // The key must be on the stack before the dependencies are evaluated, since they may come back
    // to this method. The returns above happen before the push, so pushes and pops stay balanced.
    evaluating_.push_back(key);
    const auto values =
        dependencyDefaults(definition->DefaultValueParameterTypeList, mode, type, std::nullopt);
    const float value = definition->GetDefaultFloatValue(values, GlobalParameterList, mode);
    evaluating_.pop_back();
    return value;
}

// Returns one value per listed type, in the same order.
std::vector<float>
mdlVentilatorData::dependencyDefaults(const mdlVentilatorParameterDefinition::TypeList& types,
                                      VentModeID mode, Type own, std::optional<float> currentValue) const {
    std::vector<float> values;
    values.reserve(types.size());
    for (const auto dependency : types) {
        // A setting whose step or decimals depend on its own value uses the value passed in here,
        // not its default.
        if (currentValue && dependency == own) {
            values.push_back(*currentValue);
        } else {
            // An undefined dependency counts as 0 and keeps its place in the list. The check also
            // bypasses the fallbacks of GetDefaultFloatValue: an undefined Loudness_Control gives
            // 0 here, not 3.
            values.push_back(HasParameterDefinition(dependency, mode) ? GetDefaultFloatValue(dependency, mode)
                                                                      : 0.0F);
        }
    }
    return values;
}

// Shared path of the limit, step and decimals queries. Each part has its own dependency list, and
// only the list of the requested part is evaluated. A setting without a definition yields 0.
float mdlVentilatorData::evaluatePart(Part part, Type type, VentModeID mode,
                                      std::optional<float> currentValue) const {
    const auto* definition = GetDefinition(type, mode);
    if (definition == nullptr) {
        return 0.0F;
    }
    const auto pick = [&](const auto& list) { return dependencyDefaults(list, mode, type, currentValue); };
    switch (part) {
    case Part::Min:
        return definition->GetMinFloatValue(pick(definition->MinValueParameterTypeList), GlobalParameterList,
                                            mode);
    case Part::Max:
        return definition->GetMaxFloatValue(pick(definition->MaxValueParameterTypeList), GlobalParameterList,
                                            mode);
    case Part::Resolution:
        return definition->GetResolutionFloatValue(pick(definition->ResolutionValueParameterTypeList),
                                                   GlobalParameterList, mode);
    case Part::Decimals:
        return definition->GetDecimalsFloatValue(pick(definition->DecimalsValueParameterTypeList),
                                                 GlobalParameterList, mode);
    }
    return 0.0F;
}

// For loudness the range 1 to 5 and the step 1 are fixed here and override any definition, while
// its default and decimals still come from the definition when there is one.
float mdlVentilatorData::GetMinFloatValue(Type type, VentModeID mode) const {
    return type == kLoudness ? 1.0F : evaluatePart(Part::Min, type, mode, std::nullopt);
}

float mdlVentilatorData::GetMaxFloatValue(Type type, VentModeID mode) const {
    return type == kLoudness ? 5.0F : evaluatePart(Part::Max, type, mode, std::nullopt);
}

float mdlVentilatorData::GetResolutionFloatValue(Type type, VentModeID mode) const {
    return type == kLoudness ? 1.0F : evaluatePart(Part::Resolution, type, mode, std::nullopt);
}

// The current value matters only when the setting is in its own dependency list; otherwise the
// result equals that of the overload without it.
float mdlVentilatorData::GetResolutionFloatValue(Type type, VentModeID mode, float currentValue) const {
    return type == kLoudness ? 1.0F : evaluatePart(Part::Resolution, type, mode, currentValue);
}

float mdlVentilatorData::GetDecimalsFloatValue(Type type, VentModeID mode) const {
    return evaluatePart(Part::Decimals, type, mode, std::nullopt);
}

float mdlVentilatorData::GetDecimalsFloatValue(Type type, VentModeID mode, float currentValue) const {
    return evaluatePart(Part::Decimals, type, mode, currentValue);
}

QString mdlVentilatorData::GetDefaultStringValue(Type type, VentModeID mode) const {
    const auto* definition = GetDefinition(type, mode);
    return definition != nullptr ? definition->GetDefaultStringValue() : QString();
}

QStringList mdlVentilatorData::GetStringList(Type type, VentModeID mode) const {
    const auto* definition = GetDefinition(type, mode);
    return definition != nullptr ? definition->DefaultValueList : QStringList();
}

// 0 is also returned when there is no definition; HasParameterDefinition tells the two cases
// apart. The two off values below behave the same way.
int mdlVentilatorData::GetValueType(Type type, VentModeID mode) const {
    const auto* definition = GetDefinition(type, mode);
    return definition != nullptr ? static_cast<int>(definition->DefaultValueType) : 0;
}

int mdlVentilatorData::GetMinOffValue(Type type, VentModeID mode) const {
    const auto* definition = GetDefinition(type, mode);
    return definition != nullptr ? definition->MinOff : 0;
}

int mdlVentilatorData::GetMaxOffValue(Type type, VentModeID mode) const {
    const auto* definition = GetDefinition(type, mode);
    return definition != nullptr ? definition->MaxOff : 0;
}

// Collects matches in list order, including several definitions of one setting, where
// GetDefinition would return just the first. The pointers refer into the definition list and last
// only while it is unchanged.
std::vector<const mdlVentilatorParameterDefinition*>
mdlVentilatorData::GetParameterPerMode(VentModeID mode) const {
    std::vector<const mdlVentilatorParameterDefinition*> found;
    for (const auto& definition : VentilatorParameterDefinitionList) {
        for (const auto listed : definition.VentilatorModeList) {
            if (listed == mode) {
                found.push_back(&definition);
            }
        }
    }
    return found;
}

// Updates the first entry with this name or appends a new one, so repeated calls do not add
// duplicates. Later evaluations see the new value, as computed results are not cached here.
void mdlVentilatorData::SetGlobalParameter(const std::string& name, float value) {
    for (auto& global : GlobalParameterList) {
        if (global.Name == name) {
            global.Value = value;
            return;
        }
    }
    GlobalParameterList.push_back({name, value});
}

// Removes all entries with this name; an unknown name changes nothing.
void mdlVentilatorData::DeleteGlobalParameter(const std::string& name) {
    std::erase_if(GlobalParameterList, [&name](const auto& global) { return global.Name == name; });
}

} // namespace pneumora
