#pragma once

#include "CircleButtonEventMode.h"
#include "SimulatorStatus.h"
#include "VentModeID.h"
#include "VentilatorParameterPanelData.h"

#include <map>
#include <vector>

namespace pneumora {

using VentilatorParameterTypeList = std::vector<mdlVentilatorParameterType>;

// One snapshot of the store's state. Every dispatch reduces a copy and replaces the snapshot, so a
// snapshot that a reader holds does not change under it.
struct MainState {
    // VentilatorParameter: edits change the live VentilatorParameters; Custom: they are staged in PanelValues
    // while the closed-loop mode is being set up.
    CircleButtonEventMode ButtonEventMode = CircleButtonEventMode::VentilatorParameter;
    VentilatorParameterMap PanelValues;          // staged closed-loop settings
    VentilatorParameterMap VentilatorParameters; // the device's settings of the mode last loaded
    std::map<VentModeID, VentilatorParameterTypeList> VentilatorParameterTypes; // only AKRL is registered
    VentModeID SelectedVentMode = VentModeID::KRL;                              // chosen, not yet confirmed
    VentModeID ActiveVentMode = VentModeID::KRL;                                // what the device runs
    VentModeID PreviousVentMode = VentModeID::KRL; // the active mode before the last UpdateActiveVentMode
    VentStatus VentilationState = VentStatus::Standby;
    bool HasVentilationOnceStarted = false;  // cleared only by the reset for a new simulator scene
    bool IsUIInProxyState = false;           // routing acts only while it is set
    bool HACK_LineRenderersDisabled = false; // an overlay panel covers the closed-loop graphs
};

} // namespace pneumora
