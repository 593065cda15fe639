#include "SimulationFakeModel.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {
// A breath of Pinsp 10 above PEEP 5 at this rate and I:E.
void breathe(mdlSimulationFakeModel& model, float rate, float ie) {
    model.callModel(units::PerMin{rate}, units::MlPerKg{0}, units::CmH2O{10}, 0.3F, units::CmH2O{5}, ie,
                    -1.0F, units::Seconds{60}, 0.0F, units::CmH2O{40}, units::CmH2O{40}, units::Seconds{0},
                    nullptr, nullptr);
}
} // namespace

TEST(SimulationFakeModel, OneBreathIsASquarePressureWave) {
    mdlSimulationFakeModel& model = mdlSimulationFakeModel::Instance();
    breathe(model, 15.0F, 0.5F);
    const auto& wave = model.PressureBuffer();
    ASSERT_EQ(wave.size(), 200U);
    EXPECT_EQ(std::count(wave.begin(), wave.end(), 15.0F), 67);
    EXPECT_EQ(std::count(wave.begin(), wave.end(), 5.0F), 133);
    EXPECT_EQ(model.ReadPaw(), 15.0F);
    for (int i = 0; i < 300; ++i) {
        model.ReadPaw();
    }
    EXPECT_EQ(model.ReadPaw(), 5.0F); // the last sample, again and again

    // Without a cycle or with a negative ratio there is no inspiration.
    breathe(model, 0.0F, 0.5F);
    EXPECT_EQ(model.PressureBuffer(), std::vector<float>{5.0F});
    breathe(model, 30.0F, -1.0F);
    EXPECT_EQ(std::count(model.PressureBuffer().begin(), model.PressureBuffer().end(), 5.0F), 100);
}
