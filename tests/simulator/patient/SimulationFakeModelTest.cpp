#include "SimulationFakeModel.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace pneumora;

TEST(SimulationFakeModel, OneBreathIsASquarePressureWave) {
    mdlSimulationFakeModel& model = mdlSimulationFakeModel::Instance();
    model.callModel(15.0F, 0.0F, 10.0F, 0.3F, 5.0F, 0.5F, -1.0F, 60.0F, 0.0F, 40.0F, 40.0F, 0.0F, nullptr,
                    nullptr);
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
    model.callModel(0.0F, 0.0F, 10.0F, 0.3F, 5.0F, 0.5F, -1.0F, 60.0F, 0.0F, 40.0F, 40.0F, 0.0F, nullptr,
                    nullptr);
    EXPECT_EQ(model.PressureBuffer(), std::vector<float>{5.0F});
    model.callModel(30.0F, 0.0F, 10.0F, 0.3F, 5.0F, -1.0F, -1.0F, 60.0F, 0.0F, 40.0F, 40.0F, 0.0F, nullptr,
                    nullptr);
    EXPECT_EQ(std::count(model.PressureBuffer().begin(), model.PressureBuffer().end(), 5.0F), 100);
}
