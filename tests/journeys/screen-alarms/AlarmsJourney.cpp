#include "AppDriver.h"
#include "DIManager.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "NavigationChannel.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlAlarmManager.h"
#include "mdlAlarmSoundManager.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// The alarms as a trainee meets them on the ventilator screen: limits set by taps in the Alarms window,
// the alarm bar, the buffer with its help, the tone with its start-up silence and the silence key, in
// English and German.

namespace {

using pneumora::mdl_outNum_full_set;
using pneumora::mdlVentilatorParameterType;
using Type = mdlVentilatorParameterType;

class AlarmsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil([&] { return loaded(); }, 20.0));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        facade = pneumora::mdlSimulatorManager::Instance();
        connector = pneumora::mdlSimulatorConnector::Instance();
        alarms = pneumora::mdlAlarmManager::Instance();
        tones = pneumora::mdlAlarmSoundManager::Instance();
        ASSERT_NE(facade, nullptr);
        ASSERT_NE(connector, nullptr);
        ASSERT_NE(alarms, nullptr);
        ASSERT_NE(tones, nullptr);
        // The screen works on the scene's connector, and so does everyone who asks for the connector.
        EXPECT_EQ(alarms->connector(), connector);
    }

    bool loaded() {
        QQuickItem* standby = support::findItem(driver.window().contentItem(), QStringLiteral("StandbyView"));
        QQuickItem* loading =
            support::findItem(driver.window().contentItem(), QStringLiteral("LoadingPanel"));
        auto* simulator = pneumora::mdlSimulatorManager::Instance();
        return standby != nullptr && standby->isVisible() && loading != nullptr && !loading->isVisible() &&
               simulator != nullptr && simulator->modelReady();
    }
    bool stepUntil(const std::function<bool()>& condition, double seconds) {
        return support::stepUntil(driver, condition, seconds);
    }
    float setting(Type type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    // Whether the item exists and is visible; a missing item is not shown.
    bool shown(const QString& name) const {
        QQuickItem* found = support::findItem(driver.window().contentItem(), name);
        return found != nullptr && found->isVisible();
    }
    // The Alarms window, on the page of `tab`. The toolbar's opener belongs to the panels; the window
    // listens for the name that opener sends.
    void openAlarms(int tab) {
        driver.application().runScope().get<platform::NavigationChannel>().send(QStringLiteral("ShowAlarms"));
        driver.stepFrames(30);
        ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsTab%1").arg(tab)));
    }
    // Taps a limit, turns the knob (A and D) until the edited value reaches `value`, and taps the limit
    // again to apply.
    void setLimit(const QString& control, bool upper, Type type, float value) {
        const QString limit = control + (upper ? QStringLiteral("Upper") : QStringLiteral("Lower"));
        ASSERT_TRUE(driver.tap(limit));
        for (int taps = 0; taps < 400; ++taps) {
            const float edited = connector->GetVentilatorParameterTemporaryValue(type);
            if (std::abs(edited - value) < 0.01F) {
                break;
            }
            driver.pressKey(edited > value ? Qt::Key_A : Qt::Key_D);
        }
        ASSERT_NEAR(connector->GetVentilatorParameterTemporaryValue(type), value, 0.01F);
        ASSERT_TRUE(driver.tap(limit));
    }
    // Limits that the first scenario's patient falls below: a low minute-volume alarm once ventilating.
    void setMinuteVolumeAlarm() {
        setLimit(QStringLiteral("ExpMinVol"), true, Type::ExpMinVol_high, 30.0F);
        setLimit(QStringLiteral("ExpMinVol"), false, Type::ExpMinVol_low, 20.0F);
    }
    void startVentilation(bool fourTimes) {
        ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
        if (fourTimes) {
            ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale4x")));
        }
    }
    void chooseGerman() {
        auto& model = driver.application().runScope().get<pneumora::DIManager>().LocalizationAppModel();
        model.CurrentLocaleIndex().SetValue(model.GetLocaleInfoIndex(QStringLiteral("de")),
                                            pneumora::LocaleChangeContext::Normal);
        driver.stepSeconds(1.0);
    }

    support::AppDriver driver;
    pneumora::mdlSimulatorManager* facade = nullptr;
    pneumora::mdlSimulatorConnector* connector = nullptr;
    pneumora::mdlAlarmManager* alarms = nullptr;
    pneumora::mdlAlarmSoundManager* tones = nullptr;
};

// The first opening of the Alarms window shows every limit as it is set, on each page.
TEST_F(AlarmsJourney, TheFirstOpeningShowsTheLimitsAsSet) {
    const auto shows = [this](const QString& button, Type type) {
        QQuickItem* item = support::findItem(driver.window().contentItem(), button);
        QObject* logic = item != nullptr ? item->property("logic").value<QObject*>() : nullptr;
        ASSERT_NE(logic, nullptr) << button.toStdString();
        EXPECT_FLOAT_EQ(logic->property("currentValue").toFloat(), setting(type)) << button.toStdString();
    };
    openAlarms(0);
    shows(QStringLiteral("PressureLower"), Type::Pressure_low);
    shows(QStringLiteral("ExpMinVolUpper"), Type::ExpMinVol_high);
    shows(QStringLiteral("ExpMinVolLower"), Type::ExpMinVol_low);
    shows(QStringLiteral("fTotalUpper"), Type::fTotal_high);
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsTab1")));
    driver.stepFrames(3);
    shows(QStringLiteral("VtUpper"), Type::Vt_high);
}

// An upper pressure limit below the peak: the edited limit is what the curve's limit line reads, the
// applied one starts the high-pressure alarm on the bar in the high colour; a second alarm takes turns
// with it every 5 s; once both end the "i" icon and the buffer keep them until Reset.
TEST_F(AlarmsJourney, PressureLimitBelowThePeakRaisesTheAlarmOnTheBar) {
    // In the adaptive start mode the pressure limitation follows 10 below the upper limit and keeps the
    // peak under it; a volume-controlled breath is cycled on the limit and raises the alarm. The Modes
    // window belongs to the panels: the mode is chosen through the connector, as that window does.
    connector->selectMode(QStringLiteral("CMV"));
    driver.stepFrames(2);
    startVentilation(true);
    // Breaths cycled on the pressure limit deliver less volume; the low tidal-volume alarm that this rightly
    // raises is switched off, so that the bar and the buffer hold the two alarms set here.
    connector->setParameter(QStringLiteral("Vt_low"), facade->GetVentilatorParameterMinValue(Type::Vt_low));
    driver.stepSeconds(8.0);
    ASSERT_TRUE(
        stepUntil([&] { return facade->GetModelOutput(mdl_outNum_full_set::MDL_O_PMAX) > 5.0F; }, 20.0));
    EXPECT_FALSE(shown(QStringLiteral("AlarmTopBar")));
    const float peak = facade->GetModelOutput(mdl_outNum_full_set::MDL_O_PMAX);

    openAlarms(0);
    driver.saveScreenshot(QStringLiteral("alarms-limits1"));
    const float limit = std::floor(peak) - 3.0F;
    ASSERT_TRUE(driver.tap(QStringLiteral("PressureUpper")));
    driver.pressKey(Qt::Key_A);
    // While editing, the edited value is what the limit line reads; the setting is untouched.
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterTemporaryValue(Type::Pressure_high),
                    setting(Type::Pressure_high) - 1.0F);
    EXPECT_EQ(connector->CircleButtonEditVentilatorParameterType, Type::Pressure_high);
    driver.saveScreenshot(QStringLiteral("alarms-limit-editing"));
    ASSERT_TRUE(driver.tap(QStringLiteral("PressureUpper"))); // apply
    setLimit(QStringLiteral("Pressure"), true, Type::Pressure_high, limit);
    EXPECT_FLOAT_EQ(setting(Type::Pressure_high), limit);

    ASSERT_TRUE(stepUntil([&] { return shown(QStringLiteral("AlarmTopBar")); }, 20.0));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBarText")), connector->GetTranslatedText(894));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBarText")), QStringLiteral("High pressure"));
    auto* bar = driver.item(QStringLiteral("AlarmTopBar"));
    EXPECT_EQ(bar->property("color").value<QColor>(), QColor(QStringLiteral("#E5484D")));
    // The peak pressure's tile lights up in the high colour.
    driver.stepFrames(2);
    QQuickItem* peakTile =
        support::shownItem(driver.window().contentItem(), QStringLiteral("Monitor_MDL_O_PMAX"));
    ASSERT_NE(peakTile, nullptr);
    QQuickItem* frame = support::findItem(peakTile, QStringLiteral("Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor(QStringLiteral("#E5484D")));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmSummaryText")), QStringLiteral("!!! 1"));
    EXPECT_TRUE(alarms->HasAlarmColor(mdl_outNum_full_set::MDL_O_PMAX));
    EXPECT_EQ(alarms->GetAlarmTextColor(mdl_outNum_full_set::MDL_O_PMAX), QColor(QStringLiteral("#E5484D")));
    driver.saveScreenshot(QStringLiteral("alarms-bar-high-pressure"));

    // A second alarm of the same priority: a lower minute-volume limit above what the patient gets.
    setMinuteVolumeAlarm();
    ASSERT_TRUE(stepUntil([&] { return alarms->activeCount() == 2; }, 20.0));
    // Each shows for 5 s, in turn: over 21 s, runs of 5 s (ten half seconds) between the switches.
    QStringList seen;
    for (int i = 0; i < 42; ++i) {
        seen.append(driver.text(QStringLiteral("AlarmBarText")));
        driver.stepSeconds(0.5);
    }
    std::vector<int> runs{1};
    for (qsizetype i = 1; i < seen.size(); ++i) {
        if (seen[i] == seen[i - 1]) {
            ++runs.back();
        } else {
            runs.push_back(1);
        }
    }
    ASSERT_GE(runs.size(), 4U) << seen.join(QLatin1Char('|')).toStdString();
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        EXPECT_NEAR(runs[i], 10, 1) << seen.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(seen.contains(connector->GetTranslatedText(910)));
    EXPECT_TRUE(seen.contains(QStringLiteral("High pressure")));
    driver.saveScreenshot(QStringLiteral("alarms-bar-two-alarms"));

    // A medium alarm among the two high ones: while the rotation shows it, the bar still says that three
    // alarms are active and that the highest of them is of high priority.
    setLimit(QStringLiteral("fTotal"), false, Type::fTotal_low, 20.0F);
    ASSERT_TRUE(stepUntil([&] { return alarms->activeCount() == 3; }, 20.0));
    ASSERT_TRUE(stepUntil(
        [&] { return driver.text(QStringLiteral("AlarmBarText")) == connector->GetTranslatedText(909); },
        16.0));
    EXPECT_EQ(bar->property("color").value<QColor>(), QColor(QStringLiteral("#F2C230")));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmSummaryText")), QStringLiteral("!!! 3"));
    EXPECT_EQ(driver.item(QStringLiteral("AlarmSummary"))->property("color").value<QColor>(),
              QColor(QStringLiteral("#E5484D")));
    driver.saveScreenshot(QStringLiteral("alarms-bar-medium-among-high"));
    setLimit(QStringLiteral("fTotal"), false, Type::fTotal_low, 6.0F);
    ASSERT_TRUE(stepUntil([&] { return alarms->activeCount() == 2; }, 20.0));

    // Both end: the bar hides, the "i" icon shows, the buffer lists them with their time.
    setLimit(QStringLiteral("ExpMinVol"), false, Type::ExpMinVol_low, 1.0F);
    setLimit(QStringLiteral("Pressure"), true, Type::Pressure_high, std::ceil(peak) + 20.0F);
    ASSERT_TRUE(stepUntil([&] { return !shown(QStringLiteral("AlarmTopBar")); }, 30.0));
    EXPECT_TRUE(shown(QStringLiteral("AlarmInfoIcon")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsTab3")));
    EXPECT_TRUE(shown(QStringLiteral("AlarmBufferEntry1")));
    const QString time = driver.text(QStringLiteral("AlarmBufferEntry0Time"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(time).hasMatch())
        << time.toStdString();
    driver.saveScreenshot(QStringLiteral("alarms-buffer-ended"));

    // Newest first: the rate alarm, the minute-volume alarm, then the pressure alarm. An entry opens its
    // help; Reset empties the buffer and hides the icon.
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBufferEntry0Text")), connector->GetTranslatedText(909));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBufferEntry1Text")), connector->GetTranslatedText(910));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBufferEntry2Text")), connector->GetTranslatedText(894));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmBufferEntry2")));
    EXPECT_TRUE(shown(QStringLiteral("AlarmWarningPanel")));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmWarningText")), QStringLiteral("High pressure"));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmWarningHelpText")), connector->GetTranslatedText(1603));
    driver.saveScreenshot(QStringLiteral("alarms-warning-help"));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmWarningClose")));
    EXPECT_FALSE(shown(QStringLiteral("AlarmWarningPanel")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmBufferReset")));
    EXPECT_FALSE(shown(QStringLiteral("AlarmBufferEntry0")));
    EXPECT_FALSE(shown(QStringLiteral("AlarmInfoIcon")));
}

// The bar opens the buffer; an entry there opens the help of its alarm. An upper pressure limit of 40 in
// the adaptive mode sets its pressure limitation to 30.
TEST_F(AlarmsJourney, TheBarOpensTheBufferAndAnEntryItsHelp) {
    EXPECT_EQ(connector->ActiveVentMode, pneumora::VentModeID::KRL);
    openAlarms(0);
    setLimit(QStringLiteral("Pressure"), true, Type::Pressure_high, 40.0F);
    EXPECT_FLOAT_EQ(setting(Type::Pressure_high), 40.0F);
    EXPECT_FLOAT_EQ(setting(Type::Pkrllimit), 30.0F);
    // A lower minute-volume limit above what the patient gets.
    setMinuteVolumeAlarm();
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsCloseButton")));
    driver.stepSeconds(0.5); // the window fades out
    startVentilation(true);
    ASSERT_TRUE(stepUntil([&] { return shown(QStringLiteral("AlarmTopBar")); }, 40.0));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBarText")), connector->GetTranslatedText(910));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmBarButton")));
    driver.stepFrames(30);
    EXPECT_TRUE(shown(QStringLiteral("AlarmsBuffer")));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBufferEntry0Text")), connector->GetTranslatedText(910));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmBufferEntry0")));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmWarningText")), connector->GetTranslatedText(910));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmWarningHelpText")), connector->GetTranslatedText(1619));
    driver.saveScreenshot(QStringLiteral("alarms-buffer-active-help"));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmWarningClose")));

    // A new screen language rewrites the raised alarm on the bar and in the buffer, and the event log,
    // at once.
    const QString english = connector->GetTranslatedText(910);
    chooseGerman();
    ASSERT_NE(connector->GetTranslatedText(910), english);
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBarText")), connector->GetTranslatedText(910));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBufferEntry0Text")), connector->GetTranslatedText(910));
    driver.application().runScope().get<platform::NavigationChannel>().send(QStringLiteral("ShowEvents"));
    driver.stepFrames(30);
    QStringList logTexts;
    for (int row = 0; shown(QStringLiteral("EventLogEntryText%1").arg(row)); ++row) {
        logTexts.append(driver.text(QStringLiteral("EventLogEntryText%1").arg(row)));
    }
    EXPECT_TRUE(logTexts.contains(QStringLiteral("Modus --- -> KRL"))) << logTexts.join(u'|').toStdString();
    driver.saveScreenshot(QStringLiteral("alarms-events-after-language-de"));
    ASSERT_TRUE(driver.tap(QStringLiteral("EventsCloseButton")));
    driver.stepSeconds(0.5);

    // Standby ends the alarm without a stop: the bar hides, the tone is no longer wanted, the tile loses
    // its alarm colour and the buffer keeps the alarm as ended.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonStop")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    driver.stepFrames(3);
    EXPECT_FALSE(facade->running());
    EXPECT_FALSE(shown(QStringLiteral("AlarmTopBar")));
    EXPECT_FALSE(tones->playSoundWanted());
    QQuickItem* tile =
        support::shownItem(driver.window().contentItem(), QStringLiteral("Monitor_MDL_O_V_EXP_MIN"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(support::findItem(tile, QStringLiteral("Frame"))
                  ->property("border")
                  .value<QObject*>()
                  ->property("color")
                  .value<QColor>(),
              QColor(Qt::transparent));
    EXPECT_TRUE(shown(QStringLiteral("AlarmInfoIcon")));
    EXPECT_EQ(driver.text(QStringLiteral("AlarmBufferEntry0Text")), connector->GetTranslatedText(910));
    driver.saveScreenshot(QStringLiteral("alarms-standby"));
}

// At 4x the tone waits for the start-up silence (120 s of ventilation, 30 s of real time); M silences it
// for 2:00 of simulated time and it sounds again about 30 s later.
TEST_F(AlarmsJourney, TheToneWaitsForTheStartUpSilenceAndTheSilenceKey) {
    openAlarms(0);
    setMinuteVolumeAlarm();
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsCloseButton")));
    driver.stepSeconds(0.5); // the window fades out
    startVentilation(true);
    const double started = driver.application().runScope().get<platform::FrameLoop>().time();
    auto now = [&] { return driver.application().runScope().get<platform::FrameLoop>().time() - started; };
    ASSERT_TRUE(stepUntil([&] { return tones->tonesPlayed() > 0; }, 45.0));
    EXPECT_NEAR(now(), 30.0, 2.0);

    driver.pressKey(Qt::Key_M);
    EXPECT_TRUE(tones->muted());
    EXPECT_TRUE(driver.text(QStringLiteral("AlarmSilenceText")).endsWith(QStringLiteral(" 2:00")))
        << driver.text(QStringLiteral("AlarmSilenceText")).toStdString();
    driver.saveScreenshot(QStringLiteral("alarms-silenced"));
    const int played = tones->tonesPlayed();
    const double silenced = now();
    ASSERT_TRUE(stepUntil([&] { return tones->tonesPlayed() > played; }, 45.0));
    EXPECT_NEAR(now() - silenced, 30.0, 6.0);
    EXPECT_FALSE(tones->muted());
}

// The windows in German: texts from the screen's German table, nothing clipped.
TEST_F(AlarmsJourney, ShowsTheAlarmWindowsInGerman) {
    chooseGerman();
    openAlarms(0);
    EXPECT_EQ(driver.text(QStringLiteral("AlarmsTab3")), QStringLiteral("Speicher"));
    // The store's overlay panels show the panel through its view's own object: the window.
    EXPECT_NE(driver.item(QStringLiteral("AlarmsWindow"))
                  ->findChild<QObject*>(QStringLiteral("AlarmsView"), Qt::FindDirectChildrenOnly),
              nullptr);
    driver.saveScreenshot(QStringLiteral("alarms-limits1-de"));
    for (int tab = 1; tab <= 3; ++tab) {
        ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsTab%1").arg(tab)));
        driver.saveScreenshot(QStringLiteral("alarms-tab%1-de").arg(tab));
    }
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsCloseButton")));
    driver.stepSeconds(0.5); // the window fades out
    driver.application().runScope().get<platform::NavigationChannel>().send(QStringLiteral("ShowEvents"));
    driver.stepFrames(30);
    driver.saveScreenshot(QStringLiteral("events-de"));
}

} // namespace
