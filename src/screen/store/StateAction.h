#pragma once

#include "CircleButtonEventMode.h"
#include "ParameterUpdatedPayload.h"
#include "PatientConditionChangedPayload.h"
#include "PreferencesPayload.h"
#include "SimulatorStatus.h"
#include "StateActionType.h"
#include "StoreUsageError.h"
#include "VentModeID.h"
#include "VentilatorParameterPanelData.h"

#include <QString>
#include <string>
#include <variant>

namespace pneumora {

// Everything an action may carry; which alternative belongs to which action is in the action table of
// StateActionType. Payloads of the analytics events that later parts of the application define join here.
using StatePayload =
    std::variant<std::monostate, VentModeID, mdlVentilatorParameterType, CircleButtonEventMode, VentStatus,
                 bool, int, QString, VentilatorParameterPanelData, VentilatorParameterMap, ParameterValue,
                 ParameterUpdatedPayload, PreferencesPayload, PatientConditionChangedPayload>;

// One action for the store: what happened and its argument.
struct StateAction {
    StateActionType Type = StateActionType::VentilatorSimulatorStarted;
    StatePayload Payload;

    // The payload as the type the action needs; any other type is a usage error.
    template <typename Value> const Value& payloadAs() const {
        if (const auto* value = std::get_if<Value>(&Payload)) {
            return *value;
        }
        throw StoreUsageError("Payload of " + std::string(enumName(Type)) + " has the wrong type");
    }
};

} // namespace pneumora
