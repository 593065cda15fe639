#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The ventilation modes. The value indexes per-mode data everywhere (definitions, rights, graphs).
// clang-format off
#define PNEUMORA_VENT_MODES(X)                                                                               \
    X(VOID, 0)      /* no mode */                                                                            \
    X(CMV, 1)       /* volume-controlled mandatory ventilation */                                            \
    X(PCMV, 2)      /* pressure-controlled mandatory ventilation */                                          \
    X(SIMV, 3)      /* volume-controlled synchronised intermittent mandatory ventilation */                  \
    X(PSIMV, 4)     /* pressure-controlled SIMV */                                                           \
    X(SPONT, 5)     /* spontaneous breathing with pressure support */                                        \
    X(XJVCMV, 6)    /* adaptive-pressure volume-targeted mandatory ventilation */                            \
    X(XJVSIMV, 7)   /* adaptive-pressure volume-targeted SIMV */                                             \
    X(KRL, 8)       /* adaptive minute-volume mode */                                                        \
    X(AKRL, 9)      /* closed-loop form of KRL */                                                            \
    X(TWINLO, 10)   /* bilevel pressure mode */                                                              \
    X(APRV, 11)     /* airway pressure release ventilation */                                                \
    X(NIV, 12)      /* non-invasive ventilation */                                                           \
    X(NIV_ST, 13)   /* non-invasive spontaneous/timed */                                                     \
    X(NCPAP_PS, 14) /* nasal CPAP with pressure support */                                                   \
    X(Cannora, 15)  /* high-flow oxygen therapy */                                                           \
    X(_COUNT, 16)
// clang-format on
PNEUMORA_DECLARE_ENUM(VentModeID, std::int32_t, PNEUMORA_VENT_MODES);

} // namespace pneumora
