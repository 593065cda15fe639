#include "AnalyticsPayloads.h"

namespace pneumora {

const EmptyPayload EmptyPayload::Instance{};

OrderedJson SessionStartedPayload::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["installation_id"] = text(installation_id);
    json["login_id"] = text(login_id);
    json["build_version"] = text(build_version);
    json["app_version"] = text(app_version);
    json["device"] = OrderedJson{{"model", text(device.model)}};
    json["os"] = OrderedJson{{"name", text(os.name)}, {"family", text(os.family)}};
    return json;
}

OrderedJson VentilationModePayload::ToJson() const {
    return OrderedJson{{"mode", enumJson(mode)}};
}

OrderedJson VentilatorSimulatorStartedPayload::ToJson() const {
    return OrderedJson{{"ventilator_id", text(ventilator_id)},
                       {"ventilator_software_version", text(ventilator_software_version)},
                       {"ventilation_mode", enumJson(ventilation_mode)}};
}

OrderedJson VentilatorParameterChangedPayload::ToJson() const {
    return OrderedJson{{"type", enumJson(type)}, {"value", shortestFloat(value)}};
}

OrderedJson ShowroomExplorerEnteredPayload::ToJson() const {
    return OrderedJson{{"ventilator_id", text(ventilator_id)}};
}

OrderedJson ShowroomExplorerTooltipTriggeredPayload::ToJson() const {
    return OrderedJson{{"ventilator_id", text(ventilator_id)}, {"tooltip_id", text(tooltip_id)}};
}

OrderedJson ExternalWeblinkTriggeredPayload::ToJson() const {
    return OrderedJson{{"url", text(url)}};
}

OrderedJson payloadJson(const PreferencesPayload& payload) {
    return OrderedJson{{"type", text(payload.Type)}, {"value", text(payload.Value)}};
}

OrderedJson payloadJson(const PatientConditionChangedPayload& payload) {
    return OrderedJson{{"name", text(payload.name)}, {"index", payload.index}};
}

} // namespace pneumora
