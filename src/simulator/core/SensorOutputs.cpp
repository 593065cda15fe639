/*
 * Finds the switchable sensor behind a monitored output by searching two fixed lists, one for
 * pulse oximetry and one for the CO2 sensor; an output in neither list gives nullopt.
 */
#include "SensorOutputs.h"

#include <algorithm>
#include <initializer_list>

namespace pneumora {

namespace {
using O = mdl_outNum_full_set;

constexpr std::initializer_list<O> oximetry{
    O::MDL_O_SPO2,
    O::MDL_O_PULSE_OUT,
    O::MDL_O_SPO2_FIO2,
    O::MDL_O_HLI_OUT,
    O::MDL_O_HLI_QI,
    O::MDL_O_SPO2_QI,
    O::MDL_O_PULSE_QI,
    O::PI,
    O::PVI,
    O::SpCO,
    O::SpMet,
    O::SpHb,
    O::SpOC,
};
// A new output that depends on the CO2 sensor has to be added here, or sensorOfOutput reports no
// sensor for it.
constexpr std::initializer_list<O> capnography{
    O::MDL_O_ETCO2,      O::FetCO2,        O::MDL_O_CO2_ELIM,    O::CO2Flow,      O::MDL_O_V_EXP_CO2,
    O::MDL_O_V_INSP_CO2, O::ViCO2,         O::MDL_O_CO2_SLOPE,   O::MDL_O_CO2_QI, O::VDaw,
    O::MDL_O_ALV_VENT,   O::MDL_O_VDS_OUT, O::MDL_O_VDS_PER_VTE,
};

bool contains(std::initializer_list<O> outputs, O output) {
    return std::find(outputs.begin(), outputs.end(), output) != outputs.end();
}
} // namespace

std::optional<mdlSensor> sensorOfOutput(mdl_outNum_full_set output) {
    // The lists share no entry, so the order of the two searches does not affect the result.
    if (contains(oximetry, output)) {
        return mdlSensor::SpO2;
    }
    if (contains(capnography, output)) {
        return mdlSensor::CO2;
    }
    return std::nullopt;
}

} // namespace pneumora
