#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The overlay panels of the ventilator screen. The store routes Alarms, Modes, Real, Virtual and the three
// closed-loop panels; the others are opened by the screen's own navigation.
// clang-format off
#define PNEUMORA_OVERLAY_PANELS(X)                                                                           \
    X(Additions, 0)                                                                                          \
    X(Alarms, 1)                                                                                             \
    X(EntryStandby, 2)                                                                                       \
    X(Events, 3)                                                                                             \
    X(Graph, 4)                                                                                              \
    X(Graphics, 5)                                                                                           \
    X(Modes, 6)                                                                                              \
    X(Monitoring, 7)                                                                                         \
    X(PatientSettings, 8)                                                                                    \
    X(Real, 9)                                                                                               \
    X(Systems, 10)                                                                                           \
    X(Tools, 11)                                                                                             \
    X(ToolsLarge, 12)                                                                                        \
    X(Virtual, 13)                                                                                           \
    X(AutoviaWizard, 14)                                                                                     \
    X(AutoviaControls, 15)                                                                                   \
    X(AutoviaAlarms, 16)
// clang-format on
PNEUMORA_DECLARE_ENUM(OverlayPanel, std::int32_t, PNEUMORA_OVERLAY_PANELS);

} // namespace pneumora
