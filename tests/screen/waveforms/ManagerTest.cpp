#include "FakeSampleSource.h"
#include "mdlCurveManager.h"
#include "mdlTrendCursorControl.h"

#include <gtest/gtest.h>

// The curve manager's sampling: where each sample lands in the sweep, what clears it, and that the sweep
// restarts at the left edge after a freeze.

namespace {

using namespace pneumora;

CurveDefinition definition(const char* id, VentCurveID curve) {
    CurveDefinition d;
    d.ID = QString::fromLatin1(id);
    d.ventCurveID = curve;
    d.ScaleDefinitions = {{0.0F, 40.0F, {}, {}}};
    return d;
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.setSampleSource(&source);
        manager.setCurveDefinitions(
            {definition("PAW", VentCurveID::Paw), definition("Flow", VentCurveID::Flow)});
        manager.TrendCursorControl = &cursor;
    }

    // One 20-ms sample of the given pressure, as the breath engine announces it.
    void sample(float pressure) {
        source.timeMs += 20.0F;
        source.value(VentCurveID::Paw) = pressure;
        manager.OnSimulatorEvent(mdlSimulatorEventType::NewSample);
    }

    FakeSampleSource source;
    mdlCurveManager manager;
    mdlTrendCursorControl cursor;
};

TEST_F(ManagerTest, TheFirstSampleAfterAClearIsDropped) {
    manager.OnSimulatorEvent(mdlSimulatorEventType::StartSimulation);
    sample(5.0F);
    EXPECT_TRUE(manager.LoopBufferList.front().bufferValues.empty()) << "not even the loops take it";
    EXPECT_EQ(manager.GetCurveBuffer(VentCurveID::Paw)->currentSamplePosition, 0);
    sample(6.0F);
    EXPECT_EQ(manager.LoopBufferList.front().bufferValues.size(), 1U);
    EXPECT_EQ(manager.curveSamplePos, 3); // 0.04 s of 11 s across 1024 slots
}

TEST_F(ManagerTest, TheSweepWrapsEvery11SecondsOfCurveTime) {
    source.timeMs = 10980.0F;
    sample(5.0F); // 11.00 s: the start again
    EXPECT_EQ(manager.curveSamplePos, 0);
    source.timeMs = 5500.0F - 20.0F;
    sample(5.0F);
    EXPECT_EQ(manager.curveSamplePos, 512);
    source.isRunning = false;
    sample(9.0F);
    EXPECT_EQ(manager.curveSamplePos, 512) << "nothing is sampled unless the simulator runs";
}

TEST_F(ManagerTest, BreathStartEmptiesTheLoopsAndSetsTheirScale) {
    for (int i = 0; i < 10; ++i) {
        sample(static_cast<float>(i));
    }
    EXPECT_EQ(manager.GetLoopBuffer(VentCurveID::Paw)->bufferValues.size(), 10U);
    manager.OnSimulatorEvent(mdlSimulatorEventType::BreathStart);
    EXPECT_TRUE(manager.GetLoopBuffer(VentCurveID::Paw)->bufferValues.empty());
    EXPECT_EQ(manager.GetCurveBuffer(VentCurveID::Paw)->availableSamples, manager.curveSamplePos)
        << "a breath does not clear the sweep";
}

// Unfreezing clears the sweeps; the mode time has run on meanwhile, and the new trace still starts at
// the left edge instead of drawing a flat line from there to where the mode time points.
TEST_F(ManagerTest, AfterAFreezeTheSweepRestartsAtTheLeftEdge) {
    source.timeMs = 7300.0F;
    sample(5.0F);
    EXPECT_GT(manager.curveSamplePos, 600);
    manager.EnableTrend();
    source.timeMs += 4000.0F;
    manager.DisableTrend();
    const mdlCurveBuffer& pressure = *manager.GetCurveBuffer(VentCurveID::Paw);
    EXPECT_EQ(pressure.bufferValues[700], -10000.0F) << "the sweep is cleared";
    sample(5.0F); // dropped
    sample(6.0F);
    EXPECT_EQ(manager.curveSamplePos, 3);
    EXPECT_EQ(pressure.bufferValues[0], 6.0F);
    EXPECT_EQ(pressure.bufferValues[5], -10000.0F) << "no flat line ahead of the trace";

    // Unfreezing while not frozen does nothing.
    sample(7.0F);
    const int position = manager.curveSamplePos;
    manager.DisableTrend();
    sample(8.0F);
    EXPECT_GT(manager.curveSamplePos, position);
}

TEST_F(ManagerTest, ASpontaneousBreathMarksTheNextSampleExceptInHighFlow) {
    source.insp_trigger_type = 1.0F;
    sample(5.0F);
    manager.OnSimulatorEvent(mdlSimulatorEventType::SpontBreath);
    sample(6.0F);
    const mdlCurveBuffer& pressure = *manager.GetCurveBuffer(VentCurveID::Paw);
    EXPECT_TRUE(pressure.spontLoactions[static_cast<std::size_t>(manager.curveSamplePos)]);
    EXPECT_EQ(pressure.spontTriggerTypes[static_cast<std::size_t>(manager.curveSamplePos)], 1);

    source.mode = VentModeID::Cannora;
    manager.OnSimulatorEvent(mdlSimulatorEventType::SpontBreath);
    EXPECT_FALSE(manager._addSpontTrigger);
}

} // namespace
