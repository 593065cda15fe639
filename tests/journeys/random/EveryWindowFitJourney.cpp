#include "AppDriver.h"
#include "Injector.h"
#include "ScreenWindows.h"
#include "SettingsStore.h"
#include "SimulatorSteps.h"
#include "TextOverflow.h"

#include <QFont>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

// Every window of the application, in English and German, at the smallest window it supports and at the
// usual full-HD one: each is photographed, and no text on it may overflow its box (cut short, drawn wider
// than its own item, or sticking out of the item it sits in).

namespace {

using support::overflowingTexts;
using support::stepUntil;

struct Look {
    const char* language;
    QSize size;
};

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
}

class EveryWindowFitJourney : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
            driver.warnings().tolerate(QString::fromLatin1(warning));
        }
        // Both domains in the language of the look, as a trainee who chose it would find them at the start.
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        auto& settings = driver.application().runScope().get<platform::SettingsStore>();
        settings.setString(QStringLiteral("LanguageCode"), QString::fromLatin1(GetParam().language));
        settings.setString(QStringLiteral("VentilatorLanguageCode"),
                           QString::fromLatin1(GetParam().language));
        driver.stop();
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        resize(GetParam().size);
    }

    void resize(QSize size) {
        driver.window().resize(size);
        // The display server answers a resize in its own time: wait, in real time, for the new size.
        QQuickItem* content = driver.window().contentItem();
        for (int wait = 0; wait < 150 && content->size() != QSizeF(size); ++wait) {
            QTest::qWait(20);
            driver.stepFrames(1);
        }
        driver.stepFrames(2);
        ASSERT_EQ(content->size(), QSizeF(size)) << "the display did not grant the window size";
    }

    bool shown(const QString& name) const {
        QQuickItem* item = support::findItem(driver.window().contentItem(), name);
        return item != nullptr && support::shownItem(driver.window().contentItem(), name) != nullptr;
    }
    bool tap(const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(10);
        return tapped;
    }

    // The size a button's text is drawn at, against the size it asks for (0, 0 without a text).
    static std::pair<int, int> drawnAndAskedSize(QQuickItem* item) {
        if (item == nullptr) {
            return {0, 0};
        }
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            return {
                item->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt(),
                item->property("font").value<QFont>().pixelSize()};
        }
        for (QQuickItem* child : item->childItems()) {
            if (const auto sizes = drawnAndAskedSize(child); sizes.second > 0) {
                return sizes;
            }
        }
        return {0, 0};
    }

    // Photographs what shows now and notes every overflowing text that is not known.
    void look(const QString& what) {
        driver.stepSeconds(0.6); // fades have ended
        driver.saveScreenshot(QStringLiteral("fit-%1-%2-%3")
                                  .arg(QString::fromLatin1(GetParam().language))
                                  .arg(GetParam().size.width())
                                  .arg(what));
        for (const QString& text : overflowingTexts(driver.window().contentItem())) {
            const QString entry = what + QStringLiteral(": ") + text;
            if (!support::isKnownOverflow(entry) && !reported.contains(entry)) {
                reported.insert(entry);
                ADD_FAILURE() << "Overflowing text at " << GetParam().size.width() << " in "
                              << GetParam().language << ": \"" << entry.toStdString() << "\"";
            }
        }
    }

    support::AppDriver driver;
    QSet<QString> reported;
};

TEST_P(EveryWindowFitJourney, EveryWindowKeepsItsTextsInsideTheirBoxes) {
    // The room with the patient panel and an info bubble.
    ASSERT_TRUE(stepUntil(
        driver,
        [&] { return shown(QStringLiteral("ButtonStart")) && !shown(QStringLiteral("LoadingPanel")); },
        30.0));
    look(QStringLiteral("PatientPanel"));
    ASSERT_TRUE(tap(QStringLiteral("DropdownCondition")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shown(QStringLiteral("pneumora-dropdown-choice-0")); }, 5.0));
    look(QStringLiteral("ConditionList"));
    ASSERT_TRUE(tap(QStringLiteral("pneumora-dropdown-choice-0")));
    ASSERT_TRUE(tap(QStringLiteral("ButtonTooltipCondition")));
    look(QStringLiteral("PatientTooltip"));
    // A tap on the room beside the panel closes it.
    ASSERT_TRUE(driver.tapAt(QStringLiteral("PatientTooltipDismissArea"),
                             QPointF(GetParam().size.width() - 60.0, 60.0)));
    driver.stepSeconds(0.5);
    ASSERT_FALSE(shown(QStringLiteral("PatientTooltip")));

    // The device's screen in standby, with the side menu open, and the panels and popup of the menu.
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    look(QStringLiteral("Standby"));
    ASSERT_TRUE(tap(QStringLiteral("ButtonBloodGas")));
    look(QStringLiteral("BloodGasPanel"));
    ASSERT_TRUE(tap(QStringLiteral("ButtonPatient")));
    look(QStringLiteral("PatientPanelAgain"));
    ASSERT_TRUE(tap(QStringLiteral("ButtonCancel")));
    ASSERT_TRUE(tap(QStringLiteral("ButtonHome")));
    look(QStringLiteral("QuitPopup"));
    ASSERT_TRUE(tap(QStringLiteral("ButtonCancel")));
    driver.stepSeconds(0.5);

    // Ventilating, every window of the screen with each of its tabs.
    ASSERT_TRUE(support::startVentilation(driver));
    look(QStringLiteral("Ventilating"));
    ASSERT_TRUE(tap(QStringLiteral("ButtonPatient")));
    look(QStringLiteral("PatientPanelVentilating"));
    ASSERT_TRUE(tap(QStringLiteral("ButtonCancel")));
    ASSERT_TRUE(tap(QStringLiteral("ButtonToggleMenu")));
    for (const support::ScreenWindow& window : support::screenWindows()) {
        SCOPED_TRACE(window.name.toStdString());
        for (const QString& opener : window.opening) {
            ASSERT_TRUE(tap(opener)) << opener.toStdString();
        }
        ASSERT_TRUE(shown(window.name));
        look(window.name);
        for (const QString& tab : window.tabs) {
            if (shown(tab) && tap(tab)) {
                look(window.name + QLatin1Char('-') + tab);
            }
        }
        ASSERT_TRUE(tap(window.close));
        driver.stepSeconds(0.5);
    }

    // The closed loop: its set-up with weaning on (so every tab shows), its controls and alarms, then
    // running, its target form and controls.
    ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
    ASSERT_TRUE(tap(QStringLiteral("ModeButtonAKRL")));
    ASSERT_TRUE(tap(QStringLiteral("ModesConfirmButton")));
    for (const char* group : {"WizardPercentMinVol_ModeAuto", "WizardLobrelAuto"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(group))) << group;
    }
    look(QStringLiteral("AutoviaWizardAuto"));
    for (const char* tab : {"Lobrel", "Target", "More"}) {
        ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
        if (QLatin1String(tab) == QLatin1String("Lobrel")) {
            ASSERT_TRUE(tap(QStringLiteral("WizardAutomaticSbtToggle")));
        }
        look(QStringLiteral("AutoviaWizard") + QLatin1String(tab));
    }
    ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
    look(QStringLiteral("AutoviaControls"));
    for (const char* tab : {"AutoviaControlsMoreTab", "AutoviaControlsTrcTab", "AutoviaControlsPatientTab"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(tab)));
        look(QString::fromLatin1(tab));
    }
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsConfirmButton")));
    look(QStringLiteral("AutoviaAlarms"));
    for (const char* tab : {"AutoviaAlarmsTab1", "AutoviaAlarmsTab2", "AutoviaAlarmsTab3"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(tab)));
        look(QString::fromLatin1(tab));
    }
    ASSERT_TRUE(tap(QStringLiteral("AutoviaAlarmsConfirmButton")));
    driver.stepSeconds(1.0);
    look(QStringLiteral("AutoviaRunning"));
    // Four openers share the room of three; the longest word among them keeps the toolbar's size.
    const auto [drawn, asked] = drawnAndAskedSize(driver.item(QStringLiteral("ControlsButton")));
    EXPECT_EQ(drawn, asked) << "the Controls opener's text shrank";
    ASSERT_TRUE(tap(QStringLiteral("TargetButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaWizardWindow")));
    look(QStringLiteral("AutoviaTarget"));
    ASSERT_TRUE(tap(QStringLiteral("AutoviaWizardCloseButton")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaControlsWindow")));
    look(QStringLiteral("AutoviaControlsRunning"));
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsCloseButton")));
    // Then its main screen: the three pages and the second face of the oxygenation graph.
    driver.stepSeconds(1.0);
    look(QStringLiteral("AutoviaHorizons"));
    ASSERT_TRUE(tap(QStringLiteral("AutoviaNextButton")));
    look(QStringLiteral("AutoviaGraphs"));
    ASSERT_TRUE(tap(QStringLiteral("OxygenationOxygenFace")));
    look(QStringLiteral("AutoviaGraphsFiO2"));
    ASSERT_TRUE(tap(QStringLiteral("AutoviaNextButton")));
    look(QStringLiteral("AutoviaTrials"));
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryWindowFitJourney,
                         ::testing::Values(Look{"en", QSize(1280, 720)}, Look{"en", QSize(1920, 1080)},
                                           Look{"de", QSize(1280, 720)}, Look{"de", QSize(1920, 1080)}),
                         lookName);

} // namespace
