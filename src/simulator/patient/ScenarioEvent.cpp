/*
 * Holds one scenario line as a property with a time and a line index. The property's value type
 * decides which field ReadValue fills and ValueText writes back, and CompareTo gives the order of
 * two lines.
 */
#include "ScenarioEvent.h"

#include "ScenarioNumbers.h"

namespace pneumora {

mdlScenarioEvent::mdlScenarioEvent(const QString& propertyName)
    : MdlModelProperty(mdlModelProperty::GetModelPropertyType(propertyName)) {
    // Written after the type lookup, so the property carries the name as given, whatever the
    // lookup made of it.
    MdlModelProperty.PropertyName = propertyName;
}

mdlScenarioEvent::mdlScenarioEvent(mdlModelPropertyType type)
    : MdlModelProperty(type) {}

int mdlScenarioEvent::CompareTo(const mdlScenarioEvent* other) const {
    if (other == nullptr) {
        return 1;
    }
    if (Time != other->Time) {
        return Time < other->Time ? -1 : 1;
    }
    if (SortOrder != other->SortOrder) {
        return SortOrder < other->SortOrder ? -1 : 1;
    }
    return 0;
}

void mdlScenarioEvent::ReadValue(QStringView text) {
    switch (MdlModelProperty.ValueType()) {
    case mdlModelPropertyValueType::Int:
        // A refused number throws before the assignment, so the old value stays.
        MdlModelProperty.IntValue = ScenarioNumbers::ReadInt(text);
        break;
    case mdlModelPropertyValueType::Float:
        MdlModelProperty.FloatValue = ScenarioNumbers::ReadFloat(text);
        break;
    case mdlModelPropertyValueType::String:
        MdlModelProperty.StringValue = text.toString();
        break;
    case mdlModelPropertyValueType::Bool:
    case mdlModelPropertyValueType::Unknown:
        break;
    }
}

QString mdlScenarioEvent::ValueText() const {
    switch (MdlModelProperty.ValueType()) {
    case mdlModelPropertyValueType::Int:
        return QString::number(MdlModelProperty.IntValue);
    case mdlModelPropertyValueType::Float:
        return ScenarioNumbers::WriteFloat(MdlModelProperty.FloatValue);
    case mdlModelPropertyValueType::String:
        return MdlModelProperty.StringValue;
    case mdlModelPropertyValueType::Bool:
    case mdlModelPropertyValueType::Unknown:
        break;
    }
    return {};
}

} // namespace pneumora
