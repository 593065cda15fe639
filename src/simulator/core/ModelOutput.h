#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The patient model's outputs, in the order of the native library's 98-value output array and of the data
// bus channel `Patient`. `MDL_O_FULLSET_NUM` (98) is the count and also means "no output" wherever an output
// is optional. Output 12 is spelled `MLD_O_BSPONT` (L and D swapped) as the library names it, and stays so.
// Output 85 `I_2_E` is the measured I:E as a plain ratio (inspiratory over expiratory time).
// clang-format off
#define PNEUMORA_MODEL_OUTPUTS(X)                                                                            \
    X(MDL_O_ETCO2, 0)                                                                                        \
    X(MDL_O_SPO2, 1)                                                                                         \
    X(MDL_O_R_RES, 2)                                                                                        \
    X(MDL_O_R_INSP, 3)                                                                                       \
    X(MDL_O_C, 4)                                                                                            \
    X(MDL_O_PAO2, 5)                                                                                         \
    X(MDL_O_PACO2, 6)                                                                                        \
    X(MDL_O_NXT_RR, 7)                                                                                       \
    X(MDL_O_VDS_OUT, 8)                                                                                      \
    X(MDL_O_VT_P_IBW, 9)                                                                                     \
    X(MDL_O_PMAX, 10)                                                                                        \
    X(MDL_O_INTR_PEEP, 11)                                                                                   \
    X(MLD_O_BSPONT, 12)                                                                                      \
    X(MDL_O_ITOE_SPONT, 13)                                                                                  \
    X(MDL_O_HLI_OUT, 14)                                                                                     \
    X(MDL_O_PULSE_OUT, 15)                                                                                   \
    X(MDL_O_CPT_NO, 16)                                                                                      \
    X(MDL_O_P_TRANSPULMONARY, 17)                                                                            \
    X(MDL_O_ALV_GLOB, 18)                                                                                    \
    X(MDL_O_F_TOTAL, 19)                                                                                     \
    X(MDL_O_F_SPONT, 20)                                                                                     \
    X(MDL_O_F_CONTROL, 21)                                                                                   \
    X(MDL_O_RR_TOTAL, 22)                                                                                    \
    X(MDL_O_RR_SPONT, 23)                                                                                    \
    X(MDL_O_RC_EXP, 24)                                                                                      \
    X(MDL_O_RC_INSP, 25)                                                                                     \
    X(MDL_O_VT, 26)                                                                                          \
    X(MDL_O_MV, 27)                                                                                          \
    X(MDL_O_VLEAK, 28)                                                                                       \
    X(MDL_O_P_LEAK, 29)                                                                                      \
    X(MDL_O_MV_LEAK, 30)                                                                                     \
    X(MDL_O_V_EXP_MIN, 31)                                                                                   \
    X(MDL_O_V_EXP_MIN_S, 32)                                                                                 \
    X(MDL_O_ALV_VENT, 33)                                                                                    \
    X(MDL_O_OXYGEN, 34)                                                                                      \
    X(MDL_O_P_PLAT, 35)                                                                                      \
    X(MDL_O_KRL_VP, 36)                                                                                      \
    X(MDL_O_VT_MEAN, 37)                                                                                     \
    X(MDL_O_MN_SP_V, 38)                                                                                     \
    X(MDL_O_ALV_V, 39)                                                                                       \
    X(MDL_O_CO2_ELIM, 40)                                                                                    \
    X(MDL_O_CO2_SLOPE, 41)                                                                                   \
    X(MDL_O_VDS_IBW, 42)                                                                                     \
    X(MDL_O_VDS_PER_VTE, 43)                                                                                 \
    X(MDL_O_F_MX_INSP, 44)                                                                                   \
    X(MDL_O_F_MX_EXP, 45)                                                                                    \
    X(MDL_O_P_MEAN, 46)                                                                                      \
    X(MDL_O_HLI_QI, 47)                                                                                      \
    X(MDL_O_SPO2_QI, 48)                                                                                     \
    X(MDL_O_CO2_QI, 49)                                                                                      \
    X(MDL_O_PULSE_QI, 50)                                                                                    \
    X(MDL_O_SPO2_FIO2, 51)                                                                                   \
    X(MDL_O_V_INSP_CO2, 52)                                                                                  \
    X(MDL_O_V_EXP_CO2, 53)                                                                                   \
    X(MDL_O_GENDER, 54)                                                                                      \
    X(MDL_O_HEIGHT, 55)                                                                                      \
    X(MDL_O_P_TP_I, 56)                                                                                      \
    X(MDL_O_P_TP_E, 57)                                                                                      \
    X(MDL_O_RSB_MONI, 58)                                                                                    \
    X(MDL_O_P01, 59)                                                                                         \
    X(MDL_O_VT_MANUAL, 60)                                                                                   \
    X(MDL_O_I, 61)                                                                                           \
    X(MDL_O_E, 62)                                                                                           \
    X(MDL_O_T_EXP, 63)                                                                                       \
    X(MDL_O_T_INSP, 64)                                                                                      \
    X(MDL_O_WOB, 65)                                                                                         \
    X(MDL_O_IBW, 66)                                                                                         \
    X(MDL_SCEN_SPEED_FACTOR, 67)                                                                             \
    X(MDL_O_SCRIPT_TIME, 68)                                                                                 \
    X(MDL_O_PTP, 69)                                                                                         \
    X(FetCO2, 70)                                                                                            \
    X(Pinsp, 71)                                                                                             \
    X(VTESpont, 72)                                                                                          \
    X(PEEP, 73)                                                                                              \
    X(Cstat, 74)                                                                                             \
    X(VDaw, 75)                                                                                              \
    X(ViCO2, 76)                                                                                             \
    X(CO2Flow, 77)                                                                                           \
    X(PI, 78)                                                                                                \
    X(PVI, 79)                                                                                               \
    X(SpCO, 80)                                                                                              \
    X(SpMet, 81)                                                                                             \
    X(SpHb, 82)                                                                                              \
    X(SpOC, 83)                                                                                              \
    X(VTE, 84)                                                                                               \
    X(I_2_E, 85)                                                                                             \
    X(Fspont_2_Ftotal, 86)                                                                                   \
    X(PressureHighCuff, 87)                                                                                  \
    X(target_MV, 88)                                                                                         \
    X(MDL_DELTA_P, 89)                                                                                       \
    X(MDL_PES_MAX, 90)                                                                                       \
    X(MDL_PES_MIN, 91)                                                                                       \
    X(MDL_PES_P01, 92)                                                                                       \
    X(MDL_PES_PTP, 93)                                                                                       \
    X(MDL_VTE_NIV, 94)                                                                                       \
    X(MDL_O_MV_NIV, 95)                                                                                      \
    X(MDL_O_V_EXP_MIN_S_NIV, 96)                                                                             \
    X(MDL_O_VT_INSP, 97)                                                                                     \
    X(MDL_O_FULLSET_NUM, 98)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdl_outNum_full_set, std::int32_t, PNEUMORA_MODEL_OUTPUTS);

} // namespace pneumora
