#pragma once

#include "AnalyticsEvent.h"
#include "EnumNames.h"
#include "PatientConditionChangedPayload.h"
#include "PreferencesPayload.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"

#include <QString>

namespace pneumora {

// The payload records of the usage events; each writes its fields, in this order, as the members of the
// event's payload object. Enumerations are written as their names.

struct EmptyPayload {
    static const EmptyPayload Instance;
    OrderedJson ToJson() const { return OrderedJson::object(); }
};

struct DeviceInfo {
    QString model;
};
struct OSInfo {
    QString name;
    QString family;
};

struct SessionStartedPayload {
    QString installation_id;
    QString login_id;
    QString build_version;
    QString app_version;
    DeviceInfo device;
    OSInfo os;
    OrderedJson ToJson() const;
};

struct VentilationModePayload {
    VentModeID mode = VentModeID::KRL;
    OrderedJson ToJson() const;
};

struct VentilatorSimulatorStartedPayload {
    QString ventilator_id;
    QString ventilator_software_version;
    VentModeID ventilation_mode = VentModeID::KRL;
    OrderedJson ToJson() const;
};

struct VentilatorParameterChangedPayload {
    mdlVentilatorParameterType type = mdlVentilatorParameterType::Invalid;
    float value = 0.0F;
    OrderedJson ToJson() const;
};

struct ShowroomExplorerEnteredPayload {
    QString ventilator_id;
    OrderedJson ToJson() const;
};

struct ShowroomExplorerTooltipTriggeredPayload {
    QString ventilator_id;
    QString tooltip_id;
    OrderedJson ToJson() const;
};

struct ExternalWeblinkTriggeredPayload {
    QString url;
    OrderedJson ToJson() const;
};

// The store's own payloads, reported unchanged.
OrderedJson payloadJson(const PreferencesPayload& payload);
OrderedJson payloadJson(const PatientConditionChangedPayload& payload);
template <typename Payload> OrderedJson payloadJson(const Payload& payload) {
    return payload.ToJson();
}

template <typename Enum> OrderedJson enumJson(Enum value) {
    return std::string(enumName(value));
}

} // namespace pneumora
