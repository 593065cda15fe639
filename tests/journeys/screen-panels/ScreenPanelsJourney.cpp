#include "AppDriver.h"
#include "DIManager.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "LogEventData.h"
#include "MainStore.h"
#include "NavigationChannel.h"
#include "PatientModel.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "SimulatorSeams.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

// The store-driven panels of the ventilator screen by real taps: the mode selector, the new-mode controls
// and the controls of the running mode, with what they do to the ventilator.

namespace {

using support::findItem;
using support::stepUntil;

using pneumora::mdlSimulatorManager;
using pneumora::mdlVentilatorParameterType;
using pneumora::VentModeID;

class ScreenPanelsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return loaded(); }, 15.0));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        connector = pneumora::mdlSimulatorConnector::Instance();
        ASSERT_NE(connector, nullptr);
        // The event log's records, as the connector hands them to the log.
        connector->OnNewLogEvent->subscribe(
            [this](const pneumora::mdlLogEventData& entry) { logTexts.append(entry.LogText); }, connector);
    }

    QQuickItem* find(const QString& name) const { return findItem(driver.window().contentItem(), name); }
    bool loaded() const {
        QQuickItem* loading = find(QStringLiteral("LoadingPanel"));
        QQuickItem* toolbar = find(QStringLiteral("Toolbar"));
        return toolbar != nullptr && toolbar->isVisible() && (loading == nullptr || !loading->isVisible()) &&
               mdlSimulatorManager::Instance() != nullptr &&
               mdlSimulatorManager::Instance()->ventilatorModel() != nullptr &&
               mdlSimulatorManager::Instance()->ventilatorModel()->VentilatorData != nullptr;
    }
    bool shown(const QString& name) const {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    // A tap, then the frames in which the toolbar's deferred dispatch and the panels' hooks run.
    bool tap(const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(3);
        return tapped;
    }
    float setting(mdlVentilatorParameterType type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    VentModeID activeMode() const { return facade->ventilatorModel()->GetCurrentVentModeID(); }
    // Chooses a mode on the mode selector and confirms it there; the new-mode controls open.
    void chooseMode(const QString& mode) {
        ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
        ASSERT_TRUE(shown(QStringLiteral("ModesWindow")));
        ASSERT_TRUE(tap(QStringLiteral("ModeButton") + mode));
        // The volume-controlled warning may have opened over the screen.
        if (popupUp()) {
            ++warnings;
            ASSERT_TRUE(tap(QStringLiteral("ButtonOk")));
            driver.stepSeconds(0.5);
        }
        ASSERT_TRUE(tap(QStringLiteral("ModesConfirmButton")));
    }
    bool popupUp() const { return shown(QStringLiteral("PopupPanel")); }
    // The texts of the screen's event log, newest first.
    QStringList eventLogTexts() const {
        QStringList texts;
        QQuickItem* bar = find(QStringLiteral("AlarmBar"));
        QObject* log = bar != nullptr ? bar->property("eventLog").value<QObject*>() : nullptr;
        auto* entries = log != nullptr ? log->property("entries").value<QAbstractItemModel*>() : nullptr;
        if (entries == nullptr) {
            ADD_FAILURE() << "no event log";
            return texts;
        }
        const int role = entries->roleNames().key("logText");
        for (int row = 0; row < entries->rowCount(); ++row) {
            texts.append(entries->data(entries->index(row, 0), role).toString());
        }
        return texts;
    }
    QRectF sceneRect(const QString& name) const {
        QQuickItem* item = find(name);
        return item != nullptr ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }
    // The value a circle button shows.
    float buttonValue(const QString& name) const {
        QQuickItem* button = find(name);
        QObject* logic = button != nullptr ? button->property("logic").value<QObject*>() : nullptr;
        return logic != nullptr ? logic->property("currentValue").toFloat() : -1.0F;
    }
    // Opens a circle button's slider, raises the value by `steps` with the device key and applies it.
    void raise(const QString& name, int steps) {
        ASSERT_TRUE(tap(name));
        for (int step = 0; step < steps; ++step) {
            driver.pressKey(Qt::Key_D);
            driver.stepFrames(2);
        }
        ASSERT_TRUE(tap(name));
    }
    void startVentilation() {
        ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
        driver.stepSeconds(1.0);
        ASSERT_TRUE(facade->running());
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    pneumora::mdlSimulatorConnector* connector = nullptr;
    int warnings = 0; // volume-controlled warnings seen
    QStringList logTexts;
};

} // namespace

// A fresh simulator shows no panel and no target button. Modes, PCMV, Confirm opens the new-mode controls;
// their Confirm closes them, PCMV runs and the log records the change.
TEST_F(ScreenPanelsJourney, ConfirmingANewModeOpensItsControlsAndAppliesIt) {
    for (const char* window : {"ModesWindow", "VirtualWindow", "RealWindow", "TargetButton"}) {
        EXPECT_FALSE(shown(QString::fromLatin1(window))) << window;
    }
    startVentilation();
    chooseMode(QStringLiteral("PCMV"));
    EXPECT_FALSE(shown(QStringLiteral("ModesWindow")));
    ASSERT_TRUE(shown(QStringLiteral("VirtualWindow")));
    EXPECT_TRUE(shown(QStringLiteral("VirtualPcontrolButton0")));
    EXPECT_FALSE(shown(QStringLiteral("VirtualVTButton0")));
    driver.saveScreenshot(QStringLiteral("panels-new-mode-pcmv"));
    EXPECT_EQ(activeMode(), VentModeID::KRL); // nothing applied before confirmation

    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    EXPECT_FALSE(shown(QStringLiteral("VirtualWindow")));
    EXPECT_EQ(activeMode(), VentModeID::PCMV);
    // The breath under way ends in the old mode; the new one starts with the next breath.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return connector->ActiveVentMode == VentModeID::PCMV; }, 10.0));
    EXPECT_TRUE(logTexts.contains(QStringLiteral("Mode --- -> PCMV")))
        << logTexts.join(QLatin1Char('|')).toStdString();
    // The start announced KRL more than once; the Events window's log holds it once.
    EXPECT_EQ(eventLogTexts().count(QStringLiteral("Mode --- -> KRL")), 1)
        << eventLogTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(driver.text(QStringLiteral("ModeNameText")), connector->activeModeName());
    EXPECT_FALSE(shown(QStringLiteral("TargetButton")));
}

// Choosing CMV warns once in the run about volume control. Edits on two tabs are previews until Confirm,
// which applies both, changes the mode's name and logs the change. A cancelled choice changes nothing.
TEST_F(ScreenPanelsJourney, TheModesWindowPreparesAndConfirmsEditsOnTwoTabs) {
    startVentilation();
    const float rateBefore = setting(mdlVentilatorParameterType::Rate);
    chooseMode(QStringLiteral("CMV"));
    EXPECT_EQ(warnings, 1);
    ASSERT_TRUE(shown(QStringLiteral("VirtualRateButton0")));
    const float rate = buttonValue(QStringLiteral("VirtualRateButton0"));
    raise(QStringLiteral("VirtualRateButton0"), 2);
    const float editedRate = buttonValue(QStringLiteral("VirtualRateButton0"));
    EXPECT_GT(editedRate, rate);
    ASSERT_TRUE(tap(QStringLiteral("VirtualMoreTab")));
    ASSERT_TRUE(shown(QStringLiteral("VirtualPauseButton1")));
    const float pause = buttonValue(QStringLiteral("VirtualPauseButton1"));
    raise(QStringLiteral("VirtualPauseButton1"), 3);
    const float editedPause = buttonValue(QStringLiteral("VirtualPauseButton1"));
    EXPECT_GT(editedPause, pause);
    driver.saveScreenshot(QStringLiteral("panels-new-mode-cmv-more"));
    // Nothing of it has reached the ventilator yet.
    EXPECT_EQ(activeMode(), VentModeID::KRL);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Rate), rateBefore);

    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return connector->ActiveVentMode == VentModeID::CMV; }, 10.0));
    driver.stepSeconds(10.0); // the queued values apply at the next breaths
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Rate), editedRate);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Pause), editedPause);
    EXPECT_TRUE(logTexts.contains(QStringLiteral("Mode --- -> CMV")));
    EXPECT_EQ(driver.text(QStringLiteral("ModeNameText")), connector->activeModeName());

    // The second volume-controlled choice warns no more; Cancel leaves CMV and its values as they are.
    logTexts.clear();
    chooseMode(QStringLiteral("SIMV"));
    EXPECT_EQ(warnings, 1);
    ASSERT_TRUE(shown(QStringLiteral("VirtualMorePage"))) << "the new-mode controls keep their tab";
    ASSERT_TRUE(tap(QStringLiteral("VirtualBasicTab")));
    raise(QStringLiteral("VirtualRateButton0"), 2);
    ASSERT_TRUE(tap(QStringLiteral("VirtualCancelButton")));
    EXPECT_FALSE(shown(QStringLiteral("VirtualWindow")));
    driver.stepSeconds(10.0);
    EXPECT_EQ(activeMode(), VentModeID::CMV);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Rate), editedRate);
    EXPECT_TRUE(logTexts.isEmpty());
}

// The fault of the previews: running SIMV at rate 8, previewing CMV (whose own rate is 12) for three
// breaths and cancelling keeps the rate at 8 all along; the controls show 8 and SIMV's tabs.
TEST_F(ScreenPanelsJourney, APreviewNeverReachesTheRunningSettings) {
    startVentilation();
    chooseMode(QStringLiteral("SIMV"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return connector->ActiveVentMode == VentModeID::SIMV; }, 10.0));
    connector->SetVentilatorParameterValue(mdlVentilatorParameterType::Rate, 8.0F);
    driver.stepSeconds(10.0);
    ASSERT_FLOAT_EQ(setting(mdlVentilatorParameterType::Rate), 8.0F);

    chooseMode(QStringLiteral("CMV"));
    ASSERT_TRUE(shown(QStringLiteral("VirtualWindow")));
    EXPECT_NE(buttonValue(QStringLiteral("VirtualRateButton0")), 8.0F) << "CMV's own rate is previewed";
    bool stayed = true;
    for (int step = 0; step < 230; ++step) { // three breaths at rate 8
        driver.stepSeconds(0.1);
        stayed = stayed && setting(mdlVentilatorParameterType::Rate) == 8.0F;
    }
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(tap(QStringLiteral("VirtualCancelButton")));
    driver.stepSeconds(8.0);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Rate), 8.0F);
    EXPECT_EQ(activeMode(), VentModeID::SIMV);

    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    ASSERT_TRUE(shown(QStringLiteral("RealWindow")));
    EXPECT_FLOAT_EQ(buttonValue(QStringLiteral("RealRateButton0")), 8.0F);
    EXPECT_TRUE(shown(QStringLiteral("RealMoreTab")));
    EXPECT_FALSE(shown(QStringLiteral("RealApneaTab")));
    EXPECT_FALSE(shown(QStringLiteral("RealPcontrolButton0")));
    driver.saveScreenshot(QStringLiteral("panels-controls-simv"));
}

// High-flow oxygen after KRL with PEEP 12: the header names the mode in full, the tiles and the
// Monitoring window show "---" for what an open interface cannot measure while SpO2 and pulse go on, no
// pressure or volume alarm starts, and the way back to KRL proposes the PEEP of 12 set before.
TEST_F(ScreenPanelsJourney, OxygenTherapyMeasuresNothingAtTheAirwayAndKeepsThePeep) {
    // The breath engine warns at every apnea check of a patient who does not breathe.
    driver.warnings().tolerate(QStringLiteral("apneaFlag"));
    QStringList started;
    facade->OnAlarmStatusChangeEvent()->subscribe(
        [&started](pneumora::AlarmID alarm, pneumora::mdlAlarmEventType type) {
            if (type == pneumora::mdlAlarmEventType::Start) {
                started.append(QString::fromLatin1(pneumora::enumName(alarm)));
            }
        },
        facade);
    auto tileValue = [this](const char* output) {
        QQuickItem* tile =
            support::shownItem(driver.window().contentItem(), QStringLiteral("Monitor_") + output);
        QQuickItem* value = findItem(tile, QStringLiteral("Value"));
        return value != nullptr ? value->property("text").toString() : QStringLiteral("(none)");
    };
    startVentilation();
    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    raise(QStringLiteral("RealPEEPButton0"), 7);
    ASSERT_TRUE(tap(QStringLiteral("RealCloseButton")));
    driver.stepSeconds(10.0);
    ASSERT_FLOAT_EQ(setting(mdlVentilatorParameterType::PEEP), 12.0F);

    auto* patient = driver.application().scenes().find<pneumora::mdlPatientModel>();
    ASSERT_NE(patient, nullptr);
    patient->IsActive = true; // high flow is for a breathing patient
    chooseMode(QStringLiteral("Cannora"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return connector->ActiveVentMode == VentModeID::Cannora; }, 10.0));
    started.clear();
    driver.stepSeconds(30.0);
    QQuickItem* name = find(QStringLiteral("ModeNameText"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Cannora"));
    EXPECT_FALSE(name->property("truncated").toBool()) << "the mode name is cut";
    EXPECT_EQ(tileValue("MDL_O_V_EXP_MIN"), QStringLiteral("---"));
    EXPECT_EQ(tileValue("MDL_O_PMAX"), QStringLiteral("---"));
    EXPECT_NE(tileValue("MDL_O_SPO2"), QStringLiteral("---"));
    EXPECT_FALSE(started.contains(QStringLiteral("PAW_LOW"))) << started.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(started.contains(QStringLiteral("MINVOL_LOW")))
        << started.join(QLatin1Char(' ')).toStdString();
    driver.saveScreenshot(QStringLiteral("panels-cannora-running"));
    ASSERT_TRUE(tap(QStringLiteral("MonitoringButton")));
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("panels-cannora-monitoring"));
    EXPECT_NE(support::shownItem(driver, "MonitoredMDL_O_PULSE_OUT"), nullptr);
    EXPECT_EQ(support::shownItem(driver, "MonitoredPI"), nullptr) << "no perfusion index is simulated";
    ASSERT_TRUE(tap(QStringLiteral("MonitoringCloseButton")));
    driver.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::PEEP), 12.0F);

    patient->IsActive = false;
    chooseMode(QStringLiteral("KRL"));
    ASSERT_TRUE(shown(QStringLiteral("VirtualWindow")));
    EXPECT_FLOAT_EQ(buttonValue(QStringLiteral("VirtualPEEPButton0")), 12.0F);
    driver.saveScreenshot(QStringLiteral("panels-cannora-back-to-krl"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    driver.stepSeconds(10.0);
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::PEEP), 12.0F);
    EXPECT_NE(tileValue("MDL_O_V_EXP_MIN"), QStringLiteral("---"));
}

// Controls: TRC is refused with the not-available message and the tab stays; Alarms does not open over
// the controls; opening the preferences or asking for standby closes the panel.
TEST_F(ScreenPanelsJourney, TheControlsPanelRefusesTrcAndClosesForPreferencesAndStandby) {
    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    ASSERT_TRUE(shown(QStringLiteral("RealWindow")));
    EXPECT_TRUE(shown(QStringLiteral("RealPercent_MinVolButton0")));
    ASSERT_TRUE(tap(QStringLiteral("RealMoreTab")));
    ASSERT_TRUE(shown(QStringLiteral("RealMorePage")));
    ASSERT_TRUE(tap(QStringLiteral("RealTrcTab")));
    EXPECT_TRUE(shown(QStringLiteral("RealMorePage")));
    EXPECT_TRUE(shown(QStringLiteral("UserMessageToast")));
    driver.saveScreenshot(QStringLiteral("panels-controls-trc-refused"));
    // The notice belongs to the refused tab: another tab ends it.
    ASSERT_TRUE(tap(QStringLiteral("RealBasicTab")));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(shown(QStringLiteral("UserMessageToast")));
    ASSERT_TRUE(tap(QStringLiteral("RealMoreTab")));

    ASSERT_TRUE(tap(QStringLiteral("AlarmsButton")));
    EXPECT_TRUE(shown(QStringLiteral("RealWindow")));

    platform::NavigationChannel::current()->send(QStringLiteral("CloseRealOverlay")); // as the preferences do
    driver.stepFrames(2);
    EXPECT_FALSE(shown(QStringLiteral("RealWindow")));

    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    ASSERT_TRUE(shown(QStringLiteral("RealWindow")));
    EXPECT_TRUE(shown(QStringLiteral("RealMorePage"))) << "the panel keeps its tab";
    platform::NavigationChannel::current()->send(QStringLiteral("ShowActivateStandby"));
    driver.stepFrames(2);
    EXPECT_FALSE(shown(QStringLiteral("RealWindow")));
    // The standby question came up; staying on keeps the panels usable.
    ASSERT_TRUE(tap(QStringLiteral("StandbyCancelButton")));
    // Closed through the store, the panels open again.
    driver.stepSeconds(6.0); // the notice has gone
    ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
    EXPECT_TRUE(shown(QStringLiteral("ModesWindow")));
    ASSERT_TRUE(tap(QStringLiteral("ModesCancelButton")));
    EXPECT_FALSE(shown(QStringLiteral("ModesWindow")));
}

namespace {

// The ventilator profile's timing philosophy, as the preferences will set it.
struct FixedPreferences : pneumora::IVentilatorPreferences {
    pneumora::SimulatorPreferences displaySettings() const override { return value; }
    pneumora::SimulatorPreferences value;
};

} // namespace

// The flow pattern's button names the pattern under its number, and the name follows an edit.
TEST_F(ScreenPanelsJourney, TheFlowPatternIsNamed) {
    startVentilation();
    chooseMode(QStringLiteral("CMV"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualMoreTab")));
    const QString button = QStringLiteral("VirtualFlow_patternButton1");
    ASSERT_TRUE(shown(button));
    auto unit = [&] { return findItem(find(button), QStringLiteral("Unit"))->property("text").toString(); };
    const QString before = unit();
    EXPECT_TRUE((QStringList{"Square", "Ramp 50 %", "Sine", "Ramp"}.contains(before)))
        << before.toStdString();
    raise(button, 1);
    EXPECT_NE(unit(), before);
    driver.saveScreenshot(QStringLiteral("panels-flow-pattern"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualCancelButton")));
}

// The new-mode controls' patient page: a taller patient's ideal body weight is shown as the height is
// edited, and Cancel leaves the patient's height as it was.
TEST_F(ScreenPanelsJourney, TheNewModesPatientPageShowsTheWeightOfAnEditedHeight) {
    startVentilation();
    const float height = setting(mdlVentilatorParameterType::Height_cm);
    chooseMode(QStringLiteral("PCMV"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualPatientTab")));
    ASSERT_TRUE(shown(QStringLiteral("VirtualHeightCmButton")));
    const QString weight = driver.text(QStringLiteral("VirtualIBWText"));
    EXPECT_FALSE(weight.isEmpty());
    raise(QStringLiteral("VirtualHeightCmButton"), 5);
    EXPECT_GT(buttonValue(QStringLiteral("VirtualHeightCmButton")), height);
    EXPECT_GT(driver.text(QStringLiteral("VirtualIBWText")).toFloat(), weight.toFloat());
    driver.saveScreenshot(QStringLiteral("panels-new-mode-patient"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualCancelButton")));
    EXPECT_FLOAT_EQ(setting(mdlVentilatorParameterType::Height_cm), height);
}

// Every applied edit is told to the store as the user's, from buttons of windows made at their first
// opening too: a preview on the new-mode controls and a live setting on the controls.
TEST_F(ScreenPanelsJourney, EditsInTheWindowsReachTheStoreAsTheUsers) {
    struct Edits : pneumora::IMiddleware {
        void Process(pneumora::MainStore&, const pneumora::StateAction& action,
                     const std::function<void()>& next) override {
            if (action.Type == pneumora::StateActionType::UserTriggeredCircleButtonOnApply) {
                const auto& payload = action.payloadAs<pneumora::ParameterUpdatedPayload>();
                modes.push_back(payload.ButtonEventMode);
            }
            next();
        }
        void Dispose() override {}
        std::vector<pneumora::CircleButtonEventMode> modes;
    };
    auto edits = std::make_shared<Edits>();
    driver.application().runScope().get<pneumora::MainStore>().AddMiddleware(edits);
    startVentilation();
    chooseMode(QStringLiteral("PCMV"));
    raise(QStringLiteral("VirtualRateButton0"), 1);
    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    driver.stepSeconds(2.0);
    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    raise(QStringLiteral("RealRateButton0"), 1);
    EXPECT_EQ(edits->modes, (std::vector{pneumora::CircleButtonEventMode::Custom,
                                         pneumora::CircleButtonEventMode::VentilatorParameter}));
    ASSERT_TRUE(tap(QStringLiteral("RealCloseButton")));
}

// The I:E under the controls follows an edited TI and goes back with it when the edit is cancelled.
TEST_F(ScreenPanelsJourney, TheRatioReturnsWithTheValueOfACancelledEdit) {
    FixedPreferences preferences;
    preferences.value.timingPhilosophy = pneumora::TimingPhilosophy::TIPause;
    facade->setPreferences(&preferences);
    facade->ventilatorModel()->setPreferences(&preferences);
    startVentilation();
    chooseMode(QStringLiteral("PCMV"));
    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    driver.stepSeconds(5.0);
    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    ASSERT_TRUE(shown(QStringLiteral("RealTIButton0")));
    const float ti = buttonValue(QStringLiteral("RealTIButton0"));
    const QString ratio = driver.text(QStringLiteral("RealIEText"));
    ASSERT_FALSE(ratio.isEmpty());
    ASSERT_TRUE(tap(QStringLiteral("RealTIButton0")));
    for (int step = 0; step < 3; ++step) {
        driver.pressKey(Qt::Key_D);
        driver.stepFrames(2);
    }
    EXPECT_NE(driver.text(QStringLiteral("RealIEText")), ratio) << "the ratio follows the edit";
    // The slider lies over the whole toolbar: no button shows a part of its name beside it.
    EXPECT_TRUE(sceneRect(QStringLiteral("HotButtonView"))
                    .contains(sceneRect(QStringLiteral("Toolbar")).adjusted(1, 1, -1, -1)));
    driver.saveScreenshot(QStringLiteral("panels-controls-ti-edited"));
    driver.pressKey(Qt::Key_Escape);
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(buttonValue(QStringLiteral("RealTIButton0")), ti);
    EXPECT_EQ(driver.text(QStringLiteral("RealIEText")), ratio);
    driver.saveScreenshot(QStringLiteral("panels-controls-ti-cancelled"));
    ASSERT_TRUE(tap(QStringLiteral("RealCloseButton")));
    facade->setPreferences(nullptr);
    facade->ventilatorModel()->setPreferences(nullptr);
}

// Every mode but the closed loop, under each timing philosophy and in English and German: the mode
// selector, the new-mode controls and the controls of the mode once it runs, with no warning on the way.
TEST_F(ScreenPanelsJourney, EveryWindowInEveryModeTimingAndLanguage) {
    using pneumora::TimingPhilosophy;
    FixedPreferences preferences;
    facade->setPreferences(&preferences);
    facade->ventilatorModel()->setPreferences(&preferences);
    auto& languages =
        driver.application().runScope().get<pneumora::DIManager>().LocalizationVentilatorModel();
    // Until the patient's activity can be switched on screen: the modes for an active patient get one.
    auto* patient = driver.application().scenes().find<pneumora::mdlPatientModel>();
    ASSERT_NE(patient, nullptr);
    const QStringList modes = {"CMV", "PCMV",   "SIMV", "PSIMV", "SPONT",  "XJVCMV",   "XJVSIMV",
                               "KRL", "TWINLO", "APRV", "NIV",   "NIV_ST", "NCPAP_PS", "Cannora"};
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        languages.CurrentLocaleIndex().SetValue(languages.GetLocaleInfoIndex(language),
                                                pneumora::LocaleChangeContext::Normal);
        driver.stepSeconds(1.0);
        for (const TimingPhilosophy timing :
             {TimingPhilosophy::TIPause, TimingPhilosophy::IEPause, TimingPhilosophy::PeakFlow}) {
            preferences.value.timingPhilosophy = timing;
            const QString suffix =
                language + QLatin1Char('-') + QString::fromLatin1(pneumora::enumName(timing));
            for (const QString& mode : modes) {
                SCOPED_TRACE((mode + QLatin1Char(' ') + suffix).toStdString());
                patient->IsActive = mode == QLatin1String("NIV") || mode == QLatin1String("Cannora");
                chooseMode(mode);
                ASSERT_TRUE(shown(QStringLiteral("VirtualWindow")));
                ASSERT_TRUE(tap(QStringLiteral("VirtualBasicTab")));
                if (mode == QLatin1String("CMV")) {
                    // Under the I:E philosophy the inspiratory time is set as a ratio.
                    const bool ie = timing == TimingPhilosophy::IEPause;
                    EXPECT_EQ(shown(QStringLiteral("VirtualI_2_EButton0")), ie);
                    EXPECT_EQ(shown(QStringLiteral("VirtualTIButton0")), !ie);
                }
                if (timing == TimingPhilosophy::TIPause || mode == QLatin1String("CMV")) {
                    driver.saveScreenshot(QStringLiteral("panels-virtual-%1-%2").arg(mode, suffix));
                }
                ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
                EXPECT_EQ(QString::fromLatin1(pneumora::enumName(activeMode())), mode);
                ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
                ASSERT_TRUE(shown(QStringLiteral("RealWindow")));
                if (timing == TimingPhilosophy::TIPause || mode == QLatin1String("CMV")) {
                    driver.saveScreenshot(QStringLiteral("panels-real-%1-%2").arg(mode, suffix));
                }
                ASSERT_TRUE(tap(QStringLiteral("RealCloseButton")));
                EXPECT_FALSE(shown(QStringLiteral("RealWindow")));
            }
        }
    }
    ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
    driver.saveScreenshot(QStringLiteral("panels-modes-de"));
    ASSERT_TRUE(tap(QStringLiteral("ModesCloseButton")));
    EXPECT_FALSE(shown(QStringLiteral("ModesWindow")));
    facade->setPreferences(nullptr);
    facade->ventilatorModel()->setPreferences(nullptr);
}

// Seeded random taps over the panels' openers, mode buttons, tabs and buttons: nothing warns, at most one
// store-driven panel is open, and the mode changes only on the new-mode controls' Confirm.
TEST_F(ScreenPanelsJourney, RandomTapsKeepOnePanelAndChangeTheModeOnlyOnConfirm) {
    QStringList names = {
        "ModesButton",        "ControlsButton",   "CurrentModeButton",    "ModesConfirmButton",
        "ModesCancelButton",  "ModesCloseButton", "VirtualConfirmButton", "VirtualCancelButton",
        "VirtualCloseButton", "RealCloseButton",  "VirtualBasicTab",      "VirtualMoreTab",
        "VirtualApneaTab",    "VirtualTrcTab",    "VirtualPatientTab",    "RealBasicTab",
        "RealMoreTab",        "RealApneaTab",     "RealTrcTab",           "RealPatientTab"};
    for (const char* mode : {"CMV", "PCMV", "SIMV", "SPONT", "KRL", "APRV", "NIV", "AKRL"}) {
        names.append(QStringLiteral("ModeButton") + QString::fromLatin1(mode));
    }
    std::uint32_t seed = 20261229U;
    const auto next = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        return seed >> 8U;
    };
    ASSERT_TRUE(tap(QStringLiteral("ButtonToggleMenu"))); // the side menu uncovers the mode name
    driver.stepSeconds(1.0);
    driver.saveScreenshot(QStringLiteral("panels-main-screen"));
    int taps = 0;
    for (int step = 0; step < 800; ++step) {
        if (popupUp()) {
            tap(QStringLiteral("ButtonOk"));
            driver.stepSeconds(0.5);
        }
        const QString name =
            names.at(static_cast<qsizetype>(next() % static_cast<std::uint32_t>(names.size())));
        QQuickItem* item = find(name);
        if (item == nullptr || !item->isVisible() || !item->property("interactable").toBool()) {
            continue;
        }
        const VentModeID before = activeMode();
        driver.tap(name);
        driver.stepFrames(3);
        ++taps;
        int open = 0;
        for (const char* panel : {"ModesWindow", "VirtualWindow", "RealWindow"}) {
            open += shown(QString::fromLatin1(panel)) ? 1 : 0;
        }
        ASSERT_LE(open, 1) << "after " << name.toStdString();
        if (name != QLatin1String("VirtualConfirmButton")) {
            ASSERT_EQ(activeMode(), before) << "after " << name.toStdString();
        }
    }
    EXPECT_GT(taps, 100);
}
