/*
 * Forwards the breath state machine's three interfaces to the scene objects and keeps no copy of
 * their state. Settings and patient calls read or write the models' members directly, so a change
 * made on either side is seen at the next call. Time scale and simulator events go to the facade,
 * hold notices to the connector, and an abort to the maneuver controller.
 */
#include "mdlSceneBreathMachine.h"

#include "PatientModel.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"
#include "mdlSpirexController.h"

namespace pneumora {

// Settings, patient and facade are references and must exist; the connector and the maneuver
// controller may be null, and the calls that need them then do nothing.
mdlSceneBreathMachine::mdlSceneBreathMachine(mdlVentilatorModel& settings, mdlPatientModel& patient,
                                             mdlSimulatorManager& facade, mdlSimulatorConnector* connector,
                                             mdlSpirexController* maneuver)
    : settings_(settings)
    , patient_(patient)
    , facade_(facade)
    , connector_(connector)
    , maneuver_(maneuver) {}

bool mdlSceneBreathMachine::InspiratorHoldOn() const {
    return settings_.InspiratorHoldOn;
}

void mdlSceneBreathMachine::SetInspiratorHoldOn(bool on) {
    settings_.InspiratorHoldOn = on;
}

bool mdlSceneBreathMachine::ExpirationHoldOn() const {
    return settings_.ExpirationHoldOn;
}

void mdlSceneBreathMachine::SetExpirationHoldOn(bool on) {
    settings_.ExpirationHoldOn = on;
}

bool mdlSceneBreathMachine::SpirexOn() const {
    return settings_.SpirexOn;
}

void mdlSceneBreathMachine::SetSpirexOn(bool on) {
    settings_.SpirexOn = on;
}

float mdlSceneBreathMachine::TinspHoldMax() const {
    return settings_.TinspHoldMax;
}

void mdlSceneBreathMachine::SetHoldMavueverProgressTime(float progress) {
    settings_.HoldMavueverProgressTime = progress;
}

float mdlSceneBreathMachine::GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const {
    return settings_.GetVentilatorParameterCurrentValue(type);
}

void mdlSceneBreathMachine::OnApneaTimeElapsed() {
    settings_.OnApneaTimeElapsed();
}

bool mdlSceneBreathMachine::IsActive() const {
    return patient_.IsActive;
}

bool mdlSceneBreathMachine::IsApneic() const {
    return patient_.IsApneic;
}

void mdlSceneBreathMachine::SetIsApneic(bool apneic) {
    patient_.IsApneic = apneic;
}

void mdlSceneBreathMachine::SetStatus(mdlState status) {
    patient_.Status = status;
}

int mdlSceneBreathMachine::TimeScale() const {
    return facade_.GetTimeScale();
}

void mdlSceneBreathMachine::SendSimulatorEvent(mdlSimulatorEventType type) {
    facade_.SendSimulatorEvent(type);
}

// The screens hear of holds through the connector.
void mdlSceneBreathMachine::RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) {
    // The event object is checked as well as the connector, since either can be null; the notice
    // is then lost, not queued.
    if (connector_ != nullptr && connector_->OnVentilatorManeuverEvent != nullptr) {
        connector_->OnVentilatorManeuverEvent->raise(maneuver, value);
    }
}

// With no maneuver under way this does nothing, so the results of a finished one are kept. An
// abort of a running one overwrites them with the aborted values.
void mdlSceneBreathMachine::AbortRunningManeuver() {
    if (maneuver_ != nullptr && maneuver_->IsRunning) {
        maneuver_->AbortRunning();
    }
}

} // namespace pneumora
