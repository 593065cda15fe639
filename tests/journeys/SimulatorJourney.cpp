#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "EventManager.h"
#include "Injector.h"
#include "ModelOutput.h"
#include "NavigationChannel.h"
#include "PatientModel.h"
#include "ScenarioManager.h"
#include "SceneMessages.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentCurveID.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

// The simulator scene as a trainee meets it: the patient waits in standby until ventilation starts, then
// breathes through the breath engine on the patient library; settings, speed, pause and standby act on it.

namespace {

using support::findItem;
using support::stepUntil;

using pneumora::mdl_outNum_full_set;
using pneumora::mdlSimulatorManager;
using pneumora::mdlVentilatorParameterType;
using pneumora::VentCurveID;

// The simulator is shown once its loading screen has gone, in the room or at the device's screen.
bool simulatorShown(support::AppDriver& driver) {
    return support::shownItem(driver, "LoadingPanel") == nullptr &&
           (support::shownItem(driver, "RoomView") != nullptr ||
            support::shownItem(driver, "VentilatorScreen") != nullptr);
}

// What the airway pressure curve did over some simulated seconds.
struct PressureWindow {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    int samples = 0;
    bool finite = true;
};

PressureWindow watchPressure(support::AppDriver& driver, mdlSimulatorManager& facade, double seconds) {
    PressureWindow window;
    for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
        driver.stepFrames(1);
        const float pressure = facade.GetCurveValue(VentCurveID::Paw);
        window.finite = window.finite && std::isfinite(pressure);
        window.lowest = std::min(window.lowest, pressure);
        window.highest = std::max(window.highest, pressure);
        ++window.samples;
    }
    return window;
}

class SimulatorJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return simulatorShown(driver); }, 15.0));
        // The patient panel opens over the loaded room; its Start leaves it for the device's screen.
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        ASSERT_NE(facade->ventilatorModel(), nullptr);
    }

    // Starts from the standby view, or asks for standby with the device's key and confirms it.
    bool tapVentilationButton() {
        if (!facade->running()) {
            return driver.tap(QStringLiteral("StandbyStartButton"));
        }
        driver.pressKey(Qt::Key_S);
        driver.stepSeconds(0.5);
        const bool confirmed = driver.tap(QStringLiteral("StandbyConfirmButton"));
        driver.stepSeconds(0.5);
        return confirmed;
    }

    float setting(mdlVentilatorParameterType type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
};

// The application opens in standby in the closed-loop mode with the first scenario's patient; the standby
// clock runs at the speed the facade was given at start, and nothing ventilates.
TEST_F(SimulatorJourney, OpensInStandbyWithTheFirstScenariosPatient) {
    auto* model = facade->ventilatorModel();
    EXPECT_TRUE(model->IsOnStandby());
    EXPECT_EQ(model->GetCurrentVentModeID(), pneumora::VentModeID::KRL);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Height_cm), 174.0F);
    EXPECT_NEAR(setting(mdlVentilatorParameterType::IBW), 70.0F, 0.5F);
    auto* connector = pneumora::mdlSimulatorConnector::Instance();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->parameterText(QStringLiteral("IBW")), QStringLiteral("70"));
    EXPECT_EQ(facade->GetTimeScale(), 1);
    EXPECT_EQ(driver.text(QStringLiteral("StandbyModeName")), QStringLiteral("KRL"));
    EXPECT_EQ(driver.text(QStringLiteral("StandbyTitle")), QStringLiteral("Standby"));

    const float standbyBefore = facade->standbySeconds();
    driver.stepSeconds(1.0);
    EXPECT_NEAR(facade->standbySeconds() - standbyBefore, 1.0F, 0.05F);
    EXPECT_FLOAT_EQ(facade->ventilationSeconds(), 0.0F);
    driver.saveScreenshot(QStringLiteral("simulator-standby"));
}

// Start makes the patient breathe: the data bus carries a pressure curve that rises above PEEP and comes
// back, and every breath publishes finite outputs. PEEP 5 -> 10 shows at once and moves the baseline with
// the next breath.
TEST_F(SimulatorJourney, StartedThePatientBreathesAndFollowsPeep) {
    auto* connector = pneumora::mdlSimulatorConnector::Instance();
    ASSERT_NE(connector, nullptr);
    int published = 0;
    bool publishedFinite = true;
    facade->AddModelOutputReference(mdl_outNum_full_set::VTE);
    facade->OnModelOutputChangeEvent()->subscribe(
        [&](const pneumora::mdlModelOutputMessage& message) {
            ++published;
            publishedFinite = publishedFinite && std::isfinite(message.FloatValue);
        },
        facade);

    ASSERT_TRUE(tapVentilationButton());
    EXPECT_TRUE(facade->running());
    driver.stepFrames(1);
    EXPECT_FALSE(driver.item(QStringLiteral("StandbyView"))->isVisible());

    // The first breath after a start is flat; then the pressure swings between PEEP and the peak.
    driver.stepSeconds(6.0);
    const PressureWindow before = watchPressure(driver, *facade, 10.0);
    EXPECT_TRUE(before.finite);
    EXPECT_NEAR(before.lowest, 5.0F, 1.0F);
    EXPECT_GT(before.highest, before.lowest + 5.0F);
    EXPECT_GT(published, 0);
    EXPECT_TRUE(publishedFinite);
    for (auto output : {mdl_outNum_full_set::MDL_O_PMAX, mdl_outNum_full_set::VTE}) {
        const float value = facade->GetModelOutput(output);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_GT(value, 0.0F) << pneumora::enumName(output);
    }
    EXPECT_NE(connector->outputText(QStringLiteral("VTE"), 0), QStringLiteral("---"));

    connector->setParameter(QStringLiteral("PEEP"), 10.0);
    EXPECT_EQ(connector->parameterText(QStringLiteral("PEEP")), QStringLiteral("10"));
    // The running breath keeps its PEEP: the change waits for the next inspiration.
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::PEEP), 5.0F);
    // Two breaths later the whole breath lies on the new baseline.
    driver.stepSeconds(12.0);
    const PressureWindow after = watchPressure(driver, *facade, 10.0);
    EXPECT_TRUE(after.finite);
    EXPECT_NEAR(after.lowest, 10.0F, 1.0F);
    EXPECT_GT(after.highest, after.lowest + 5.0F);
    driver.saveScreenshot(QStringLiteral("simulator-ventilating"));
}

// The first scenario's patient in the closed-loop mode is sensibly ventilated: once the start-up silence
// of the alarms is over, none starts until a limit is set below what the patient gets.
TEST_F(SimulatorJourney, TheNormalPatientRaisesNoAlarm) {
    QStringList started;
    facade->OnAlarmStatusChangeEvent()->subscribe(
        [&](pneumora::AlarmID alarm, pneumora::mdlAlarmEventType type) {
            if (type == pneumora::mdlAlarmEventType::Start) {
                started.append(QString::fromUtf8(pneumora::enumName(alarm).data()));
            }
        },
        facade);
    ASSERT_TRUE(tapVentilationButton());
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale4x")));
    driver.stepSeconds(40.0); // 160 s of ventilation, past the two minutes of silence
    EXPECT_GT(facade->ventilationSeconds(), 150.0F);
    EXPECT_TRUE(started.isEmpty()) << started.join(QLatin1Char(' ')).toStdString();

    // The monitor is awake: an upper volume limit below the delivered volume starts an alarm.
    pneumora::mdlSimulatorConnector::Instance()->setParameter(QStringLiteral("Vt_high"), 100.0);
    driver.stepSeconds(5.0);
    EXPECT_FALSE(started.isEmpty());
}

// The side menu's speed and pause act on the ventilation clock; standby sets it back to 0 and a new start
// counts from there.
TEST_F(SimulatorJourney, SpeedPauseAndStandbyDriveTheVentilationClock) {
    ASSERT_TRUE(tapVentilationButton());
    driver.stepSeconds(2.0);
    float before = facade->ventilationSeconds();
    driver.stepSeconds(2.0);
    EXPECT_NEAR(facade->ventilationSeconds() - before, 2.0F, 0.1F);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale4x")));
    EXPECT_EQ(facade->GetTimeScale(), 4);
    before = facade->ventilationSeconds();
    driver.stepSeconds(2.0);
    EXPECT_NEAR(facade->ventilationSeconds() - before, 8.0F, 0.2F);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPause")));
    EXPECT_EQ(facade->GetTimeScale(), 0);
    before = facade->ventilationSeconds();
    const float pressure = facade->GetCurveValue(VentCurveID::Paw);
    driver.stepSeconds(2.0);
    EXPECT_FLOAT_EQ(facade->ventilationSeconds(), before);
    EXPECT_FLOAT_EQ(facade->GetCurveValue(VentCurveID::Paw), pressure);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale1x")));
    ASSERT_TRUE(tapVentilationButton());
    EXPECT_FALSE(facade->running());
    driver.stepFrames(1);
    EXPECT_FLOAT_EQ(facade->ventilationSeconds(), 0.0F);
    ASSERT_TRUE(tapVentilationButton());
    driver.stepSeconds(1.0);
    EXPECT_NEAR(facade->ventilationSeconds(), 1.0F, 0.1F);
}

// The side menu's stop sends the named standby request, which asks before the ventilator goes to standby.
TEST_F(SimulatorJourney, TheNamedStandbyRequestAsksBeforeStandby) {
    ASSERT_TRUE(tapVentilationButton());
    driver.stepSeconds(8.0);
    EXPECT_GT(watchPressure(driver, *facade, 5.0).highest, 10.0F);
    auto& navigation = driver.application().runScope().get<platform::NavigationChannel>();
    navigation.send(QStringLiteral("EntryStandby"));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(facade->running());
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    EXPECT_FALSE(facade->running());
    EXPECT_TRUE(facade->ventilatorModel()->IsOnStandby());
}

// Loading the simulator three times, once while ventilating, leaves one working scene and no warning;
// the new scene starts in standby and breathes again.
TEST_F(SimulatorJourney, ReloadedThreeTimesItStillBreathes) {
    ASSERT_TRUE(tapVentilationButton());
    driver.stepSeconds(3.0);
    auto& loading =
        driver.application().runScope().get<pneumora::EventManager<pneumora::AddressableLoadingEventType>>();
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        loading.Publish(
            pneumora::AddressableLoadingEventType::LOAD_SCENE,
            pneumora::LoadAddressableSceneEventMessage::GetPooled(pneumora::mdlAddressableScene::Simulator));
        driver.stepFrames(2);
        ASSERT_TRUE(stepUntil(
            driver, [&] { return simulatorShown(driver); }, 15.0));
    }
    facade = mdlSimulatorManager::Instance();
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->ventilatorModel()->IsOnStandby());
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    ASSERT_TRUE(tapVentilationButton());
    driver.stepSeconds(8.0);
    const PressureWindow window = watchPressure(driver, *facade, 5.0);
    EXPECT_TRUE(window.finite);
    EXPECT_GT(window.highest, window.lowest + 5.0F);
}

} // namespace
