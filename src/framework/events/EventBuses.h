#pragma once

#include "AddressableLoadingEventType.h"
#include "CameraEventType.h"
#include "EventManager.h"
#include "HardwareInputEventType.h"
#include "InputEventType.h"
#include "LoadingProgressEventType.h"
#include "LocalizeEventType.h"
#include "PatientEventType.h"
#include "QualityCheckEventType.h"
#include "ScenarioEventType.h"
#include "ShowroomNavigationEventType.h"
#include "UIEventType.h"
#include "VentilatorEventType.h"

namespace platform {
class Injector;
}

namespace pneumora {

// Binds the twelve buses, one per event-type enumeration, as lazy single instances of the run.
void InstallEventBuses(platform::Injector& runScope);

} // namespace pneumora
