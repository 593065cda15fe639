// The closed-loop front end: its state machine, the weaning-trial status and the target graph's curve.
#include "BreathTestEnvironment.h"
#include "ClosedLoopArrays.h"
#include "KRLSafetyLimits.h"
#include "PatientModelEnum.h"
#include "WallClockTicks.h"

#include <array>
#include <cmath>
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
    // The second breath is the first one to call the law, which sets the flag and gives a target
    // minute volume.
    RunBreath(environment.controller);
    EXPECT_TRUE(closedLoop.VentilatorParameterLoaded);
    EXPECT_GT(closedLoop.getTargetMinuteVolume(), 3.0F);
    closedLoop.sleep();
    // The outputs read -1000000 once the loop sleeps, the same value that leaves the plot in
    // MinuteVolumeCurve without points.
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
    // No breath is played here, so the test itself supplies the trial's progress and moves the
    // clock by the same 240 s, as the timestamps come from that clock.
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
    // Both limits are minutes after midnight: 1320 is 22:00 and 360 is 6:00, so the window runs
    // over midnight. From 21:00 it is 3600 s away, and at 23:00 it has begun, which gives 0.
    environment.Set(Setting::SBT_Time_after, 1320);
    environment.Set(Setting::SBT_Time_before, 360);
    environment.clock = QDateTime(QDate(2026, 12, 28), QTime(21, 0));
    EXPECT_FLOAT_EQ(environment.akrl.GetTimeUntilInSBTRange(), 3600.0F);
    environment.clock = QDateTime(QDate(2026, 12, 28), QTime(23, 0));
    EXPECT_FLOAT_EQ(environment.akrl.GetTimeUntilInSBTRange(), 0.0F);
    // Ticks are 100 ns long and count from the start of year 1. One day is 86400 s or 864000000000
    // ticks, and the extra second adds 10000000.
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
    // The points share one minute volume, x times y = 7000 ml. The first lies at the top volume,
    // 7000 / 800 = 8.75; then the rate goes up in whole steps from 9 to 59, which makes 1 + 51 =
    // 52 points. The last volume is 7000 / 59 = 118.6.
    ASSERT_EQ(points.size(), 52U);
    EXPECT_FLOAT_EQ(points[0].first, 8.75F);
    EXPECT_FLOAT_EQ(points[0].second, 800.0F);
    EXPECT_FLOAT_EQ(points[1].first, 9.0F);
    EXPECT_NEAR(points[1].second, 777.8F, 0.05F);
    EXPECT_NEAR(points.back().second, 118.6F, 0.05F);
    EXPECT_FALSE(AKRLMinVolPlot(-1000000.0F, 800.0F).hasNext());
}

TEST(ClosedLoopTest, SafetyLimitsFollowSizeMechanicsAndPressureRoom) {
    struct Case {
        const char* name;
        float ibw, compliance, rc, peep, pressureLimit;
        KRLSafetyLimits expected;
    };
    // Adult: 15 x 70 = 1050 is below what the pressure room allows, (35 - 5) x 50 = 1500. Stiff
    // lung: the room allows only (25 - 20) x 2 = 10, under the minimum of 198, so both are 198.
    // The minimum volumes are 4.4 times the weight. The maximum rates fit 20 / rc, rounded: 33 for
    // 0.6 and 7 for 3, while 0.05 would give 400 and ends at 60.
    const Case cases[] = {
        {"adult, volume bounded by 15 ml/kg", 70, 50, 0.6F, 5, 35, {1050, 308, 5, 33}},
        {"child, little pressure room, lung clamped", 25, 200, 0.05F, 10, 11, {120, 110, 8, 60}},
        {"stiff, slow lung: the maximum raised to the minimum", 45, 2, 3, 20, 25, {198, 198, 6, 7}},
    };
    for (const Case& c : cases) {
        std::array<float, 98> outputs{};
        outputs[static_cast<int>(mdl_outNum_full_set::MDL_O_IBW)] = c.ibw;
        outputs[static_cast<int>(mdl_outNum_full_set::MDL_O_C)] = c.compliance;
        outputs[static_cast<int>(mdl_outNum_full_set::MDL_O_RC_EXP)] = c.rc;
        std::array<float, AKRL_OUTPUT_ELEMENT_NUM> controller{};
        controller[AKRL_PEEP] = c.peep;
        controller[_AKRL_P_LIMIT] = c.pressureLimit;
        const KRLSafetyLimits limits = calculateKRLSafetyLimits(outputs, controller);
        EXPECT_FLOAT_EQ(limits.maximumVolume, c.expected.maximumVolume) << c.name;
        EXPECT_FLOAT_EQ(limits.minimumVolume, c.expected.minimumVolume) << c.name;
        EXPECT_FLOAT_EQ(limits.minimumRate, c.expected.minimumRate) << c.name;
        EXPECT_FLOAT_EQ(limits.maximumRate, c.expected.maximumRate) << c.name;
    }
    EXPECT_FLOAT_EQ(calculateKRLSafetyLimits({}, {}).minimumRate, 8) << "missing entries count as 0";
}

TEST(ClosedLoopTest, DebugMirrorFollowsTheArraysByName) {
    BreathTestEnvironment environment;
    environment.StartPatient();
    environment.SelectMode(VentModeID::KRL);
    environment.controller.Init();
    auto& closedLoop = environment.akrl;
    RunBreath(environment.controller);
    // A second breath is needed because the law is not called in the first one.
    RunBreath(environment.controller);
    const AKRLDebugMirror& mirror = closedLoop.debugOutput;
    EXPECT_FLOAT_EQ(mirror.Field(u"LBRIF_SBT_STATE"),
                    closedLoop.m_out_sbt_infos[mdlPatientModelEnum::LBRIF_SBT_STATE])
        << "copied at the breath's trial update";
    EXPECT_FLOAT_EQ(mirror.Field(u"AKRL_RR"), closedLoop.getOutput(AKRL_RR));
    // Changed without a breath in between, so the mirror has to follow the setting at once.
    closedLoop.UpdateSBTConfig(SBT_MAX_RSB, 97.0F);
    EXPECT_FLOAT_EQ(mirror.Field(u"SBT_MAX_RSB"), 97.0F);
    EXPECT_FLOAT_EQ(mirror.Field(u"SBT_START_MV"), closedLoop.m_sbt_settings[SBT_START_MV]);
    EXPECT_FLOAT_EQ(mirror.Field(u"_AKRL_P_LIMIT"), closedLoop.getOutput(_AKRL_P_LIMIT));
    // An unknown name gives NaN, which is not equal to itself, hence isnan instead of a
    // comparison.
    EXPECT_TRUE(std::isnan(mirror.Field(u"AKRL_NOTHING")));
    EXPECT_EQ(mirror.Fields().size(), 47 + 19 + 19) << "one name per element, none twice";
}

} // namespace
} // namespace pneumora::testing
