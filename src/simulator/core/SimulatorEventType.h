#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// What the simulator announces on its simulator event. There is no value 2, so code that walks these
// values must not assume they are consecutive.
// clang-format off
#define PNEUMORA_SIMULATOR_EVENT_TYPES(X)                                                                    \
    X(StartSimulation, 0)      /* the breath state machine was started */                                    \
    X(StandbySimulation, 1)    /* the ventilator went to standby */                                          \
    X(PauseSimulation, 3)                                                                                    \
    X(ResumeSimulation, 4)                                                                                   \
    X(Heartbeat, 5)            /* never raised */                                                            \
    X(BreathStart, 6)          /* every inspiration start, after the per-breath work */                      \
    X(BreathFinish, 7)         /* never raised */                                                            \
    X(HistoryEvent, 8)         /* never raised */                                                            \
    X(SpeedFactorChange, 9)    /* never raised */                                                            \
    X(ChangeScenario, 10)      /* never raised */                                                            \
    X(StopSimulation, 11)      /* never raised */                                                            \
    X(ClearCurves, 12)         /* never raised */                                                            \
    X(NewModelOutput, 13)      /* after the changed model outputs were published */                          \
    X(SpontBreath, 14)         /* a patient-triggered inspiration start, before BreathStart */               \
    X(NewSample, 15)           /* after every 20-ms sample reached the data bus */                           \
    X(EnableSilentAlarms, 16)  /* alarms held silent; every fixed step in standby */                         \
    X(DisableSilentAlarms, 17) /* the start-up silence ended; once per start of ventilation */               \
    X(AutomaticModeChange, 18) /* apnea backup ventilation began */
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlSimulatorEventType, std::int32_t, PNEUMORA_SIMULATOR_EVENT_TYPES);

} // namespace pneumora
