/*
 * Covers the closed-loop controls panel and the middleware that hides and shows graph lines around
 * it. Taps and button presses go into the presenter, which answers through its view, its tab
 * selector and store actions, and a recording middleware keeps those actions for comparison. A tap
 * and the frame update after it are separate steps, because a refused tab is only undone in the
 * update.
 */
#include "AutoviaControlsPresenter.h"
#include "AutoviaLineRenderersHackMiddleware.h"
#include "MainStore.h"
#include "RecordingMiddleware.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace pneumora;
using Action = StateActionType;

namespace {

struct ControlsView : IAutoviaControlsView {
    void ShowControlsContainer(bool isForWizard) override { wizardForm = isForWizard; }
    // Empty until the presenter calls the view, so a missing call differs from a call with false.
    std::optional<bool> wizardForm;
};

class AutoviaControls : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene({});
        store.AddMiddleware(recorder);
        presenter.View = &view;
    }
    // A tab tapped on the panel, and the frame after it.
    void Tap(ControlsTab tab) {
        presenter.TabSelector()->TabButtonPressed(static_cast<int>(tab));
        presenter.Update();
    }
    int Shown() const { return presenter.TabSelector()->SelectedIndexProperty; }

    // The store is declared before the presenter that is built on it, so it is constructed first
    // and destroyed last.
    MainStore store;
    std::shared_ptr<RecordingMiddleware> recorder = std::make_shared<RecordingMiddleware>();
    ControlsView view;
    AutoviaControlsPresenter presenter{store};
};

TEST_F(AutoviaControls, EveryShowingStartsOnBasicInItsForm) {
    // Both forms run on one presenter, so the second pass also shows that the form of the first
    // does not linger.
    for (const bool wizard : {true, false}) {
        presenter.IsForWizardProperty = wizard;
        presenter.Enable();
        // Leaving Basic first makes the later check meaningful: finding Basic again proves a reset
        // on showing.
        Tap(ControlsTab::More);
        EXPECT_EQ(Shown(), static_cast<int>(ControlsTab::More));
        presenter.Disable();
        presenter.Enable();
        presenter.Update();
        EXPECT_EQ(Shown(), static_cast<int>(ControlsTab::Basic)) << "wizard " << wizard;
        EXPECT_EQ(view.wizardForm, wizard);
        presenter.Disable();
    }
}

// The closed loop has no apnea settings: the tab says so and the selection goes back a frame later.
TEST_F(AutoviaControls, TheApneaTabAndSighSayNotAvailableAndTheTabSnapsBack) {
    presenter.Enable();
    Tap(ControlsTab::Patient);
    recorder->actions.clear();
    presenter.TabSelector()->TabButtonPressed(static_cast<int>(ControlsTab::Apnea));
    EXPECT_EQ(Shown(), static_cast<int>(ControlsTab::Apnea)) << "the tap shows at once";
    presenter.Update();
    EXPECT_EQ(Shown(), static_cast<int>(ControlsTab::Patient));
    presenter.SighButtonPressed();
    // One message comes from the Apnea tab and one from the sigh button.
    EXPECT_EQ(recorder->actions,
              (std::vector<Action>{Action::ShowNotAvailableMessage, Action::ShowNotAvailableMessage}));
    presenter.Disable();
    recorder->actions.clear();
    presenter.TabSelector()->TabButtonPressed(static_cast<int>(ControlsTab::Apnea));
    EXPECT_TRUE(recorder->actions.empty()) << "a disabled panel hears no tabs";
}

TEST_F(AutoviaControls, ButtonsDispatchTheirActions) {
    const std::vector<std::pair<void (AutoviaControlsPresenter::*)(), Action>> buttons = {
        {&AutoviaControlsPresenter::CancelButtonPressed, Action::NavigateToMainScreen},
        {&AutoviaControlsPresenter::CloseButtonPressed, Action::NavigateToMainScreen},
        {&AutoviaControlsPresenter::ConfirmButtonPressed, Action::AutoviaControlsConfirmButtonPressed},
    };
    for (const auto& [press, action] : buttons) {
        recorder->actions.clear();
        (presenter.*press)();
        // The whole list is compared, so a button that dispatched a second action would fail.
        EXPECT_EQ(recorder->actions, std::vector<Action>{action});
    }
}

struct LineRenderers : ILineRenderersHost {
    void HideLineRenderers() override { calls.push_back(false); }
    void ShowLineRenderers() override { calls.push_back(true); }
    std::vector<bool> calls;
};

// Panels that cover the graphs hide their lines before they open; the main screen shows them again after
// its route, whether or not a route is taken. A screen that has not made its presenter yet is skipped.
TEST(AutoviaLineRenderers, FollowThePanelsThatCoverTheGraphs) {
    MainStore store;
    store.InitializeForSimulatorScene({});
    LineRenderers lines;
    ILineRenderersHost* presenter = nullptr;
    // The lambda captures the pointer variable by reference, so the middleware sees the host as
    // soon as the test assigns it below.
    store.AddMiddleware(std::make_shared<AutoviaLineRenderersHackMiddleware>([&] { return presenter; }));
    store.Dispatch(Action::NavigateToTarget);
    // The state flag is set even though there is no host to call yet.
    EXPECT_TRUE(store.State()->HACK_LineRenderersDisabled);
    presenter = &lines;
    for (const Action action : {Action::NavigateToControls, Action::NavigateToAlarms,
                                Action::NavigateToMainScreen, Action::ShowNotAvailableMessage}) {
        store.Dispatch(action);
    }
    // Four actions give three calls: controls and alarms hide, the main screen shows, and the
    // message action leaves the lines alone.
    EXPECT_EQ(lines.calls, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(store.State()->HACK_LineRenderersDisabled);
}

} // namespace
