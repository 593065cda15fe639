#include "AppDriver.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlAlarmSoundManager.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>

// A first whole lesson, taken by taps and keys as a trainee takes it: a patient with moderate ARDS whose
// oxygenation is too low at the ventilator's start settings, the alarm and its silence, more PEEP and oxygen,
// blood gases before and after, volume control with an inspiratory hold for the plateau, a pressure-volume
// maneuver, a higher airway resistance, an active patient in the spontaneous mode and back to standby.
// Its screenshots are the pictures of the user guide (tools/update-user-guide-pictures.sh).

namespace {

using support::findItem;

using pneumora::VentModeID;
using Type = pneumora::mdlVentilatorParameterType;

constexpr int spO2Limit = 90; // %, the device's default lower SpO2 alarm limit

class LessonJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil([&] { return shown("ButtonStart") && !shown("LoadingPanel"); }, 20.0));
        facade = pneumora::mdlSimulatorManager::Instance();
        connector = pneumora::mdlSimulatorConnector::Instance();
        ASSERT_NE(facade, nullptr);
        ASSERT_NE(connector, nullptr);
    }

    bool stepUntil(const std::function<bool()>& condition, double seconds) {
        return support::stepUntil(driver, condition, seconds);
    }
    bool shown(const char* name) const {
        return support::shownItem(driver.window().contentItem(), QString::fromLatin1(name)) != nullptr;
    }
    bool tap(const char* name) { return driver.tap(QString::fromLatin1(name)); }
    QString text(const char* name) const { return driver.text(QString::fromLatin1(name)); }
    // A side-menu entry; the menu opens first when it is collapsed.
    bool tapInMenu(const char* name) {
        if (!shown(name)) {
            if (!tap("ButtonToggleMenu")) {
                return false;
            }
            driver.stepSeconds(0.5);
        }
        const bool tapped = tap(name);
        driver.stepSeconds(0.6);
        return tapped;
    }
    void collapseMenu() {
        if (shown("ButtonPatient")) {
            ASSERT_TRUE(tap("ButtonToggleMenu"));
            driver.stepSeconds(0.5);
        }
    }
    bool popupUp() const {
        return shown("PopupPanel") && driver.item(QStringLiteral("PopupPanel"))->opacity() > 0.5;
    }
    // Waits for the popup of that title and confirms it.
    void confirmPopup(const QString& title) {
        ASSERT_TRUE(stepUntil([&] { return popupUp(); }, 3.0));
        EXPECT_EQ(text("Title"), title);
        ASSERT_TRUE(tap("ButtonOk"));
        driver.stepSeconds(0.5);
    }
    // The value a monitored-value tile shows, as on the screen.
    QString tileValue(const char* output) const {
        QQuickItem* tile = support::shownItem(driver.window().contentItem(),
                                              QStringLiteral("Monitor_") + QLatin1String(output));
        QQuickItem* value = tile != nullptr ? findItem(tile, QStringLiteral("Value")) : nullptr;
        return value != nullptr ? value->property("text").toString() : QString();
    }
    // The value a circle button shows.
    QString buttonValue(const char* name) const {
        QQuickItem* value = findItem(driver.item(QString::fromLatin1(name)), QStringLiteral("Value"));
        return value != nullptr ? value->property("text").toString() : QString();
    }
    // Opens a circle button, turns the knob (D up, A down) until the edited value reaches `value` and
    // applies it with Return.
    void setSetting(const char* button, Type type, float value) {
        ASSERT_TRUE(tap(button));
        for (int turns = 0; turns < 200; ++turns) {
            const float edited = buttonValue(button).toFloat();
            if (edited == value) {
                break;
            }
            driver.pressKey(edited < value ? Qt::Key_D : Qt::Key_A);
            driver.stepFrames(3);
        }
        ASSERT_FLOAT_EQ(buttonValue(button).toFloat(), value);
        driver.pressKey(Qt::Key_Return);
        driver.stepFrames(3);
        EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(type), value);
    }
    // Modes, the mode, Confirm, and the new mode's controls confirmed as they stand.
    void chooseMode(const char* mode) {
        ASSERT_TRUE(tap("ModesButton"));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(driver.tap(QStringLiteral("ModeButton") + QLatin1String(mode)));
        driver.stepSeconds(0.5);
        // Volume control is explained once in a run.
        if (popupUp()) {
            ASSERT_TRUE(tap("ButtonOk"));
            driver.stepSeconds(0.5);
        }
        ASSERT_TRUE(tap("ModesConfirmButton"));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(shown("VirtualWindow"));
        ASSERT_TRUE(tap("VirtualConfirmButton"));
        driver.stepSeconds(0.5);
    }
    // Takes a blood gas from the side menu and returns the newest PaO2 in the list.
    float analyseBloodGas(const char* picture) {
        EXPECT_TRUE(tapInMenu("ButtonBloodGas"));
        EXPECT_TRUE(shown("BGAPanel"));
        EXPECT_TRUE(tap("ButtonBGAAnalyze"));
        driver.stepFrames(3);
        float paO2 = -1.0F;
        int newest = -1;
        QList<QQuickItem*> rows;
        collectRows(driver.item(QStringLiteral("ListViewBGA")), rows);
        for (QQuickItem* row : rows) {
            const int index = row->property("index").toInt();
            if (newest < 0 || index < newest) {
                newest = index;
                paO2 = findItem(row, QStringLiteral("LabelPaO2Value"))->property("text").toFloat();
            }
        }
        screenshot(picture);
        EXPECT_TRUE(tap("ButtonBGAClose"));
        driver.stepSeconds(0.5);
        collapseMenu();
        return paO2;
    }
    static void collectRows(QQuickItem* root, QList<QQuickItem*>& rows) {
        if (root->objectName() == QStringLiteral("BGAEntry") && root->isVisible()) {
            rows.append(root);
        }
        for (QQuickItem* child : root->childItems()) {
            collectRows(child, rows);
        }
    }
    void screenshot(const char* name) {
        driver.saveScreenshot(QStringLiteral("lesson-") + QLatin1String(name));
    }

    support::AppDriver driver;
    pneumora::mdlSimulatorManager* facade = nullptr;
    pneumora::mdlSimulatorConnector* connector = nullptr;
    pneumora::mdlAlarmSoundManager* tones = nullptr;
};

TEST_F(LessonJourney, AFirstLessonFromThePatientPanelToStandby) {
    // The patient: moderate ARDS, a man of 180 cm.
    ASSERT_TRUE(tap("DropdownCondition"));
    driver.stepFrames(2);
    ASSERT_TRUE(stepUntil([&] { return shown("pneumora-dropdown-choice-1"); }, 5.0));
    ASSERT_TRUE(tap("pneumora-dropdown-choice-1"));
    confirmPopup(QStringLiteral("ARDS scenario"));
    EXPECT_EQ(driver.item(QStringLiteral("DropdownCondition"))->property("value").toString(),
              QStringLiteral("ARDS moderate"));
    for (int press = 0; press < 6; ++press) {
        ASSERT_TRUE(tap("ButtonHeightPlus"));
    }
    EXPECT_EQ(text("LabelHeightValue"), QStringLiteral("180"));
    EXPECT_EQ(text("LabelIBWValue"), QStringLiteral("75"));
    screenshot("01-patient");

    // Start: the camera flies to the device and its screen shows flat, in standby.
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    EXPECT_TRUE(shown("StandbyView"));
    EXPECT_FALSE(facade->running());
    // The tone manager belongs to the screen's scene.
    tones = pneumora::mdlAlarmSoundManager::Instance();
    ASSERT_NE(tones, nullptr);
    screenshot("02-standby");

    // Ventilation starts from the standby view; the side menu's 4x keeps the lesson short.
    ASSERT_TRUE(tap("StandbyStartButton"));
    ASSERT_TRUE(tapInMenu("ButtonTimeScale4x"));
    collapseMenu();
    ASSERT_TRUE(stepUntil([&] { return tileValue("MDL_O_PMAX") != QStringLiteral("---"); }, 10.0));
    EXPECT_TRUE(facade->running());
    EXPECT_FALSE(shown("StandbyView"));
    // The lesson keeps the start settings: mode KRL, Oxygen 40 %, PEEP 5.
    EXPECT_EQ(connector->ActiveVentMode, VentModeID::KRL);
    EXPECT_EQ(buttonValue("OxygenButton"), QStringLiteral("40"));
    EXPECT_EQ(buttonValue("PEEPButton"), QStringLiteral("5"));
    screenshot("03-ventilating");

    // With them the oxygenation stays below the default lower SpO2 limit: the alarm shows on the bar
    // and, after the start-up silence, sounds.
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::SpO2_low), static_cast<float>(spO2Limit));
    ASSERT_TRUE(stepUntil(
        [&] {
            return tileValue("MDL_O_SPO2").toInt() < spO2Limit &&
                   text("AlarmBarText") == connector->GetTranslatedText(919);
        },
        90.0));
    EXPECT_LT(tileValue("MDL_O_SPO2").toInt(), spO2Limit);
    EXPECT_EQ(text("AlarmBarText"), connector->GetTranslatedText(919));
    ASSERT_TRUE(stepUntil([&] { return tones->tonesPlayed() > 0; }, 45.0));
    screenshot("04-alarm");

    // M silences it for two minutes.
    driver.pressKey(Qt::Key_M);
    EXPECT_TRUE(tones->muted());
    EXPECT_TRUE(text("AlarmSilenceText").endsWith(QStringLiteral(" 2:00")))
        << text("AlarmSilenceText").toStdString();
    screenshot("05-silenced");

    // Moderate ARDS: a PaO2/FiO2 between 100 and 200 mmHg at PEEP 5.
    const float lowPaO2 = analyseBloodGas("06-blood-gas");
    EXPECT_GT(lowPaO2 / 0.4F, 100.0F);
    EXPECT_LT(lowPaO2 / 0.4F, 200.0F);

    // More PEEP and oxygen with the circle buttons and the knob keys.
    setSetting("PEEPButton", Type::PEEP, 12.0F);
    EXPECT_EQ(buttonValue("PEEPButton"), QStringLiteral("12"));
    setSetting("OxygenButton", Type::Oxygen, 80.0F);
    EXPECT_EQ(buttonValue("OxygenButton"), QStringLiteral("80"));
    screenshot("07-peep-and-oxygen");

    // The oxygenation recovers: the alarm ends and the next blood gas is better.
    ASSERT_TRUE(stepUntil([&] { return !shown("AlarmTopBar"); }, 60.0));
    EXPECT_GE(tileValue("MDL_O_SPO2").toInt(), spO2Limit);
    driver.stepSeconds(15.0);
    EXPECT_GT(analyseBloodGas("08-blood-gas-better"), lowPaO2 + 10.0F);

    // Volume control through Modes, whose monitored values show the plateau pressure.
    chooseMode("CMV");
    ASSERT_TRUE(stepUntil([&] { return connector->ActiveVentMode == VentModeID::CMV; }, 10.0));
    EXPECT_EQ(text("ModeNameText"), connector->activeModeName());
    driver.stepSeconds(10.0);
    screenshot("09-volume-control");

    // An inspiratory hold from Tools: the pressure settles on the plateau, between PEEP and peak.
    ASSERT_TRUE(tap("ToolsButton"));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(tap("InspirationHoldButton"));
    ASSERT_TRUE(stepUntil([&] { return shown("HoldProgress"); }, 8.0));
    screenshot("10-hold");
    ASSERT_TRUE(stepUntil([&] { return !shown("ToolsWindow"); }, 15.0));
    // The plateau is measured on the held breath, and shown once that breath has ended.
    ASSERT_TRUE(stepUntil([&] { return tileValue("MDL_O_P_PLAT") != QStringLiteral("---"); }, 10.0));
    const float plateau = tileValue("MDL_O_P_PLAT").toFloat();
    EXPECT_GT(plateau, 12.0F);
    EXPECT_LE(plateau, tileValue("MDL_O_PMAX").toFloat());
    screenshot("11-plateau");
    // The hold leaves the curves frozen for reading; Freeze lets them run again.
    QObject* curves =
        driver.item(QStringLiteral("CurveArea"))->findChild<QObject*>(QStringLiteral("CurveManager"));
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(curves->property("frozen").toBool());
    ASSERT_TRUE(tap("FreezeButton"));
    driver.stepFrames(3);
    EXPECT_FALSE(curves->property("frozen").toBool());

    // The pressure-volume maneuver from Tools records a run.
    ASSERT_TRUE(tap("ToolsButton"));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(tap("ToolsSpirexTab"));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(shown("ToolsLargeWindow"));
    driver.warnings().expect(QStringLiteral("SpirexStartManeuver"));
    driver.warnings().expect(QStringLiteral("SpirexStopManeuver"));
    ASSERT_TRUE(tap("SpirexManeuverButton"));
    ASSERT_TRUE(stepUntil([&] { return text("SpirexRunNumber") == QStringLiteral("1/1"); }, 60.0));
    driver.stepFrames(3);
    EXPECT_NE(text("SpirexLipText"), QStringLiteral("---"));
    screenshot("12-spirex");
    ASSERT_TRUE(tap("ToolsLargeCloseButton"));
    driver.stepSeconds(0.5);

    // A higher airway resistance from the patient panel: changed in steps, then the peak rises.
    driver.stepSeconds(10.0);
    const int peakBefore = tileValue("MDL_O_PMAX").toInt();
    ASSERT_TRUE(tapInMenu("ButtonPatient"));
    for (int press = 0; press < 8; ++press) {
        ASSERT_TRUE(tap("ButtonResistancePlus"));
    }
    QQuickItem* resistance = findItem(driver.item(QStringLiteral("PatientItemResistance")), "Blocker");
    ASSERT_NE(resistance, nullptr);
    ASSERT_TRUE(stepUntil([&] { return resistance->isVisible(); }, 3.0));
    EXPECT_EQ(findItem(resistance, QStringLiteral("LabelBlocker"))->property("text").toString(),
              QStringLiteral("Updating"));
    screenshot("13-resistance");
    ASSERT_TRUE(stepUntil([&] { return !resistance->isVisible(); }, 20.0));
    ASSERT_TRUE(tap("ButtonCancel"));
    driver.stepSeconds(0.6);
    collapseMenu();
    EXPECT_TRUE(stepUntil([&] { return tileValue("MDL_O_PMAX").toInt() >= peakBefore + 3; }, 20.0))
        << peakBefore << " -> " << tileValue("MDL_O_PMAX").toStdString();
    screenshot("14-higher-peak");

    // An active patient: explained once, then the drive comes up over a countdown.
    ASSERT_TRUE(tapInMenu("ButtonPatient"));
    ASSERT_TRUE(tap("ButtonPatientActive"));
    confirmPopup(QStringLiteral("Active patient"));
    QQuickItem* activity = findItem(driver.item(QStringLiteral("PatientItemActivity")), "Blocker");
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->isVisible());
    screenshot("15-activity");
    ASSERT_TRUE(stepUntil([&] { return !activity->isVisible(); }, 30.0));
    ASSERT_TRUE(tap("ButtonCancel"));
    driver.stepSeconds(0.6);
    collapseMenu();

    // The spontaneous mode, now offered, lets the patient breathe on its own.
    int spontaneous = 0;
    facade->OnSimulatorEvent()->subscribe(
        [&](pneumora::mdlSimulatorEventType event) {
            spontaneous += event == pneumora::mdlSimulatorEventType::SpontBreath ? 1 : 0;
        },
        facade);
    chooseMode("SPONT");
    ASSERT_TRUE(stepUntil([&] { return connector->ActiveVentMode == VentModeID::SPONT; }, 10.0));
    EXPECT_TRUE(stepUntil([&] { return spontaneous >= 3; }, 40.0));
    EXPECT_EQ(text("ModeNameText"), connector->activeModeName());
    screenshot("16-spontaneous");

    // Standby by the S key, after the confirmation.
    driver.pressKey(Qt::Key_S);
    driver.stepSeconds(0.5);
    ASSERT_TRUE(shown("StandbyConfirmButton"));
    screenshot("17-standby-confirmation");
    ASSERT_TRUE(tap("StandbyConfirmButton"));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(facade->running());
    EXPECT_TRUE(shown("StandbyView"));
    screenshot("18-standby");
}

} // namespace
