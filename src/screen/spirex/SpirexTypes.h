#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The pair of curves the maneuver screen plots for a stored run, horizontal against vertical.
// clang-format off
#define PNEUMORA_SPIREX_CURVE_TYPES(X)                                                                       \
    X(PAW_VOL, 0)    /* airway pressure against volume */                                                 \
    X(PAW_VOL_DV, 1) /* the same with the volume difference of the limbs below */                         \
    X(PAW_FLO, 2)    /* airway pressure against flow */                                                   \
    X(PES_VOL, 3)    /* oesophageal pressure against volume */                                            \
    X(PTR_VOL, 4)    /* transpulmonary pressure against volume */                                         \
    X(NONE, 999)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlSpirexCurveType, std::int32_t, PNEUMORA_SPIREX_CURVE_TYPES);

// What the maneuver graph shows: empty axes, the live curves on fixed scales, or a recorded run.
// clang-format off
#define PNEUMORA_SPIREX_DISPLAY_STATES(X)                                                                    \
    X(DEFAULT, 0)                                                                                            \
    X(FIXED, 1)                                                                                              \
    X(STORED, 2)                                                                                             \
    X(NONE, 999)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlDisplayState, std::int32_t, PNEUMORA_SPIREX_DISPLAY_STATES);

// The three looks of a button of the maneuver screen.
// clang-format off
#define PNEUMORA_SPIREX_BUTTON_LOOKS(X)                                                                      \
    X(Enabled, 0)                                                                                            \
    X(Disabled, 1)                                                                                           \
    X(Active, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(SpirexButtonLook, std::int32_t, PNEUMORA_SPIREX_BUTTON_LOOKS);

// The marker of an absent value in every readout and result of the maneuver screen.
inline constexpr float SpirexInvalid = -10000.0F;

} // namespace pneumora
