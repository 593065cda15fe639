#pragma once

#include "AlarmID.h"
#include "Event.h"
#include "LogEventData.h"
#include "ModelOutputMessage.h"
#include "ModelPropertyMessage.h"
#include "SimulatorEventType.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorParameterType.h"

#include <QString>

namespace pneumora {

// The events through which the simulator and the screens' connector publish. Listeners run synchronously
// in subscription order and are compared by target and method. Messages passed by reference are valid only
// during the call.
using mdlModelPropertyChangeEvent = platform::Event<const mdlModelPropertyMessage&>;
using mdlSimulatorEvent = platform::Event<mdlSimulatorEventType>;
using mdlVentilatorModeChangeEvent = platform::Event<VentModeID>;
using mdlSpirexParameterChangeEvent = platform::Event<mdlSpirexParameter>;
using mdlSettingsChangeEvent = platform::Event<>;
using mdlTimeScaleChangeEvent = platform::Event<int>; // simulation speed
using mdlModelOutputChangeEvent = platform::Event<const mdlModelOutputMessage&>;
using mdlVentilatorParameterChangeEvent = platform::Event<mdlVentilatorParameterType>;
using mdlNewLogEvent = platform::Event<const mdlLogEventData&>;
using mdlAlarmStatusChangeEvent = platform::Event<AlarmID, mdlAlarmEventType>;
using mdlVentilatorManeuverEvent = platform::Event<mdlVentilatorManeuver, bool>;
using mdlTextChangeEvent = platform::Event<const QString&>; // a translated label's editor-set text
using mdlFloatChangeEvent = platform::Event<float>;

} // namespace pneumora
