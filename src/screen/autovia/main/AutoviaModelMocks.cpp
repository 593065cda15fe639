/*
 * Supplies fixed tables and zeroed records in the flat layouts used for the closed-loop graphs and
 * the parameter dump. Rows are stored one after another in a single vector, and the target shift
 * moves every limit in a table by the same amount.
 */
#include "AutoviaModelMocks.h"

namespace pneumora {

namespace {
// Has to match the four entries in each of the two level tables, since each level goes with one
// row of limits.
constexpr int rows = 4;
} // namespace

std::vector<float> OxygenationGraphModelMock::SpO2PeepLevelsBuffer() const {
    return {0.0F, 8.0F, 16.0F, 25.0F};
}

std::vector<float> OxygenationGraphModelMock::SpO2LimitsBuffer() const {
    // Percentage points become a fraction: a shift of 2 adds 0.02, so each row reads 0.90, 0.96,
    // 1.00.
    const float shift = TargetShift * 0.01F;
    std::vector<float> limits;
    for (int row = 0; row < rows; ++row) {
        limits.insert(limits.end(), {0.88F + shift, 0.94F + shift, 0.98F + shift});
    }
    return limits;
}

// PEEP and FiO2 alternate, so the eight floats are the four pairs that PefiosIncBufferLength
// counts.
std::vector<float> OxygenationGraphModelMock::PefiosIncBuffer() const {
    return {5.0F, 0.3F, 8.0F, 0.4F, 12.0F, 0.6F, 16.0F, 0.8F};
}

std::vector<float> OxygenationGraphModelMock::PefiosDecBuffer() const {
    return {5.0F, 0.3F, 10.0F, 0.4F, 14.0F, 0.6F, 18.0F, 0.8F};
}

std::vector<float> CO2EliminationGraphModelMock::CO2PPeakLevelsBuffer() const {
    return {0.0F, 15.0F, 30.0F, 50.0F};
}

std::vector<float> CO2EliminationGraphModelMock::CO2LimitsBuffer() const {
    std::vector<float> limits;
    for (int row = 0; row < rows; ++row) {
        // The limits are already in mmHg, so the shift is added unscaled: 2 gives 37 and 43.
        limits.insert(limits.end(), {35.0F + TargetShift, 41.0F + TargetShift});
    }
    return limits;
}

VentilatorParameterMap MockVentilatorParametersDebugModel::VentilatorParametersWithPanelData() const {
    using T = mdlVentilatorParameterType;
    VentilatorParameterMap records;
    for (T type : {T::Pressure_high, T::Pressure_low, T::fTotal_high, T::fTotal_low, T::Vt_high, T::Vt_low,
                   T::PetCO2_high, T::PetCO2_low, T::PEEP, T::ExpMinVol_high, T::ExpMinVol_low, T::SpO2_high,
                   T::SpO2_low, T::PEEP_Mode, T::PercentMinVol_Mode, T::Oxygen_Mode, T::Lobrel}) {
        records[type] = VentilatorParameterPanelData{type, 0.0F, 0.0F, 0.0F, 0, 0.0F};
    }
    return records;
}

} // namespace pneumora
