/*
 * Drives the whole application from the outside, with taps, key presses and stepped time, and
 * checks what the closed-loop screen shows against the ventilator model and the device's own
 * tiles. Each test starts the application through the fixture, enters the closed-loop mode, starts
 * ventilation and steps time before it looks at the screen. Items are found by object name, so the
 * names in the strings tie these tests to the screen's item tree. Frames or seconds are stepped
 * after an action wherever the next check depends on the screen having caught up. State is read in
 * two ways: as displayed text and visibility, and directly from objects found in the scene tree.
 */
#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "Application.h"
#include "AutoviaView.h"
#include "CO2EliminationGraph.h"
#include "EventManager.h"
#include "Injector.h"
#include "MainStore.h"
#include "ManualSBTButtons.h"
#include "OxygenationGraph.h"
#include "SceneManager.h"
#include "SceneMessages.h"
#include "SceneTree.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlCircleButton.h"
#include "mdlCurveDisplay.h"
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

// GoogleTest builds a new fixture for each test, so each one has its own driver and application
// and no layout or setting carries over from the test before.
class AutoviaScreenJourney : public ::testing::Test {
protected:
    // The order matters: the application has to run before the screen can be entered, and the
    // simulator's instance is fetched only once the screen is up. A fatal failure here makes
    // GoogleTest skip the test body, so the tests can use facade without a null check.
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        // Put on the tolerated list before the ventilator screen opens, so that messages logged
        // while it comes up are covered too.
        for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
            driver.warnings().tolerate(QString::fromLatin1(warning));
        }
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
    }

    // False for a hidden item and also for one that is not in the tree, so
    // EXPECT_FALSE(shown(...)) holds in both cases. QQuickItem::isVisible() also gives false when
    // a parent is hidden, so hiding a panel hides what is inside it for this check.
    bool shown(const char* name) const {
        QQuickItem* item = findItem(driver.window().contentItem(), QString::fromLatin1(name));
        return item != nullptr && item->isVisible();
    }
    QString text(const char* name) const { return driver.text(QString::fromLatin1(name)); }

    // Searches the scenes anew on each call, so no pointer is kept across a scene change. Inactive
    // objects are included, and the result can be null, which a caller has to check before using
    // it.
    pneumora::AutoviaView* view() {
        return driver.application().scenes().find<pneumora::AutoviaView>(platform::Inactive::Include);
    }

    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, so
    // a caller that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE.
    void enterClosedLoop() {
        ASSERT_TRUE(support::enterClosedLoop(driver));
        ASSERT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), VentModeID::AKRL);
    }

    support::AppDriver driver;
    // Not owned. It has to be fetched again after the simulator scene has been left and reloaded,
    // as the last test does.
    mdlSimulatorManager* facade = nullptr;
};

TEST_F(AutoviaScreenJourney, RunningTheModeShowsItsLayoutPagesAndReadings) {
    auto* layouts =
        driver.application().scenes().find<pneumora::mdlUILayoutManager>(platform::Inactive::Include);
    ASSERT_NE(layouts, nullptr);
    // Read before the mode runs, because the running mode switches to layout 2 and the user's own
    // choice could no longer be seen.
    const int userLayout = layouts->activeLayout();
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    EXPECT_TRUE(shown("AutoviaControlsOverlay"));
    EXPECT_FALSE(shown("AutoviaVentilationOverlay"));
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(0.1);
    EXPECT_EQ(layouts->activeLayout(), userLayout) << "the layout waits 200 ms";
    // Together with the 0.1 s above this makes 0.4 s of stepped time, which is past the 200 ms
    // wait.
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
    // Were the user already on layout 2, the final comparison would pass even if nothing had been
    // given back.
    ASSERT_NE(userLayout, 2);
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(1.0);
    ASSERT_EQ(layouts->activeLayout(), 2);
    driver.pressKey(Qt::Key_S);
    // The confirm button has to be on screen before it can be tapped, hence the frames between the
    // key and the tap.
    driver.stepFrames(10);
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    driver.stepSeconds(1.0);
    EXPECT_FALSE(shown("AutoviaVentilationOverlay"));
    EXPECT_TRUE(shown("AutoviaControlsOverlay"));
    // This second start is the critical step: if it stored layout 2 as the one to return to, the
    // check against userLayout at the end would fail.
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
    driver.stepSeconds(1.0);
    ASSERT_EQ(layouts->activeLayout(), 2);
    // Tapped in this order, with three frames after each tap so that the next button can appear.
    // The name in the message tells which step failed.
    for (const char* name : {"ModesButton", "ModeButtonPCMV", "ModesConfirmButton", "VirtualConfirmButton"}) {
        ASSERT_TRUE(driver.tap(QString::fromLatin1(name))) << name;
        driver.stepFrames(3);
    }
    driver.stepSeconds(1.0);
    EXPECT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), VentModeID::PCMV);
    EXPECT_FALSE(shown("TargetButton"));
    EXPECT_EQ(layouts->activeLayout(), userLayout);
    EXPECT_FALSE(shown("AutoviaControlsOverlay"));
    EXPECT_FALSE(shown("AutoviaVentilationOverlay"));
}

// The set-up leaves %MinVol, PEEP and Oxygen manual: the right column shows their plain buttons, which
// set the values by hand; a controller made automatic takes its button over.
TEST_F(AutoviaScreenJourney, ManualSettingsShowTheirButtonsInTheRightColumn) {
    // Calls the support function directly, because the fixture's helper does not pass the second
    // argument that leaves the controllers manual.
    ASSERT_TRUE(support::enterClosedLoop(driver, false));
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(1.0);
    for (const std::string setting : {"AutoviaPercentMinVol", "AutoviaPEEP", "AutoviaOxygen"}) {
        // The joined string is a temporary that lives until the end of the full expression, so the
        // pointer from c_str() stays valid during the call to shown().
        EXPECT_TRUE(shown((setting + "ManualButton").c_str())) << setting;
        EXPECT_FALSE(shown((setting + "AutoButton").c_str())) << setting;
    }
    driver.saveScreenshot(QStringLiteral("autovia-manual-column"));
    // No end-tidal value yet: the CO2 curve's caption says so rather than showing the raw marker.
    auto* co2Curve = platform::SceneTree::find<pneumora::mdlCurveDisplay>(
        driver.item(QStringLiteral("Layout3Slot3")), platform::Inactive::Include);
    ASSERT_NE(co2Curve, nullptr);
    EXPECT_TRUE(co2Curve->extraText().endsWith(QStringLiteral(": ---")))
        << co2Curve->extraText().toStdString();
    const QString peep = QStringLiteral("AutoviaPEEPManualButton");
    ASSERT_TRUE(driver.tap(peep));
    driver.stepSeconds(0.3);
    auto* button =
        platform::SceneTree::find<pneumora::mdlCircleButton>(driver.item(peep), platform::Inactive::Include);
    ASSERT_NE(button, nullptr);
    // Relative to the present value, so the test does not depend on which PEEP the set-up begins
    // with.
    const float target = button->CurrentValue + 2.0F;
    // The limit of 40 turns keeps a button that does not react from looping for ever; the check
    // after the loop then fails. That check also catches a step that jumps past the target. With
    // steps of 0.5, for example, the rise of 2 takes four turns.
    for (int turn = 0; turn < 40 && button->CurrentValue < target; ++turn) {
        driver.pressKey(Qt::Key_D);
        driver.stepFrames(2);
    }
    ASSERT_FLOAT_EQ(button->CurrentValue, target);
    // The second tap ends the adjustment; only after it is the ventilator's own value waited for.
    ASSERT_TRUE(driver.tap(peep));
    driver.stepSeconds(0.3);
    // The ventilator takes a new setting at the next breath.
    EXPECT_TRUE(stepUntil(
        driver,
        [&] { return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(T::PEEP) == target; },
        10.0));

    ASSERT_TRUE(driver.tap(QStringLiteral("ControlsButton")));
    driver.stepFrames(3);
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaControlsOxygen_ModeAuto")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaControlsCloseButton")));
    driver.stepFrames(3);
    EXPECT_TRUE(shown("AutoviaOxygenAutoButton"));
    EXPECT_FALSE(shown("AutoviaOxygenManualButton"));
    // PEEP was not switched, so its manual button must stay: the swap goes by controller, not for
    // the whole column.
    EXPECT_TRUE(shown("AutoviaPEEPManualButton"));
}

// Weaning needs the minute volume left to the controller: switching %MinVol to manual in the running
// loop ends weaning with the same tap, and opening the target form afterwards changes nothing.
TEST_F(AutoviaScreenJourney, MinuteVolumeSwitchedToManualEndsWeaningAtOnce) {
    enterClosedLoop();
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(1.0);
    // Reads the model rather than the screen. Switches come back as floats too: 1.0 for automatic
    // or on, 0.0 for manual or off.
    const auto setting = [&](T type) {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    };
    // Weaning has to be on at first, otherwise the 0.0 expected after the tap would prove nothing.
    ASSERT_EQ(setting(T::Lobrel), 1.0F);
    ASSERT_TRUE(driver.tap(QStringLiteral("ControlsButton")));
    driver.stepFrames(3);
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaControlsPercentMinVol_ModeManual")));
    driver.stepFrames(3);
    EXPECT_EQ(setting(T::PercentMinVol_Mode), 0.0F);
    EXPECT_EQ(setting(T::Lobrel), 0.0F);
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaControlsCloseButton")));
    driver.stepFrames(3);
    ASSERT_TRUE(driver.tap(QStringLiteral("TargetButton")));
    driver.stepFrames(5);
    EXPECT_EQ(setting(T::PercentMinVol_Mode), 0.0F);
    EXPECT_EQ(setting(T::Lobrel), 0.0F);
    // The PEEP controller is still automatic, so the tap changed the minute volume's controller
    // and weaning but not this one.
    EXPECT_EQ(setting(T::PEEP_Mode), 1.0F);
}

// A patient who does not breathe on its own gets no trial by hand: the greyed Start swallows the tap.
TEST_F(AutoviaScreenJourney, TheGreyedTrialButtonsSwallowTheirTaps) {
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(20.0);
    auto* buttons =
        driver.application().scenes().find<pneumora::ManualSBTButtons>(platform::Inactive::Include);
    ASSERT_NE(buttons, nullptr);
    // Pins the state the test is about before the tap, so that a passing result cannot come from
    // buttons in another state.
    ASSERT_EQ(buttons->display(), 0);
    // Two presses lead from page 1 to page 3, which holds the trial buttons.
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    // The tap itself must succeed; it is its effect that must be missing. The second stepped
    // afterwards gives a trial time to show up in the state, the status area or the index text.
    ASSERT_TRUE(driver.tap(QStringLiteral("StartSBTButton")));
    driver.stepSeconds(1.0);
    EXPECT_EQ(facade->GetAKRLState(), 2);
    EXPECT_FALSE(shown("SBTStatusArea"));
    EXPECT_EQ(text("SBTIndexText"), QStringLiteral("1/1"));
    driver.saveScreenshot(QStringLiteral("autovia-page3"));
}

// The target button opens the set-up's target form over the running mode: a higher SpO2 shift moves the
// SpO2 curves right at once, and the closed form keeps them there.
TEST_F(AutoviaScreenJourney, RaisingTheSpO2ShiftThroughTargetMovesTheCurvesRight) {
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(10.0);
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    auto* oxygenation =
        driver.application().scenes().find<pneumora::OxygenationGraphView>(platform::Inactive::Include);
    ASSERT_NE(oxygenation, nullptr);
    // Where the low and the high curve cross the middle of the PEEP axis.
    const auto curvesAt = [&] {
        // Takes the middle entry of each point list, for example entry 25 of 51, and returns the
        // low curve first, then the high one. An empty list gives -1.0: for the low curve the
        // check that before.front() is above 0 stops the test, and a high curve that stays empty
        // fails the later check that it moved.
        std::vector<double> xs;
        for (const char* curve : {"lowCurve", "highCurve"}) {
            const QVariantList points = oxygenation->graph().value(QString::fromLatin1(curve)).toList();
            xs.push_back(points.isEmpty() ? -1.0 : points.at(points.size() / 2).toPointF().x());
        }
        return xs;
    };
    // The curves draw above the zones and the dimmed bands.
    for (const char* line : {"OxygenationLowLine", "CO2LowLine"}) {
        QQuickItem* item = findItem(driver.window().contentItem(), QString::fromLatin1(line));
        ASSERT_NE(item, nullptr) << line;
        // Qt Quick paints siblings with a higher z later, and the default is 0, so 1.0 puts the
        // lines on top of siblings left at the default.
        EXPECT_EQ(item->z(), 1.0) << line;
    }
    const std::vector<double> before = curvesAt();
    ASSERT_GT(before.front(), 0.0);
    ASSERT_TRUE(driver.tap(QStringLiteral("TargetButton")));
    driver.stepFrames(5);
    ASSERT_TRUE(shown("AutoviaWizardWindow"));
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->lineRenderersShown()) << "the panel covers the graphs' lines";
    ASSERT_TRUE(driver.tap(QStringLiteral("WizardTargetTab")));
    driver.stepFrames(3);
    ASSERT_TRUE(shown("WizardTargetPage"));
    ASSERT_TRUE(driver.tap(QStringLiteral("WizardTarget_shift_SpO2Button")));
    driver.stepFrames(2);
    for (int step = 0; step < 3; ++step) {
        driver.pressKey(Qt::Key_D);
        driver.stepFrames(2);
    }
    // Ends the adjustment while the form is still open, so the curves read next show the effect
    // before anything is closed.
    ASSERT_TRUE(driver.tap(QStringLiteral("WizardTarget_shift_SpO2Button")));
    driver.stepFrames(3);
    const std::vector<double> raised = curvesAt();
    driver.saveScreenshot(QStringLiteral("autovia-target-shift"));
    for (std::size_t curve = 0; curve < before.size(); ++curve) {
        // The x axis spans 70 to 100 % SpO2 over 0 to 1, so 1 % is 1/30, about 0.033. A curve
        // point at 95 % (0.833) has to end up beyond 96 % (0.867).
        EXPECT_GT(raised[curve], before[curve] + 1.0 / 30.0) << "curve " << curve << " moves at least 1 %";
    }
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaWizardCloseButton")));
    driver.stepFrames(5);
    EXPECT_FALSE(shown("AutoviaWizardWindow"));
    EXPECT_TRUE(view()->lineRenderersShown());
    const std::vector<double> closed = curvesAt();
    for (std::size_t curve = 0; curve < before.size(); ++curve) {
        // Closing must neither drop the shift nor apply it a second time, so the curves may differ
        // only by rounding.
        EXPECT_NEAR(closed[curve], raised[curve], 1e-6);
    }
    // Shows that the shift reached the ventilator's parameters and not just the drawing.
    EXPECT_GT(facade->ventilatorModel()->GetVentilatorParameterCurrentValue(T::Target_shift_SpO2), 0.0F);
}

// The markers of both target graphs stand where the monitored SpO2, PetCO2 and Ppeak say.
TEST_F(AutoviaScreenJourney, TheGraphMarkersSitWhereTheMonitoredValuesSay) {
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(20.0);
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    auto& scenes = driver.application().scenes();
    auto* oxygenation = scenes.find<pneumora::OxygenationGraphView>(platform::Inactive::Include);
    auto* co2 = scenes.find<pneumora::CO2EliminationGraphView>(platform::Inactive::Include);
    ASSERT_TRUE(oxygenation != nullptr && co2 != nullptr);
    // Three readings, 4 s apart, so that the markers are compared at several moments and not just
    // once.
    for (int breath = 0; breath < 3; ++breath) {
        driver.stepSeconds(4.0);
        // QString::toFloat() gives 0 for text that is not a number. A tile without a reading would
        // then expect a marker at (0 - 70) / 30, about -2.33, and the comparison would fail unless
        // the marker were there too.
        const float spO2 = support::tileValue(driver, QStringLiteral("MDL_O_SPO2")).toFloat();
        // The mode shows no PetCO2 tile: its header reads the same output.
        const float petCO2 = text("AutoviaPetCO2Value").toFloat();
        const float pPeak = support::tileValue(driver, QStringLiteral("MDL_O_PMAX")).toFloat();
        const QPointF spO2Marker = oxygenation->graph().value(QStringLiteral("marker")).toPointF();
        const QPointF co2Marker = co2->graph().value(QStringLiteral("marker")).toPointF();
        // Within half a shown digit: the tiles round, the markers do not.
        EXPECT_NEAR(spO2Marker.x(), (spO2 - 70.0) / 30.0, 0.5 / 30.0) << spO2;
        EXPECT_NEAR(co2Marker.x(), petCO2 / 100.0, 0.5 / 100.0) << petCO2;
        // Screen y grows downwards, so the pressure is taken from 1: a Ppeak of 20 sits at 1 - 20
        // / 50 = 0.6 and a Ppeak of 50 at the top edge. The x above is simpler, as a PetCO2 of 40
        // sits at 0.4.
        EXPECT_NEAR(co2Marker.y(), 1.0 - pPeak / 50.0, 0.5 / 50.0) << pPeak;
        EXPECT_TRUE(shown("OxygenationMarker"));
        EXPECT_TRUE(shown("CO2Marker"));
    }
}

// Home to the showroom and back twice: the closed-loop screen comes up each time as new.
TEST_F(AutoviaScreenJourney, TheScreenWorksAfterLeavingForTheShowroomTwice) {
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonHome")));
        driver.stepSeconds(1.0);
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        // Waits for both conditions, since the showroom panel may already be visible while the
        // loading panel still covers the change. It gives up after 20 s.
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown("ShowroomMainViewPanel") && !shown("LoadingPanel"); }, 20.0));
        // Asks for the simulator scene through the application's event manager instead of tapping
        // through the showroom, so the test does not depend on the showroom's own controls.
        driver.application()
            .runScope()
            .get<pneumora::EventManager<pneumora::AddressableLoadingEventType>>()
            .Publish(pneumora::AddressableLoadingEventType::LOAD_SCENE,
                     pneumora::LoadAddressableSceneEventMessage::GetPooled(
                         pneumora::mdlAddressableScene::Simulator));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
    }
    // The pointer from SetUp dates from before the two scene changes, and enterClosedLoop() reads
    // the model through it, so it is renewed first.
    facade = mdlSimulatorManager::Instance();
    ASSERT_NE(facade, nullptr);
    ASSERT_NO_FATAL_FAILURE(enterClosedLoop());
    ASSERT_TRUE(support::startVentilation(driver));
    driver.stepSeconds(20.0);
    EXPECT_TRUE(shown("AutoviaVentilationOverlay"));
    EXPECT_EQ(text("AutoviaCountText"), QStringLiteral("1/3"));
    ASSERT_TRUE(driver.tap(QStringLiteral("AutoviaNextButton")));
    driver.stepFrames(3);
    // A handler left over from an earlier visit would react to the same press as well: one extra
    // would already show 3/3.
    EXPECT_EQ(text("AutoviaCountText"), QStringLiteral("2/3")) << "one press, one page";
    // Rules out the placeholder first, because two empty readings would also be equal in the next
    // check.
    EXPECT_NE(text("AutoviaSpO2Value"), QStringLiteral("---"));
    EXPECT_EQ(text("AutoviaSpO2Value"), support::tileValue(driver, QStringLiteral("MDL_O_SPO2")))
        << "the closed-loop screen reads what the device's tile reads";
}

} // namespace
