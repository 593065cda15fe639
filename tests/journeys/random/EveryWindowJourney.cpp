#include "AppDriver.h"
#include "ButtonContrast.h"
#include "PatientModel.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "ScreenWindows.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "TextOverflow.h"
#include "VentilatorModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

// Every window of the ventilator screen in every mode but the closed-loop one, opened as a trainee opens
// it: through the toolbar, a curve slot and the windows' own tabs. Each must show and close again without a
// warning and keep its texts inside their boxes; each is photographed once.

namespace {

using pneumora::mdlSimulatorManager;

using support::findItem;

using support::ScreenWindow;
using support::screenWindows;

// The texts of the shown items under `item`.
void shownTexts(const QQuickItem* item, QStringList& texts) {
    if (!item->isVisible()) {
        return;
    }
    if (item->inherits("QQuickText")) {
        texts.append(item->property("text").toString());
    }
    for (const QQuickItem* child : item->childItems()) {
        shownTexts(child, texts);
    }
}

class EveryWindowJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        // The breath engine warns at every apnea check of a patient who does not breathe; these are not
        // faults of the screen.
        for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
            driver.warnings().tolerate(QString::fromLatin1(warning));
        }
        ASSERT_TRUE(support::startVentilation(driver));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        // The side menu folds away from the toolbar.
        ASSERT_TRUE(tap(QStringLiteral("ButtonToggleMenu")));
        driver.stepSeconds(1.0);
    }

    bool shown(const QString& name) const {
        QQuickItem* item = findItem(driver.window().contentItem(), name);
        return item != nullptr && item->isVisible() && platform::SceneObject::isActiveInHierarchy(item);
    }
    bool tap(const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(10);
        return tapped;
    }
    void dismissPopup() {
        if (shown(QStringLiteral("PopupPanel"))) {
            ASSERT_TRUE(tap(QStringLiteral("ButtonOk")));
            driver.stepSeconds(0.5);
        }
    }
    // Chooses the mode on the mode selector and confirms it on the new-mode controls.
    void runMode(const QString& mode) {
        ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
        ASSERT_TRUE(tap(QStringLiteral("ModeButton") + mode));
        dismissPopup();
        ASSERT_TRUE(tap(QStringLiteral("ModesConfirmButton")));
        ASSERT_TRUE(shown(QStringLiteral("VirtualWindow")));
        ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
        ASSERT_EQ(QString::fromLatin1(pneumora::enumName(facade->ventilatorModel()->GetCurrentVentModeID())),
                  mode);
        ASSERT_FALSE(shown(QStringLiteral("VirtualWindow")));
    }

    // Fails on every overflowing text of what shows now that is not known (named by `where`).
    void expectTextsFit(const QString& where) {
        for (const QString& text : support::overflowingTexts(driver.window().contentItem())) {
            const QString entry = where + QStringLiteral(": ") + text;
            EXPECT_TRUE(support::isKnownOverflow(entry))
                << "Overflowing text: \"" << entry.toStdString() << "\"";
        }
    }

    // Opens and closes each window while `mode` runs, with each of its tabs; photographs those not yet
    // photographed.
    void openEachWindow(const QString& mode, const std::vector<ScreenWindow>& windows,
                        QSet<QString>& photographed) {
        for (const ScreenWindow& window : windows) {
            SCOPED_TRACE(window.name.toStdString());
            for (const QString& opener : window.opening) {
                ASSERT_TRUE(tap(opener)) << opener.toStdString();
            }
            ASSERT_TRUE(shown(window.name));
            for (const QString& tab : window.tabs) {
                if (!shown(tab)) {
                    continue; // the running mode has no such tab
                }
                ASSERT_TRUE(tap(tab)) << tab.toStdString();
                EXPECT_TRUE(shown(window.name)) << "after " << tab.toStdString();
                dismissPopup();
            }
            driver.stepSeconds(0.5); // the window has faded in
            expectTextsFit(mode + QLatin1Char(' ') + window.name);
            if (!photographed.contains(window.name)) {
                photographed.insert(window.name);
                const QString shot = driver.saveScreenshot(QStringLiteral("every-window-") + window.name +
                                                           QLatin1Char('-') + mode);
                // Every button text in every state it shows here reads at 4.5:1 or more.
                EXPECT_EQ(support::lowContrastButtonTexts(driver.window().contentItem(), QImage(shot)),
                          QStringList());
                // Units are written one way throughout: cmH2O and b/min.
                QStringList texts;
                shownTexts(driver.window().contentItem(), texts);
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.contains(QChar(0x2082)) || text.contains(QStringLiteral("1/min")))
                        << text.toStdString();
                }
            }
            ASSERT_TRUE(tap(window.close));
            driver.stepSeconds(0.5); // the window fades out
            EXPECT_FALSE(shown(window.name));
        }
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
};

TEST_F(EveryWindowJourney, EveryWindowOpensAndClosesInEveryMode) {
    const std::vector<ScreenWindow> windows = screenWindows();
    const QStringList modes = {"CMV", "PCMV",   "SIMV", "PSIMV", "SPONT",  "XJVCMV",   "XJVSIMV",
                               "KRL", "TWINLO", "APRV", "NIV",   "NIV_ST", "NCPAP_PS", "Cannora"};
    // Until the patient's activity can be switched on screen: the modes for an active patient get one.
    auto* patient = driver.application().scenes().find<pneumora::mdlPatientModel>();
    ASSERT_NE(patient, nullptr);
    QSet<QString> photographed;
    for (const QString& mode : modes) {
        SCOPED_TRACE(mode.toStdString());
        patient->IsActive = mode == QLatin1String("NIV") || mode == QLatin1String("Cannora");
        runMode(mode);
        driver.stepSeconds(0.5);
        expectTextsFit(mode + QStringLiteral(" Screen"));
        driver.saveScreenshot(QStringLiteral("every-window-screen-") + mode);
        ASSERT_NO_FATAL_FAILURE(openEachWindow(mode, windows, photographed));
    }
    EXPECT_EQ(photographed.size(), static_cast<qsizetype>(windows.size()));
}

// The closed-loop mode, entered through its set-up: the same windows, where its own controls and alarms
// windows stand for the ordinary ones and its weaning status opens the graphics window.
TEST_F(EveryWindowJourney, EveryWindowOpensAndClosesInTheClosedLoop) {
    ASSERT_TRUE(support::enterClosedLoop(driver));
    ASSERT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), pneumora::VentModeID::AKRL);
    driver.stepSeconds(1.0);
    std::vector<ScreenWindow> windows = screenWindows();
    for (ScreenWindow& window : windows) {
        if (window.name == QLatin1String("RealWindow")) {
            window = {"AutoviaControlsWindow",
                      {"ControlsButton"},
                      {"AutoviaControlsMoreTab", "AutoviaControlsApneaTab", "AutoviaControlsTrcTab",
                       "AutoviaControlsPatientTab"},
                      "AutoviaControlsCloseButton"};
        } else if (window.name == QLatin1String("AlarmsWindow")) {
            window = {"AutoviaAlarmsWindow",
                      {"AlarmsButton"},
                      {"AutoviaAlarmsTab0", "AutoviaAlarmsTab1", "AutoviaAlarmsTab2", "AutoviaAlarmsTab3"},
                      "AutoviaAlarmsCloseButton"};
        } else if (window.name == QLatin1String("GraphicsWindow")) {
            window.opening = {"Layout3Slot2Graphic"};
        }
    }
    const QString mode = QStringLiteral("AKRL");
    expectTextsFit(mode + QStringLiteral(" Screen"));
    driver.saveScreenshot(QStringLiteral("every-window-screen-") + mode);
    QSet<QString> photographed;
    ASSERT_NO_FATAL_FAILURE(openEachWindow(mode, windows, photographed));
    EXPECT_EQ(photographed.size(), static_cast<qsizetype>(windows.size()));
    EXPECT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), pneumora::VentModeID::AKRL);
}

} // namespace
