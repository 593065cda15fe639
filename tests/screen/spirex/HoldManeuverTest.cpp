/*
 * Checks the buttons, flags and freeze signal of the hold manoeuvre. A click sends a command to
 * the facade, the test answers with the notifications of a running hold, and the component's state
 * follows from them. The buttons are blocked from the click until the executed notification, which
 * also arrives after an abort. How the hold was ended decides whether the curves freeze.
 */
#include "NavigationView.h"
#include "SpirexFixture.h"
#include "mdlVentilatorHoldManeuver.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// The hold view against a facade that plays the breath engine's hold.

namespace {

using namespace pneumora;
using pneumora::testing::ToolsScene;
using M = mdlVentilatorManeuver;

class HoldManeuverTest : public ::testing::Test {
protected:
    void SetUp() override {
        hold = scene.run.scenes.addComponent<mdlVentilatorHoldManeuver>(scene.screen);
        view = scene.run.scenes.addComponent<platform::NavigationView>(scene.object("ToolsView"));
        // Tells the hold which views show it. Closing this view and showing a different one are
        // both aborts, but with different results.
        hold->setProperty("displayViews", QVariantList{QVariant::fromValue<QObject*>(view)});
        scene.start();
    }

    ToolsScene scene;
    mdlVentilatorHoldManeuver* hold = nullptr;
    platform::NavigationView* view = nullptr;
};

TEST_F(HoldManeuverTest, ACompletedHoldFreezesTheCurvesAndClosesTheTools) {
    QSignalSpy freezes(hold, &mdlVentilatorHoldManeuver::freezeRequested);
    EXPECT_TRUE(hold->buttonsInteractable());
    hold->OnInspirationButtonClick();
    EXPECT_EQ(scene.facade->commands.back(), std::make_pair(M::HoldBeginInspiration, false));
    // Blocked by the click itself, before the engine has answered; the active flags change only
    // with the started notification.
    EXPECT_FALSE(hold->buttonsInteractable());
    scene.facade->notify(M::HoldManeuverStarted);
    EXPECT_TRUE(hold->inspirationActive());
    EXPECT_FALSE(hold->expirationActive());
    EXPECT_TRUE(hold->fillShown());

    scene.facade->notify(M::HoldManeuverExecuted);
    EXPECT_EQ(freezes.count(), 1);
    EXPECT_EQ(scene.sent.back(), QStringLiteral("HideTools"));
    EXPECT_FALSE(view->isShown());
    EXPECT_TRUE(hold->buttonsInteractable());
    EXPECT_FALSE(hold->inspirationActive());
}

TEST_F(HoldManeuverTest, ShowingAnotherViewAbortsWithoutFreezingButClosingTheViewStillFreezes) {
    QSignalSpy freezes(hold, &mdlVentilatorHoldManeuver::freezeRequested);
    hold->OnExpirationButtonClick();
    scene.facade->notify(M::HoldManeuverStarted);
    EXPECT_TRUE(hold->expirationActive());
    auto* other = scene.run.scenes.addComponent<platform::NavigationView>(scene.object("OtherView"));
    // Hidden first, so that the next line really is a change from hidden to shown.
    other->hide(true);
    other->show(true);
    EXPECT_EQ(scene.facade->commands.back().first, M::HoldAbort);
    scene.facade->notify(M::HoldManeuverExecuted);
    // The executed notification alone does not freeze: this hold was aborted by another view.
    EXPECT_EQ(freezes.count(), 0);

    // A second cancel before the end sends nothing more; closing the hold's view aborts but still freezes.
    hold->OnInspirationButtonClick();
    hold->CancelManeuver();
    // The number is compared, not the last command, because a second HoldAbort would look just
    // like the first.
    const auto sent = scene.facade->commands.size();
    hold->CancelManeuver();
    EXPECT_EQ(scene.facade->commands.size(), sent);
    // Ends the cancelled hold, so that the next click can start a new one.
    scene.facade->notify(M::HoldManeuverExecuted);
    hold->OnInspirationButtonClick();
    view->hide(true);
    EXPECT_EQ(scene.facade->commands.back().first, M::HoldAbort);
    scene.facade->notify(M::HoldManeuverExecuted);
    // The spy counts over the whole test: the first two holds added nothing, the one ended by
    // closing its view added 1.
    EXPECT_EQ(freezes.count(), 1);
}

TEST_F(HoldManeuverTest, StandbyAndMissingRightsKeepTheHoldFromStarting) {
    scene.facade->raise(mdlSimulatorEventType::StandbySimulation);
    EXPECT_FALSE(hold->buttonsInteractable());
    // Leaves standby again, so that the missing rights are the only reason left for a refusal.
    scene.start();
    pneumora::testing::MessageCounter messages;
    hold->setProperty("userMessageManager", QVariant::fromValue<QObject*>(&messages));
    scene.facade->featuresEnabled = false;
    hold->OnInspirationButtonClick();
    hold->OnAbortManeuverClick();
    EXPECT_TRUE(scene.facade->commands.empty());
    // One message for each refused click, the abort button included.
    EXPECT_EQ(messages.shown, 2);
}

} // namespace
