#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The value a hypothetical setting list answers for a setting it does not hold, and the derived-value
// queries for a value they cannot give.
inline constexpr float kInvalidSettingValue = -1000000.0F;

// How the user sets the timing of a mandatory breath: by I:E and pause, by inspiratory time and pause, or
// by peak flow. The limits and carry-over rules differ per philosophy.
// clang-format off
#define PNEUMORA_TIMING_PHILOSOPHIES(X)                                                                      \
    X(IEPause, 0)                                                                                            \
    X(TIPause, 1)                                                                                            \
    X(PeakFlow, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(TimingPhilosophy, std::int32_t, PNEUMORA_TIMING_PHILOSOPHIES);

// Units of the definition data's values; the settings tables hold values in these units.
// clang-format off
#define PNEUMORA_VENTILATOR_PARAMETER_UNITS(X)                                                               \
    X(cm, 0) X(inch, 1) X(percent, 2) X(mbar, 3) X(b_min, 4) X(s, 5) X(I_2_E, 6) X(ml, 7) X(l_min, 8)       \
    X(minus_cmH2O, 9) X(mmHG, 10) X(HH_MM, 11) X(mbar_s, 12) X(min_1, 13) X(min, 14) X(ms, 15)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlVentilatorParameterUnit, std::int32_t, PNEUMORA_VENTILATOR_PARAMETER_UNITS);

// clang-format off
#define PNEUMORA_VENTILATOR_DEFAULT_VALUE_TYPES(X) X(Float, 0) X(StringList, 1) X(Calculated, 2)
#define PNEUMORA_VENTILATOR_VALUE_TYPES(X) X(Float, 0) X(Calculated, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlVentilatorDefaultValueType, std::int32_t, PNEUMORA_VENTILATOR_DEFAULT_VALUE_TYPES);
PNEUMORA_DECLARE_ENUM(mdlVentilatorValueType, std::int32_t, PNEUMORA_VENTILATOR_VALUE_TYPES);

// The preferences' display settings as the facade hands them to the screens.
struct SimulatorPreferences {
    TimingPhilosophy timingPhilosophy = TimingPhilosophy::TIPause;
    bool pressureInHectopascal = false;
    bool co2InKilopascal = false;
    bool lengthInInch = false;
};

} // namespace pneumora
