#include "AlarmID.h"
#include "AppDriver.h"
#include "EnumNames.h"
#include "ModelOutput.h"
#include "ScenarioManager.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentCurveID.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"
#include "mdlVentilatorAlarmsManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

// The breath engine's alarms and holds in the running simulator, with the first scenario's patient, who
// does not breathe by himself.

namespace {

using support::findItem;

using pneumora::AlarmID;
using pneumora::mdl_outNum_full_set;
using pneumora::mdlSimulatorManager;
using pneumora::VentCurveID;
using pneumora::VentModeID;

class BreathEngineJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        for (int frame = 0; frame < 900 && !loaded(); ++frame) {
            driver.stepFrames(1);
        }
        ASSERT_TRUE(loaded());
        facade = mdlSimulatorManager::Instance();
        connector = pneumora::mdlSimulatorConnector::Instance();
        ASSERT_NE(connector, nullptr);
        facade->OnAlarmStatusChangeEvent()->subscribe(
            [this](AlarmID alarm, pneumora::mdlAlarmEventType type) {
                if (type == pneumora::mdlAlarmEventType::Start) {
                    raised.insert(alarm);
                    started.append(alarm);
                } else {
                    raised.remove(alarm);
                }
            },
            facade);
        facade->AddModelOutputReference(mdl_outNum_full_set::MDL_O_SPO2);
    }

    bool loaded() {
        QQuickItem* loading = findItem(driver.window().contentItem(), QStringLiteral("LoadingPanel"));
        return loading != nullptr && !loading->isVisible() && mdlSimulatorManager::Instance() != nullptr &&
               mdlSimulatorManager::Instance()->ventilatorModel() != nullptr;
    }

    void startIn(VentModeID mode) {
        facade->SetVentilatorMode(mode, VentModeID::VOID);
        ASSERT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), mode);
        facade->OnStartVentilator();
    }

    // The highest airway pressure over some simulated seconds, sampled every frame.
    float peakPressure(double seconds) {
        float highest = -1.0e9F;
        for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
            driver.stepFrames(1);
            highest = std::max(highest, facade->GetCurveValue(VentCurveID::Paw));
        }
        return highest;
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    pneumora::mdlSimulatorConnector* connector = nullptr;
    QSet<AlarmID> raised;
    QList<AlarmID> started;
};

// With the apnea backup off, a patient who does not breathe in the spontaneous mode stays apneic: the
// apnea alarm starts, there is no peak pressure to show and the saturation falls. Standby ends it, and
// a start in a mandatory mode raises no apnea alarm again.
TEST_F(BreathEngineJourney, ApneaWithoutBackupAlarmsAndStandbyEndsIt) {
    // The engine warns at every apnea check, and at every sample once no breath began for 100 s.
    for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
        driver.warnings().tolerate(QString::fromLatin1(warning));
    }
    startIn(VentModeID::SPONT);
    ASSERT_FLOAT_EQ(facade->ventilatorModel()->GetVentilatorParameterCurrentValue(
                        pneumora::mdlVentilatorParameterType::Apnea_backup),
                    0.0F);
    facade->SetTimeScale(4);
    driver.stepSeconds(35.0); // 140 s: past the apnea time and the two minutes of alarm silence
    EXPECT_TRUE(raised.contains(AlarmID::APNEA));
    EXPECT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), VentModeID::SPONT);
    EXPECT_EQ(connector->outputText(QStringLiteral("MDL_O_PMAX"), 0), QStringLiteral("---"));
    const float saturation = facade->GetModelOutput(mdl_outNum_full_set::MDL_O_SPO2);
    driver.stepSeconds(15.0);
    EXPECT_LT(facade->GetModelOutput(mdl_outNum_full_set::MDL_O_SPO2), saturation);

    facade->OnEnableStandby();
    driver.stepSeconds(1.0);
    started.clear();
    startIn(VentModeID::PCMV);
    driver.stepSeconds(40.0);
    EXPECT_FALSE(started.contains(AlarmID::APNEA));
    EXPECT_FALSE(
        driver.application().scenes().find<pneumora::mdlVentilatorAlarmsManager>()->IsRaised(AlarmID::APNEA));
}

// In the pressure-controlled mode an upper pressure limit 10 above the set pressure level caps the
// breath 10 below the limit and tells so; in the volume-controlled mode a limit below the peak raises
// the high-pressure alarm.
TEST_F(BreathEngineJourney, PressureLimitsCapAndAlarm) {
    startIn(VentModeID::PCMV);
    connector->setParameter(QStringLiteral("PEEP"), 5.0);
    connector->setParameter(QStringLiteral("Pcontrol"), 20.0);
    connector->setParameter(QStringLiteral("Pressure_high"), 30.0);
    facade->SetTimeScale(4);
    driver.stepSeconds(35.0);
    EXPECT_NEAR(peakPressure(5.0), 20.0F, 0.5F);
    EXPECT_TRUE(started.contains(AlarmID::P_LIMITED));

    facade->OnEnableStandby();
    driver.stepSeconds(1.0);
    started.clear();
    startIn(VentModeID::CMV);
    driver.stepSeconds(35.0);
    const float peak = peakPressure(5.0);
    EXPECT_FALSE(started.contains(AlarmID::PAW_HIGH));
    connector->setParameter(QStringLiteral("Pressure_high"), std::floor(peak) - 2.0);
    driver.stepSeconds(5.0);
    EXPECT_TRUE(started.contains(AlarmID::PAW_HIGH));
}

// An inspiratory hold waits for the end of the inspiration, holds the flow at zero for its ten seconds
// while its progress runs from 0 to 1, and breathing goes on afterwards.
TEST_F(BreathEngineJourney, InspiratoryHoldHoldsTheFlowForTenSeconds) {
    startIn(VentModeID::PCMV);
    driver.stepSeconds(12.0);
    facade->SetVentilatorManeuver(pneumora::mdlVentilatorManeuver::HoldBeginInspiration, true);
    double zeroFlowSeconds = 0.0;
    double longestZeroFlow = 0.0;
    float lastProgress = 0.0F;
    bool progressRose = false;
    for (double waited = 0.0; waited < 20.0; waited += 1.0 / 60.0) {
        driver.stepFrames(1);
        const bool still = std::abs(facade->GetCurveValue(VentCurveID::Flow)) < 0.5F;
        zeroFlowSeconds = still ? zeroFlowSeconds + 1.0 / 60.0 : 0.0;
        longestZeroFlow = std::max(longestZeroFlow, zeroFlowSeconds);
        const float progress = facade->GetVentilatorManeuverProgress();
        progressRose = progressRose || (progress > lastProgress && progress <= 1.0F);
        lastProgress = std::max(lastProgress, progress);
    }
    EXPECT_NEAR(longestZeroFlow, 10.0, 0.5);
    EXPECT_TRUE(progressRose);
    EXPECT_GT(peakPressure(8.0), 10.0F); // breathing again
}

// In the closed-loop mode with its three controllers automatic, the minute-volume percentage, PEEP and
// oxygen are the controllers' to move: for a patient with moderate ARDS each leaves its starting value
// by itself within ten minutes.
TEST_F(BreathEngineJourney, AutomaticClosedLoopControllersMoveTheirSettings) {
    using Setting = pneumora::mdlVentilatorParameterType;
    auto* scenarios = driver.application().scenes().find<pneumora::mdlScenarioManager>();
    ASSERT_NE(scenarios, nullptr);
    scenarios->OnScenarioChange(1); // the second condition: moderate ARDS
    driver.stepSeconds(1.0);
    startIn(VentModeID::AKRL);
    for (const char* mode : {"PercentMinVol_Mode", "PEEP_Mode", "Oxygen_Mode"}) {
        connector->setParameter(QString::fromLatin1(mode), 1.0);
    }
    const std::array<Setting, 3> moved{Setting::Percent_MinVol, Setting::PEEP, Setting::Oxygen};
    std::array<float, 3> lowest{};
    std::array<float, 3> highest{};
    auto* model = facade->ventilatorModel();
    for (std::size_t index = 0; index < moved.size(); ++index) {
        lowest[index] = highest[index] = model->GetVentilatorParameterCurrentValue(moved[index]);
    }
    facade->SetTimeScale(16);
    for (int check = 0; check < 8; ++check) {
        driver.stepSeconds(5.0);
        for (std::size_t index = 0; index < moved.size(); ++index) {
            const float value = model->GetVentilatorParameterCurrentValue(moved[index]);
            lowest[index] = std::min(lowest[index], value);
            highest[index] = std::max(highest[index], value);
        }
    }
    for (std::size_t index = 0; index < moved.size(); ++index) {
        EXPECT_GT(highest[index], lowest[index]) << pneumora::enumName(moved[index]);
    }
}

} // namespace
