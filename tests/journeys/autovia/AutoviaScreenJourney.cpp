#include "AppDriver.h"
#include "Application.h"
#include "AutoviaView.h"
#include "MainStore.h"
#include "ManualSBTButtons.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlUILayoutManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// The closed-loop mode's main screen as a trainee meets it: the mode running with its three pages and
// counter, the closed-loop layout, the readings, and the layout given back when the mode is left.

namespace {

using pneumora::mdlSimulatorManager;
using pneumora::VentModeID;
using support::findItem;
using support::stepUntil;
using T = pneumora::mdlVentilatorParameterType;

class AutoviaScreenJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
            driver.warnings().tolerate(QString::fromLatin1(warning));
        }
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
    }

    bool shown(const char* name) const {
        QQuickItem* item = findItem(driver.window().contentItem(), QString::fromLatin1(name));
        return item != nullptr && item->isVisible();
    }
    QString text(const char* name) const { return driver.text(QString::fromLatin1(name)); }

    pneumora::AutoviaView* view() {
        return driver.application().scenes().find<pneumora::AutoviaView>(platform::Inactive::Include);
    }

    void enterClosedLoop() {
        ASSERT_TRUE(support::enterClosedLoop(driver));
        ASSERT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), VentModeID::AKRL);
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
};

TEST_F(AutoviaScreenJourney, RunningTheModeShowsItsLayoutPagesAndReadings) {
    auto* layouts =
        driver.application().scenes().find<pneumora::mdlUILayoutManager>(platform::Inactive::Include);
    ASSERT_NE(layouts, nullptr);
    const int userLayout = layouts->activeLayout();
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    EXPECT_TRUE(shown("AutoviaControlsOverlay"));
    EXPECT_FALSE(shown("AutoviaVentilationOverlay"));
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(0.1);
    EXPECT_EQ(layouts->activeLayout(), userLayout) << "the layout waits 200 ms";
    driver.stepSeconds(0.3);
    EXPECT_EQ(layouts->activeLayout(), 2);
    EXPECT_TRUE(shown("AutoviaVentilationOverlay"));
    EXPECT_EQ(text("AutoviaCountText"), QStringLiteral("1/3"));
    EXPECT_TRUE(shown("LobrelStatusText")) << "weaning on: the status panel takes the second slot";
    driver.stepSeconds(30.0);
    driver.saveScreenshot(QStringLiteral("autovia-page1"));
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    EXPECT_EQ(text("AutoviaCountText"), QStringLiteral("2/3"));
    driver.saveScreenshot(QStringLiteral("autovia-page2"));
    ASSERT_TRUE(driver.tap(QStringLiteral("OxygenationOxygenFace")));
    driver.stepFrames(3);
    EXPECT_TRUE(shown("OxygenationFiO2Marker"));
    driver.saveScreenshot(QStringLiteral("autovia-page2-fio2"));
    ASSERT_TRUE(driver.tap(QStringLiteral("OxygenationPeepFace")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    EXPECT_EQ(text("AutoviaCountText"), QStringLiteral("3/3"));
    EXPECT_TRUE(shown("AutoviaPageTrials"));
}

// Standby and a new start in the closed-loop mode keep the user's layout to come back to; leaving the
// mode brings it back.
TEST_F(AutoviaScreenJourney, LeavingTheModeAfterAStandbyGivesBackTheUsersLayout) {
    auto* layouts =
        driver.application().scenes().find<pneumora::mdlUILayoutManager>(platform::Inactive::Include);
    ASSERT_NE(layouts, nullptr);
    const int userLayout = layouts->activeLayout();
    ASSERT_NE(userLayout, 2);
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(1.0);
    ASSERT_EQ(layouts->activeLayout(), 2);
    driver.pressKey(Qt::Key_S);
    driver.stepFrames(10);
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    driver.stepSeconds(1.0);
    EXPECT_FALSE(shown("AutoviaVentilationOverlay"));
    EXPECT_TRUE(shown("AutoviaControlsOverlay"));
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
    driver.stepSeconds(1.0);
    ASSERT_EQ(layouts->activeLayout(), 2);
    facade->SetVentilatorMode(VentModeID::PCMV, VentModeID::VOID);
    driver.stepSeconds(1.0);
    EXPECT_EQ(layouts->activeLayout(), userLayout);
    EXPECT_FALSE(shown("AutoviaControlsOverlay"));
    EXPECT_FALSE(shown("AutoviaVentilationOverlay"));
}

// A patient who does not breathe on its own gets no trial by hand: the greyed Start swallows the tap.
TEST_F(AutoviaScreenJourney, TheGreyedTrialButtonsSwallowTheirTaps) {
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(20.0);
    auto* buttons =
        driver.application().scenes().find<pneumora::ManualSBTButtons>(platform::Inactive::Include);
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->display(), 0);
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    ASSERT_TRUE(driver.tap(QStringLiteral("StartSBTButton")));
    driver.stepSeconds(1.0);
    EXPECT_EQ(facade->GetAKRLState(), 2);
    EXPECT_FALSE(shown("SBTStatusArea"));
    EXPECT_EQ(text("SBTIndexText"), QStringLiteral("1/1"));
    driver.saveScreenshot(QStringLiteral("autovia-page3"));
}

} // namespace
