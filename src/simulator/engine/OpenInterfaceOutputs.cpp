/*
 * Holds a fixed list of the monitored outputs that depend on measuring at a closed airway, and
 * hands it out as a read-only view. An output missing from the list is not reported as an airway
 * value, so a new per-breath airway measurement needs an entry here.
 */
#include "OpenInterfaceOutputs.h"

#include <array>

namespace pneumora::breath {

namespace {

using O = mdl_outNum_full_set;

// Pressures, volumes and flows, the mechanics and timing derived from them, and the CO2 of the airway.
constexpr std::array airwayOutputs{
    O::MDL_O_PMAX,
    O::MDL_O_P_PLAT,
    O::MDL_O_P_MEAN,
    O::MDL_O_INTR_PEEP,
    O::PEEP,
    O::Pinsp,
    O::MDL_DELTA_P,
    O::MDL_O_P01,
    O::MDL_O_PTP,
    O::MDL_O_WOB,
    O::MDL_O_VT,
    O::MDL_O_VT_INSP,
    O::VTE,
    O::VTESpont,
    O::MDL_VTE_NIV,
    O::MDL_O_MV,
    O::MDL_O_V_EXP_MIN,
    O::MDL_O_V_EXP_MIN_S,
    O::MDL_O_MV_NIV,
    O::MDL_O_V_EXP_MIN_S_NIV,
    O::MDL_O_VT_MEAN,
    O::MDL_O_MN_SP_V,
    O::MDL_O_VT_P_IBW,
    O::MDL_O_VLEAK,
    O::MDL_O_MV_LEAK,
    O::MDL_O_ALV_VENT,
    O::MDL_O_F_MX_INSP,
    O::MDL_O_F_MX_EXP,
    O::Cstat,
    O::MDL_O_R_INSP,
    O::MDL_O_RC_EXP,
    O::MDL_O_RC_INSP,
    O::MDL_O_RSB_MONI,
    O::MDL_O_F_TOTAL,
    O::MDL_O_F_SPONT,
    O::MDL_O_F_CONTROL,
    O::MDL_O_RR_TOTAL,
    O::MDL_O_RR_SPONT,
    O::Fspont_2_Ftotal,
    O::I_2_E,
    O::MDL_O_T_INSP,
    O::MDL_O_T_EXP,
    O::MDL_O_ETCO2,
    O::FetCO2,
    O::MDL_O_CO2_ELIM,
    O::CO2Flow,
    O::MDL_O_CO2_SLOPE,
    O::MDL_O_V_EXP_CO2,
    O::MDL_O_V_INSP_CO2,
    O::ViCO2,
    O::VDaw,
    O::MDL_O_VDS_PER_VTE,
};

} // namespace

// The view points into a constant with static lifetime, so callers may keep it without copying.
// The array deduces its own length, and entries can be added without touching a count.
std::span<const mdl_outNum_full_set> AirwayOutputs() {
    return airwayOutputs;
}

} // namespace pneumora::breath
