/*
 * Passes start and standby on to the connector as simulator events, through one shared check for a
 * loaded simulator.
 */
#include "mdlUIProjectCallbacks.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {

void raiseWithoutSimulator(mdlSimulatorEventType event) {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    // Tested at each call, so the callbacks go quiet once a simulator is there.
    if (connector != nullptr && connector->Simulator() == nullptr) {
        connector->UiProjectCallbackRaiseSimulatorEvent(event);
    }
}

} // namespace

void mdlUIProjectCallbacks::StartVentilationCallback() {
    raiseWithoutSimulator(mdlSimulatorEventType::StartSimulation);
}

void mdlUIProjectCallbacks::StandbyVentilationCallback() {
    raiseWithoutSimulator(mdlSimulatorEventType::StandbySimulation);
}

} // namespace pneumora
