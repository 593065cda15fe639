#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The ventilator settings. A value is the index of the setting in the 87-entry settings tables, so the
// numbers are fixed; `_COUNT` is the table size and `Invalid` means no setting.
// Groups that other code relies on: 1 to 5 patient data, 6 the mode, 40 to 53 the closed-loop and weaning
// controls, 56 to 60 the pressure-volume maneuver settings (they always take effect at once), 62 to 76 the
// alarm limits in high/low pairs except `Apnea_time` (72). `I_2_E` and `Backup_I_2_E` hold the signed I:E
// encoding: x means (x+1):1 for x >= 0 and 1:(1-x) below.
// clang-format off
#define PNEUMORA_VENTILATOR_PARAMETER_TYPES(X)                                                               \
    X(Invalid, 0)                                                                                            \
    X(Height_cm, 1)                                                                                          \
    X(Height_inch, 2)                                                                                        \
    X(Patient, 3)                                                                                            \
    X(Gender, 4)                                                                                             \
    X(IBW, 5)                                                                                                \
    X(Mode, 6)                                                                                               \
    X(Loudness_Control, 7)                                                                                   \
    X(ETS, 8)                                                                                                \
    X(Oxygen, 9)                                                                                             \
    X(Pkrllimit, 10)                                                                                         \
    X(Pcontrol, 11)                                                                                          \
    X(Backup_Pcontrol, 12)                                                                                   \
    X(PEEP, 13)                                                                                              \
    X(Phigh_APRV, 14)                                                                                        \
    X(Phigh_Twinlo, 15)                                                                                      \
    X(Pinsp, 16)                                                                                             \
    X(Plow_APRV, 17)                                                                                         \
    X(Pramp, 18)                                                                                             \
    X(Percent_MinVol, 19)                                                                                    \
    X(Psupport, 20)                                                                                          \
    X(Rate, 21)                                                                                              \
    X(Backup_Rate, 22)                                                                                       \
    X(TI, 23)                                                                                                \
    X(Backup_TI, 24)                                                                                         \
    X(I_2_E, 25)                                                                                             \
    X(Backup_I_2_E, 26)                                                                                      \
    X(VT, 27)                                                                                                \
    X(Backup_VT, 28)                                                                                         \
    X(Flow_trigger, 29)                                                                                      \
    X(P_trigger, 30)                                                                                         \
    X(Pause, 31)                                                                                             \
    X(Tip, 32)                                                                                               \
    X(Flow_pattern, 33)                                                                                      \
    X(Peak_flow, 34)                                                                                         \
    X(T_low, 35)                                                                                             \
    X(T_high, 36)                                                                                            \
    X(TI_max, 37)                                                                                            \
    X(Target_shift_SpO2, 38)                                                                                 \
    X(Target_shift_etCO2, 39)                                                                                \
    X(PercentMinVol_Mode, 40)                                                                                \
    X(PEEP_Mode, 41)                                                                                         \
    X(Oxygen_Mode, 42)                                                                                       \
    X(Patient_Condition, 43)                                                                                 \
    X(Lobrel, 44)                                                                                            \
    X(Auto_recruitment, 45)                                                                                  \
    X(High_PEEP_limit, 46)                                                                                   \
    X(Low_PEEP_limit, 47)                                                                                    \
    X(Min_Oxygen, 48)                                                                                        \
    X(Automatic_SBT, 49)                                                                                     \
    X(SBT_Time_after, 50)                                                                                    \
    X(SBT_Time_before, 51)                                                                                   \
    X(Time_before_starting_SBT, 52)                                                                          \
    X(Time_between_2_SBTs, 53)                                                                               \
    X(Psupport_max, 54)                                                                                      \
    X(Flow, 55)                                                                                              \
    X(Ptop, 56)                                                                                              \
    X(End_PEEP, 57)                                                                                          \
    X(Pstart, 58)                                                                                            \
    X(Ramp_speed, 59)                                                                                        \
    X(Tpause, 60)                                                                                            \
    X(Apnea_backup, 61)                                                                                      \
    X(ExpMinVol_high, 62)                                                                                    \
    X(ExpMinVol_low, 63)                                                                                     \
    X(fTotal_high, 64)                                                                                       \
    X(fTotal_low, 65)                                                                                        \
    X(Vt_high, 66)                                                                                           \
    X(Vt_low, 67)                                                                                            \
    X(PetCO2_high, 68)                                                                                       \
    X(PetCO2_low, 69)                                                                                        \
    X(Pressure_high, 70)                                                                                     \
    X(Pressure_low, 71)                                                                                      \
    X(Apnea_time, 72)                                                                                        \
    X(SpO2_high, 73)                                                                                         \
    X(SpO2_low, 74)                                                                                          \
    X(Pulse_high, 75)                                                                                        \
    X(Pulse_low, 76)                                                                                         \
    X(Cuff_Pressure_max, 77)                                                                                 \
    X(Fio2, 78)                                                                                              \
    X(Pressure_limitation, 79)                                                                               \
    X(Backup_Pinsp, 80)                                                                                      \
    X(Backup_Peak_flow, 81)                                                                                  \
    X(OxygenMsg, 82)                                                                                         \
    X(Psupport_min, 83)                                                                                      \
    X(Rate_max, 84)                                                                                          \
    X(Insp_Trigger_type, 85)                                                                                 \
    X(Exp_Trigger_type, 86)                                                                                  \
    X(_COUNT, 87)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlVentilatorParameterType, std::int32_t, PNEUMORA_VENTILATOR_PARAMETER_TYPES);

} // namespace pneumora
