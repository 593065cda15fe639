#include "BedsideFixture.h"
#include "HiddenPatientParameterManager.h"
#include "LogEventData.h"
#include "PatientParameterManager.h"

#include <gtest/gtest.h>

namespace pneumora::test {
namespace {

// A slider's and a hidden adjuster's controller without a panel, on the fake library, with the event
// log collected.
class ParameterManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(fixture.load(R"(
            Item {
                PatientParameterManager {
                    objectName: "resistance"
                    updateParam: PatientParameterManager.Resistance
                    minMaxValue: Qt.point(5, 40)
                    increaseIncrement: 1
                    decreaseIncrement: -1
                    delayBeforeApply: 1
                    stepTime: 1
                    immediateUpdateInStandBy: true
                }
                PatientParameterManager {
                    objectName: "compliance"
                    updateParam: PatientParameterManager.Compliance
                    minMaxValue: Qt.point(0.2, 1.5)
                    increaseIncrement: 0.1
                    decreaseIncrement: -0.1
                    delayBeforeApply: 1
                    stepTime: 1
                }
                HiddenPatientParameterManager {
                    objectName: "hidden"
                    updateParam: "otis_mod"
                    minMaxValue: Qt.point(0, 3)
                    increaseIncrement: 0.5
                    decreaseIncrement: -0.25
                    delayBeforeApply: 1
                    stepTime: 1
                }
            })"),
                  nullptr);
        resistance = fixture.find<mdlUIPatientParameterManager>("resistance");
        compliance = fixture.find<mdlUIPatientParameterManager>("compliance");
        hidden = fixture.find<mdlHiddenPatientParameterManager>("hidden");
        ASSERT_NE(resistance, nullptr);
        ASSERT_NE(compliance, nullptr);
        ASSERT_NE(hidden, nullptr);
        for (PatientControlEnvironment* environment :
             {&resistance->Environment(), &compliance->Environment(), &hidden->Environment()}) {
            environment->SetParameters(&library);
            environment->SetRunningProbe([this] { return running; });
            environment->SetLogSink([this](const mdlLogEventData& entry) { log.append(entry); });
        }
    }

    QStringList texts() const {
        QStringList lines;
        for (const mdlLogEventData& entry : log) {
            lines.append(entry.LogText);
        }
        return lines;
    }

    BedsideFixture fixture;
    FakePatientParameters library;
    QList<mdlLogEventData> log;
    bool running = true;
    mdlUIPatientParameterManager* resistance = nullptr;
    mdlUIPatientParameterManager* compliance = nullptr;
    mdlHiddenPatientParameterManager* hidden = nullptr;
};

// While ventilating, resistance 5 -> 8 starts after the delay, makes its first step 2 s later and one
// a second after that, each in the event log with the local time, then says it is done.
TEST_F(ParameterManagersTest, AChangeDuringVentilationIsAppliedInLoggedSteps) {
    library.values["r_mech"] = 5.0F;
    resistance->_targetValue = 8.0F;
    resistance->OnSliderValueChanged();
    fixture.run(900);
    EXPECT_FALSE(resistance->isUpdating());
    fixture.run(2400);
    EXPECT_TRUE(resistance->isUpdating());
    EXPECT_EQ(log.size(), 1);
    fixture.run(4000);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Resistance from: 6 to: 8"),
                                    QStringLiteral("Resistance from: 7 to: 8"),
                                    QStringLiteral("Resistance from: 8 to: 8"),
                                    QStringLiteral("Resistance is done changing to: 8.")}));
    EXPECT_FLOAT_EQ(library.values["r_mech"], 8.0F);
    EXPECT_FALSE(resistance->isUpdating());
    for (const mdlLogEventData& entry : log) {
        EXPECT_TRUE(entry.LogTime.isValid());
        EXPECT_EQ(entry.LogTime.timeSpec(), Qt::LocalTime);
    }
    EXPECT_LT(log.front().LogTime, log.back().LogTime);
}

// 1.0 -> 1.1 by 0.1 is one step to 1.1, not two to 1.2.
TEST_F(ParameterManagersTest, ATargetOneIncrementAwayIsOneStep) {
    library.values["frc_mod"] = 1.0F;
    compliance->_targetValue = 1.1F;
    compliance->OnSliderValueChanged();
    fixture.run(6000);
    ASSERT_EQ(library.writes.size(), 1);
    EXPECT_FLOAT_EQ(library.writes[0].second, 1.1F);
}

// In standby a slider set to write at once does so at release; an interrupt ends a change after the
// step under way, at the value reached.
TEST_F(ParameterManagersTest, StandbyWritesAtOnceAndAnInterruptStopsTheSteps) {
    library.values["r_mech"] = 5.0F;
    running = false;
    resistance->_targetValue = 12.0F;
    resistance->OnSliderValueChanged();
    EXPECT_FLOAT_EQ(library.values["r_mech"], 12.0F);
    EXPECT_TRUE(log.isEmpty());

    running = true;
    resistance->_targetValue = 20.0F;
    resistance->OnSliderValueChanged();
    fixture.run(3300);
    ASSERT_EQ(log.size(), 1);
    resistance->OnClickButtonInterrupt();
    fixture.run(5000);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Resistance from: 13 to: 20"),
                                    QStringLiteral("Resistance is done changing to: 13.")}));
    EXPECT_FALSE(resistance->isUpdating());
}

// In standby a change waits for ventilation before it steps.
TEST_F(ParameterManagersTest, AChangeInStandbyWaitsForVentilation) {
    library.values["frc_mod"] = 1.0F;
    running = false;
    compliance->_targetValue = 0.8F;
    compliance->OnSliderValueChanged();
    fixture.run(8000);
    EXPECT_TRUE(library.writes.isEmpty());
    EXPECT_TRUE(compliance->isUpdating());
    running = true;
    fixture.run(8000);
    EXPECT_EQ(texts().size(), 3);
    EXPECT_NEAR(library.values["frc_mod"], 0.8F, 1e-5F);
}

// Increments +0.5 and -0.25 with the lower limit 0: 1.0 -> 0.0 counts four steps of 0.5 (the down step
// has the increase's size), so the value reaches 0 after two and the last two write 0 again.
TEST_F(ParameterManagersTest, TheHiddenAdjusterStepsDownByTheIncreaseIncrement) {
    library.values["otis_mod"] = 1.0F;
    hidden->InitValues();
    for (int press = 0; press < 4; ++press) {
        hidden->OnDecreaseValue();
    }
    EXPECT_FLOAT_EQ(hidden->_targetValue, 0.0F);
    fixture.run(8000);
    ASSERT_EQ(library.writes.size(), 4);
    EXPECT_FLOAT_EQ(library.writes[0].second, 0.5F);
    for (int index = 1; index < 4; ++index) {
        EXPECT_FLOAT_EQ(library.writes[index].second, 0.0F);
    }
    EXPECT_EQ(texts().last(), QStringLiteral("otis_mod is done changing to: 0."));
    EXPECT_FALSE(hidden->isUpdating());
}

} // namespace
} // namespace pneumora::test
