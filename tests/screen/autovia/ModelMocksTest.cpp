#include "AutoviaModelMocks.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The stand-in models' tables move with their shifts as the library's do: SpO2 by hundredths, PetCO2 in
// mmHg.
TEST(AutoviaModelMocks, TablesFollowTheirShifts) {
    pneumora::OxygenationGraphModelMock oxygenation;
    oxygenation.TargetShift = 2.0F;
    const std::vector<float> spO2 = oxygenation.SpO2LimitsBuffer();
    ASSERT_EQ(spO2.size(), 3U * oxygenation.SpO2PeepLevelsBuffer().size());
    EXPECT_FLOAT_EQ(spO2[0], 0.90F);
    EXPECT_FLOAT_EQ(spO2[2], 1.00F);
    pneumora::CO2EliminationGraphModelMock co2;
    co2.TargetShift = 3.0F;
    const std::vector<float> petCO2 = co2.CO2LimitsBuffer();
    ASSERT_EQ(petCO2.size(), 2U * co2.CO2PPeakLevelsBuffer().size());
    EXPECT_FLOAT_EQ(petCO2[0], 38.0F);
    EXPECT_FLOAT_EQ(petCO2[1], 44.0F);
    EXPECT_EQ(pneumora::MockVentilatorParametersDebugModel().VentilatorParametersWithPanelData().size(), 17U);
}

} // namespace
