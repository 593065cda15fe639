#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Parameters of the native patient model. The lower-case form of each name is the parameter's name in the
// native library and in scenario texts; the numbers have gaps (72 to 99, 109 to 999).
// clang-format off
#define PNEUMORA_MODEL_PROPERTY_TYPES(X)                                                                     \
    X(unknown, 0)                                                                                            \
    X(age, 1)                                                                                                \
    X(height, 2)                                                                                             \
    X(weight, 3)                                                                                             \
    X(gender, 4)                                                                                             \
    X(rq, 5)                                                                                                 \
    X(hgb, 6)                                                                                                \
    X(tau_vent, 7)                                                                                           \
    X(tau_fio2, 8)                                                                                           \
    X(tau_p, 9)                                                                                              \
    X(patm, 10)                                                                                              \
    X(active_var, 11)                                                                                        \
    X(otis_mod, 12)                                                                                          \
    X(max_pao2, 13)                                                                                          \
    X(max_pvco2, 14)                                                                                         \
    X(ncmp, 15)                                                                                              \
    X(nel, 16)                                                                                               \
    X(frc_mod, 17)                                                                                           \
    X(manual_lung_red, 18)                                                                                   \
    X(y_lowvent, 19)                                                                                         \
    X(ccw_fct, 20)                                                                                           \
    X(p_pre_cw, 21)                                                                                          \
    X(cstart, 22)                                                                                            \
    X(gravity, 23)                                                                                           \
    X(pos_pt_rot_x, 24)                                                                                      \
    X(pos_pt_rot_y, 25)                                                                                      \
    X(pos_pt_rot_z, 26)                                                                                      \
    X(ci, 27)                                                                                                \
    X(r_mech, 28)                                                                                            \
    X(ds_phys_mult, 29)                                                                                      \
    X(xm, 30)                                                                                                \
    X(pt_motiv, 31)                                                                                          \
    X(co2_phase3_incline, 32)                                                                                \
    X(hli_const, 33)                                                                                         \
    X(hli_lin, 34)                                                                                           \
    X(pulse, 35)                                                                                             \
    X(heart_shunt, 36)                                                                                       \
    X(v_eff, 37)                                                                                             \
    X(q_eff, 38)                                                                                             \
    X(pmus_use, 39)                                                                                          \
    X(pmus_use_mx, 40)                                                                                       \
    X(strt_spo2, 41)                                                                                         \
    X(strt_etco2, 42)                                                                                        \
    X(akrl_strt_mv, 43)                                                                                      \
    X(akrl_strt_peep, 44)                                                                                    \
    X(akrl_strt_fio2, 45)                                                                                    \
    X(strt_speed, 46)                                                                                        \
    X(sbt_duration, 47)                                                                                      \
    X(qi_spo2, 48)                                                                                           \
    X(qi_etco2, 49)                                                                                          \
    X(qi_hli, 50)                                                                                            \
    X(vp_krl, 51)                                                                                            \
    X(res_pss, 52)                                                                                           \
    X(pss_spont, 53)                                                                                         \
    X(c_n_el_rel, 54)                                                                                        \
    X(c_elast_mod, 55)                                                                                       \
    X(c_mno, 56)                                                                                             \
    X(c_stdo, 57)                                                                                            \
    X(c_mnc, 58)                                                                                             \
    X(c_stdc, 59)                                                                                            \
    X(c_mns, 60)                                                                                             \
    X(c_stds, 61)                                                                                            \
    X(c_pt_recr, 62)                                                                                         \
    X(c_tm_de_to_rec_rt, 63)                                                                                 \
    X(c_ff_lowvent, 64)                                                                                      \
    X(c_alv_ds, 65)                                                                                          \
    X(c_atel_q, 66)                                                                                          \
    X(c_s_diff_o2, 67)                                                                                       \
    X(c_p_hyst, 68)                                                                                          \
    X(c_pos_x, 69)                                                                                           \
    X(c_pos_y, 70)                                                                                           \
    X(c_pos_z, 71)                                                                                           \
    X(rcexp_mod, 100)                                                                                        \
    X(spont_min_vent, 101)                                                                                   \
    X(spont_co2_sens_strt_add, 102)                                                                          \
    X(spont_co2_sensitivity, 103)                                                                            \
    X(spont_o2_impact, 104)                                                                                  \
    X(spont_force_min_rate, 105)                                                                             \
    X(akrl_strt_ets, 106)                                                                                    \
    X(leak_fraction, 107)                                                                                    \
    X(cyc_recr_fct, 108)                                                                                     \
    X(Cpt, 1000)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlModelPropertyType, std::int32_t, PNEUMORA_MODEL_PROPERTY_TYPES);

// How a patient-model property's value is held.
// clang-format off
#define PNEUMORA_MODEL_PROPERTY_VALUE_TYPES(X)                                                               \
    X(Unknown, 0)                                                                                            \
    X(Int, 1)                                                                                                \
    X(Float, 2)                                                                                              \
    X(String, 3)                                                                                             \
    X(Bool, 4)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlModelPropertyValueType, std::int32_t, PNEUMORA_MODEL_PROPERTY_VALUE_TYPES);

} // namespace pneumora
