#pragma once

#include "mdlUtility.h"

namespace pneumora {

// The index and value sets of the patient library's arrays and per-sample calls. The numbers are the
// library's: element positions in the arrays it fills, and the codes it takes.
namespace mdlPatientModelEnum {

// The per-sample phase.
enum rcmdl_Breathing_Status : short { RCMDL_DO_NOTHING = 0, RCMDL_INSPIRATION = 1, RCMDL_EXPIRATION = 2 };

// The per-sample control kind.
enum rcmdl_maneuver_id : short {
    RCMDL_CPAP_ONLY = 0,
    RCMDL_VCV = 1,
    RCMDL_PCV = 2,
    RCMDL_INSP_HOLD = 3,
    RCMDL_EXP_HOLD = 4,
    RCMDL_PV_MANEUVER = 5,
};

// The auto-set outputs of a breath.
enum mdl_auto_set : int {
    MDL_SPO2_RESET = 0,
    MDL_ETCO2_RESET = 1,
    MDL_MV_RESET = 2,
    MDL_PEEP_RESET = 3,
    MDL_FIO2_RESET = 4,
    MDL_VP_RESET = 5,
    MDL_SBT_DURATION_RESET = 6,
    MDL_PSS_RESET = 7,
    MDL_TIMEFAKTOR_RESET = 8,
    MDL_ETS_RESET = 9,
    MDL_AUTO_SET_NUM = 10,
};

// The spontaneous-breathing outputs of a breath.
enum mdl_spont_out_num : int {
    MDL_LAST_BREATH_SPONT = 0,
    MDL_NEXT_BREATH_SPONT = 1,
    MDL_LAST_SPONT_RATE = 2,
    MDL_NEXT_SPONT_RATE = 3,
    MDL_LAST_IE_RATIO = 4,
    MDL_LAST_USED_RATE = 5,
    MDL_LAST_USED_RATIO = 6,
    MDL_PATIENT_DRIVE = 7,
    MDL_INTRINSIC_PATIENT_RATE = 8,
    MDL_PATIENT_IS_APNEIC = 9,
    MDL_SPONT_OUT_N = 10,
};

// The outputs of the apnea model.
enum mdl_apnea_output : int {
    MDL_APNEA_O_SPO2 = 0,
    MDL_APNEA_O_PAO2 = 1,
    MDL_APNEA_O_PACO2 = 2,
    MDL_APNEA_O_HLI_OUT = 3,
    MDL_APNEA_O_PULSE_OUT = 4,
    MDL_APNEA_O_OXYGEN = 5,
    MDL_APNEA_O_HLI_QI = 6,
    MDL_APNEA_O_SPO2_QI = 7,
    MDL_APNEA_O_PULSE_QI = 8,
    MDL_APNEA_NUM = 9,
};

// The weaning-trial information.
enum if_mdl_lbr_status : int {
    LBRIF_FUNCTIONAL_RUNNING = 0,
    LBRIF_CONDITIONS_MET_FOR = 1,
    LBRIF_SBT_STATE = 2,
    LBRIF_SBT_RUNNING_SINCE = 3,
    LBRIF_PEEP_NOT_TOO_HIGH = 4,
    LBRIF_FiO2_NOT_TOO_HIGH = 5,
    LBRIF_VT_NOT_TOO_LOW = 6,
    LBRIF_PINSP_NOT_TOO_HIGH = 7,
    LBRIF_RSB_NOT_TOO_HIGH = 8,
    LBRIF_RR_NOT_TOO_HIGH = 9,
    LBRIF_RRSPONT_NOT_TOO_LOW = 10,
    LBRIF_SPO2_NOT_TOO_LOW = 11,
    LBRIF_RRINC_NOT_TOO_HIGH = 12,
    LBRIF_CO2INC_NOT_TOO_HIGH = 13,
    LBRIF_START_SBT_IN = 14,
    LBRIF_SBT_ENDS_IN = 15,
    LBRIF_CONDITIONS_MET_IN = 16,
    LBRIF_SBT_EVALUATING_SINCE = 17,
    LBRIF_SBT_STATUS_INDEPENDENT_COND_COUNTER = 18,
    LBRIF_NUMBER_CHECK_ARRAY = 19,
};

// The weaning trial's state values.
enum mdl_lbrif_status : int {
    LBRIF_OFF = -1,
    LBRIF_COND_NOT_MET = 0,
    LBRIF_EVALUATING = 1,
    LBRIF_NA = 2,
    LBRIF_RUNNING = 3,
    LBRIF_ABORTED = 4,
    LBRIF_SUCCESS = 5,
};

// The lengths of the arrays that callers hand to the library.
inline constexpr int ModelOutputCount = 98;
inline constexpr int ClosedLoopOutputCount = 47;
inline constexpr int WeaningTrialValueCount = 19;
inline constexpr int ScenarioNameBufferSize = 1024000;

// Sets every element to the invalid value (the application uses its utility class's routine instead).
template <typename Array> void invalidateValues(Array& values) {
    for (auto& value : values) {
        value = mdlUtility::NEGATIVE_INVALID;
    }
}

} // namespace mdlPatientModelEnum

} // namespace pneumora
