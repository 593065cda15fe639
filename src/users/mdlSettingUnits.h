/*
 * Defines the timing philosophy and the display units as lists of name and number pairs, each
 * handed to PNEUMORA_DECLARE_ENUM to make one enum. mdlSettings then bundles one value of each. A
 * list produces nothing by itself, because X is a parameter that the expanding macro fills in.
 */
#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// How inspiration time is set on the simulated device.
// clang-format off
#define PNEUMORA_SETTING_PHILOSOPHIES(X)                                                                     \
    X(IEPause, 0)                                                                                            \
    X(TIPause, 1)                                                                                            \
    X(PeakFlow, 2)
// Every line but the last needs its trailing backslash, and a "//" comment inside the list would
// swallow the entries after it.
#define PNEUMORA_SETTING_PRESSURES(X)                                                                        \
    X(hPA, 0)                                                                                                \
    X(mBar, 1)                                                                                               \
    X(cmH2O, 2)
#define PNEUMORA_SETTING_CO2S(X)                                                                             \
    X(mmHG, 0)                                                                                               \
    X(Torr, 1)                                                                                               \
    X(kPa, 2)
#define PNEUMORA_SETTING_LENGTHS(X)                                                                          \
    X(cm, 0)                                                                                                 \
    X(inch, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlSettingPhilosophy, std::int32_t, PNEUMORA_SETTING_PHILOSOPHIES);
// Display units of pressure, CO2 and length.
PNEUMORA_DECLARE_ENUM(mdlSettingPressure, std::int32_t, PNEUMORA_SETTING_PRESSURES);
PNEUMORA_DECLARE_ENUM(mdlSettingCO2, std::int32_t, PNEUMORA_SETTING_CO2S);
PNEUMORA_DECLARE_ENUM(mdlSettingLength, std::int32_t, PNEUMORA_SETTING_LENGTHS);

// The timing philosophy and the three units, as the simulator hands them to the screens.
struct mdlSettings {
    // The default has number 1, so a plain zero converted to this enum gives IEPause instead.
    mdlSettingPhilosophy Philosophy = mdlSettingPhilosophy::TIPause;
    // The default is the last entry, number 2; zero would mean hPA.
    mdlSettingPressure Pressure = mdlSettingPressure::cmH2O;
    // Here, as for the length, the default is the entry numbered 0.
    mdlSettingCO2 CO2 = mdlSettingCO2::mmHG;
    mdlSettingLength Length = mdlSettingLength::cm;

    // The defaulted comparison covers every member, so a field added later is compared without a
    // change here.
    friend bool operator==(const mdlSettings&, const mdlSettings&) = default;
};

} // namespace pneumora
