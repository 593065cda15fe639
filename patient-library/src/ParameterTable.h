// The named patient parameters: one row per parameter with its default, its limits and whether the
// model acts on it or only stores it. The configuration text can replace default and limits.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace patient {

// The numeric value of each enumerator is its row in parameterTable and its slot in the arrays of
// ParameterSet. findParameter casts a row number straight back to this type, so both lists must
// keep the same order: pt_motiv is 30 and has to match row 30. Swapping two names in one list
// alone still compiles, but gives each the other's default and limits.
enum class Parameter : int {
    age, height, weight, gender, rq, hgb, tau_vent, tau_fio2, tau_p, patm, active_var, otis_mod, max_pao2,
    max_pvco2, ncmp, nel, frc_mod, manual_lung_red, y_lowvent, ccw_fct, p_pre_cw, cstart, gravity, pos_pt_rot_x,
    // Patient reads pt_motiv directly: at or below passiveMotivation ownRate returns 0 and apneic
    // goes on to judge the set rate; above it apneic is false at once.
    pos_pt_rot_y, pos_pt_rot_z, ci, r_mech, ds_phys_mult, xm, pt_motiv, co2_phase3_incline, hli_const, hli_lin,
    pulse, heart_shunt, v_eff, q_eff, pmus_use, pmus_use_mx, strt_spo2, strt_etco2, akrl_strt_mv, akrl_strt_peep,
    akrl_strt_fio2, strt_speed, sbt_duration, qi_spo2, qi_etco2, qi_hli, vp_krl, res_pss, pss_spont, c_n_el_rel,
    // The prefix "c_" carries meaning for findParameter, which also accepts these names with "_01"
    // at the end. Names such as ccw_fct or cstart lack the underscore in second place and are
    // found only as written.
    c_elast_mod, c_mno, c_stdo, c_mnc, c_stdc, c_mns, c_stds, c_pt_recr, c_tm_de_to_rec_rt, c_ff_lowvent,
    c_alv_ds, c_atel_q, c_s_diff_o2, c_p_hyst, c_pos_x, c_pos_y, c_pos_z, rcexp_mod, spont_min_vent,
    spont_co2_sens_strt_add, spont_co2_sensitivity, spont_o2_impact, spont_force_min_rate, akrl_strt_ets,
    leak_fraction, cyc_recr_fct,
};

// Sizes the table and the arrays of ParameterSet. It is written out by hand, so a new parameter
// needs an enumerator, a row at the same position and a higher count. More rows than the count do
// not compile; fewer do, and the rest become rows with an empty name and zero limits.
inline constexpr std::size_t parameterCount = 80;

// A description only as far as ParameterSet goes: it clamps, stores and counts a write to either
// kind alike, so setting age also makes Patient rebuild its profile.
enum class Effect { acts, stored };

// Rows are filled by position, and three neighbouring fields are doubles, so a swapped default and
// limit would compile.
struct ParameterRow {
    // Compared exactly, including case, and the first match wins, so names must be unique.
    std::string_view name;
    // Must lie within the row's limits, because the ParameterSet constructor copies it without
    // clamping.
    double defaultValue;
    // Must not exceed maximum, since std::clamp is undefined for crossed limits; setLimits refuses
    // such a pair.
    double minimum;
    double maximum;
    Effect effect;
    // Written values are rounded, halves away from zero, so gender 0.5 becomes 1. Rows with this
    // flag have whole limits, so clamping after the rounding keeps the result whole.
    bool wholeNumber;
};

// Defaults describe a passive, healthy adult lung; the scenarios change what differs.
inline constexpr std::array<ParameterRow, parameterCount> parameterTable{{
    {"age", 50, 0, 120, Effect::stored, false},
    {"height", 174, 130, 250, Effect::acts, false},
    {"weight", 70, 1, 300, Effect::stored, false},
    {"gender", 0, 0, 1, Effect::acts, true},
    {"rq", 0.8, 0.6, 1.2, Effect::acts, false},
    {"hgb", 15, 3, 25, Effect::acts, false},
    {"tau_vent", 60, 1, 600, Effect::stored, false},
    {"tau_fio2", 8, 0, 120, Effect::acts, false},
    {"tau_p", 1, 0, 100, Effect::stored, false},
    {"patm", 760, 500, 800, Effect::acts, false},
    {"active_var", 0.05, 0, 0.5, Effect::acts, false},
    {"otis_mod", 1, 0.2, 5, Effect::acts, false},
    {"max_pao2", 700, 100, 800, Effect::acts, false},
    {"max_pvco2", 150, 50, 250, Effect::acts, false},
    {"ncmp", 1, 1, 100, Effect::stored, true},
    {"nel", 1, 1, 100, Effect::stored, true},
    {"frc_mod", 1, 0.05, 2, Effect::acts, false},
    {"manual_lung_red", 0, 0, 1, Effect::stored, false},
    {"y_lowvent", 0, 0, 1, Effect::stored, false},
    {"ccw_fct", 1, 0.2, 3, Effect::acts, false},
    {"p_pre_cw", 0, -10, 20, Effect::acts, false},
    {"cstart", 0, 0, 200, Effect::stored, false},
    {"gravity", 1, 0, 2, Effect::stored, false},
    {"pos_pt_rot_x", 0, -180, 180, Effect::stored, false},
    {"pos_pt_rot_y", 0, -180, 180, Effect::stored, false},
    {"pos_pt_rot_z", 0, -180, 180, Effect::stored, false},
    {"ci", 3, 1, 6, Effect::acts, false},
    {"r_mech", 10, 1, 60, Effect::acts, true},
    {"ds_phys_mult", 1, 0.2, 4, Effect::acts, false},
    {"xm", 0, -0.5, 1.5, Effect::acts, false},
    {"pt_motiv", 0, 0, 20, Effect::acts, false},
    {"co2_phase3_incline", 3, 0, 40, Effect::acts, false},
    {"hli_const", 0.04, 0, 0.5, Effect::acts, false},
    {"hli_lin", 0.004, 0, 0.05, Effect::acts, false},
    {"pulse", 75, 20, 200, Effect::acts, false},
    {"heart_shunt", 0.02, 0, 0.5, Effect::acts, false},
    {"v_eff", 1, 0, 2, Effect::stored, false},
    {"q_eff", 1, 0, 2, Effect::stored, false},
    {"pmus_use", 1, 0, 3, Effect::acts, false},
    {"pmus_use_mx", 1, 0, 3, Effect::stored, false},
    {"strt_spo2", 0.97, 0.5, 1, Effect::stored, false},
    {"strt_etco2", 38, 10, 120, Effect::acts, false},
    {"akrl_strt_mv", 100, 25, 350, Effect::acts, false},
    {"akrl_strt_peep", 5, 0, 25, Effect::stored, false},
    {"akrl_strt_fio2", 0.3, 0.21, 1, Effect::stored, false},
    {"strt_speed", 1, 0, 16, Effect::stored, false},
    {"sbt_duration", 1800, 0, 86400, Effect::stored, false},
    {"qi_spo2", 1, 0, 1, Effect::acts, false},
    {"qi_etco2", 1, 0, 1, Effect::acts, false},
    {"qi_hli", 1, 0, 1, Effect::acts, false},
    {"vp_krl", 1, 0, 10, Effect::stored, false},
    {"res_pss", 0, 0, 100, Effect::stored, false},
    {"pss_spont", 0, 0, 100, Effect::stored, false},
    {"c_n_el_rel", 1, 0.2, 4, Effect::acts, false},
    {"c_elast_mod", 1, 0.2, 5, Effect::acts, false},
    {"c_mno", 6, 0, 60, Effect::acts, false},
    {"c_stdo", 3, 0.5, 30, Effect::acts, false},
    {"c_mnc", 0, -10, 50, Effect::acts, false},
    {"c_stdc", 3, 0.5, 30, Effect::acts, false},
    {"c_mns", 0, -100, 100, Effect::stored, false},
    {"c_stds", 0, 0, 100, Effect::stored, false},
    {"c_pt_recr", 0.08, 0, 0.9, Effect::acts, false},
    {"c_tm_de_to_rec_rt", 1, 0.1, 10, Effect::acts, false},
    {"c_ff_lowvent", 0, 0, 1, Effect::stored, false},
    {"c_alv_ds", 0.16, 0, 0.6, Effect::acts, false},
    {"c_atel_q", 0.8, 0, 1.5, Effect::acts, false}, // shunt per share of collapsed lung
    {"c_s_diff_o2", 1, 0, 10, Effect::stored, false},
    {"c_p_hyst", 0, 0, 50, Effect::stored, false},
    {"c_pos_x", 0, -100, 100, Effect::stored, false},
    {"c_pos_y", 0, -100, 100, Effect::stored, false},
    {"c_pos_z", 0, -100, 100, Effect::stored, false},
    {"rcexp_mod", 1, 0.2, 5, Effect::acts, false},
    {"spont_min_vent", 0, 0, 30000, Effect::stored, false},
    {"spont_co2_sens_strt_add", 0, -20, 20, Effect::acts, false},
    {"spont_co2_sensitivity", 0.12, 0, 2, Effect::acts, false},
    {"spont_o2_impact", 1, 0, 5, Effect::acts, false},
    {"spont_force_min_rate", 0, 0, 40, Effect::acts, false},
    {"akrl_strt_ets", 0.25, 0.05, 0.8, Effect::stored, false},
    {"leak_fraction", 0, 0, 1, Effect::acts, false},
    {"cyc_recr_fct", 1, 0, 10, Effect::stored, false},
}};

} // namespace patient
