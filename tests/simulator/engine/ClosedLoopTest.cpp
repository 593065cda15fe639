// The closed-loop front end: its state machine, the weaning-trial status and the target graph's curve.
#include "BreathTestEnvironment.h"
#include "PatientModelEnum.h"
#include "WallClockTicks.h"

#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

TEST(ClosedLoopTest, FirstBreathTakesTheStandardStartThenTheLawRuns) {
    BreathTestEnvironment environment;
    environment.StartPatient();
    environment.SelectMode(VentModeID::KRL);
    environment.controller.Init();
    auto& closedLoop = environment.akrl;
    EXPECT_EQ(closedLoop.GetAKRLState(), AKRL_State::starting);
    RunBreath(environment.controller);
    EXPECT_EQ(closedLoop.GetAKRLState(), AKRL_State::running);
    EXPECT_FALSE(closedLoop.VentilatorParameterLoaded) << "the law is not called in the first breath";
    EXPECT_FALSE(closedLoop._forceStopSBT) << "the first breath's trial update consumed the stop";
    EXPECT_EQ(closedLoop.GetSBTState(), SBT_State::idle);
    RunBreath(environment.controller);
    EXPECT_TRUE(closedLoop.VentilatorParameterLoaded);
    EXPECT_GT(closedLoop.getTargetMinuteVolume(), 3.0F);
    closedLoop.sleep();
    EXPECT_EQ(closedLoop.getOutput(AKRL_RR), -1000000.0F);
    EXPECT_EQ(closedLoop.GetAKRLState(), AKRL_State::idle);
}

TEST(ClosedLoopTest, ManualTrialShowsRunningAtOnceAndSleepClosesIt) {
    BreathTestEnvironment environment;
    auto& closedLoop = environment.akrl;
    closedLoop.ManualStopSBT();
    EXPECT_EQ(closedLoop.GetSBTStatus().stopTimestamp, 0) << "nothing to stop";
    closedLoop.ManualStartSBT();
    EXPECT_EQ(closedLoop.GetSBTState(), SBT_State::running);
    EXPECT_TRUE(closedLoop.GetSBTStatus().startedManually);
    EXPECT_EQ(closedLoop.GetSBTStatus().startTimestamp, localTicks(environment.clock));
    closedLoop.GetSBTStatus().runningSince = 240.0F;
    environment.clock = environment.clock.addSecs(240);
    closedLoop.sleep();
    EXPECT_EQ(closedLoop.GetSBTState(), SBT_State::idle);
    EXPECT_EQ(closedLoop.GetSBTStatus().stopTimestamp, localTicks(environment.clock))
        << "the history sees an end";
    EXPECT_FLOAT_EQ(closedLoop.GetSBTStatus().totalRunningTime, 240.0F);
    const SBT_Status frozen = closedLoop.GetSBTStatus();
    EXPECT_EQ(frozen.runningSince, 0.0F) << "a copy carries no progress";
    EXPECT_EQ(frozen.stopTimestamp, closedLoop.GetSBTStatus().stopTimestamp);
}

TEST(ClosedLoopTest, TrialWindowIsMeasuredFromTheWallClock) {
    BreathTestEnvironment environment;
    environment.Set(Setting::SBT_Time_after, 1320);
    environment.Set(Setting::SBT_Time_before, 360);
    environment.clock = QDateTime(QDate(2026, 12, 28), QTime(21, 0));
    EXPECT_FLOAT_EQ(environment.akrl.GetTimeUntilInSBTRange(), 3600.0F);
    environment.clock = QDateTime(QDate(2026, 12, 28), QTime(23, 0));
    EXPECT_FLOAT_EQ(environment.akrl.GetTimeUntilInSBTRange(), 0.0F);
    EXPECT_EQ(localTicks(QDateTime(QDate(1, 1, 2), QTime(0, 0, 1))), 864000000000LL + 10000000LL);
}

TEST(ClosedLoopTest, MinuteVolumeCurve) {
    AKRLMinVolPlot plot(7.0F, 800.0F);
    std::vector<std::pair<float, float>> points;
    while (plot.hasNext()) {
        float x = 0;
        float y = 0;
        plot.next(x, y);
        points.emplace_back(x, y);
    }
    ASSERT_EQ(points.size(), 52U);
    EXPECT_FLOAT_EQ(points[0].first, 8.75F);
    EXPECT_FLOAT_EQ(points[0].second, 800.0F);
    EXPECT_FLOAT_EQ(points[1].first, 9.0F);
    EXPECT_NEAR(points[1].second, 777.8F, 0.05F);
    EXPECT_NEAR(points.back().second, 118.6F, 0.05F);
    EXPECT_FALSE(AKRLMinVolPlot(-1000000.0F, 800.0F).hasNext());
}

} // namespace
} // namespace pneumora::testing
