/*
 * Drives the presenter with the real store and model, and with a fake controller, sensors and
 * view. Changes reach the view by two routes: settings, mode and ventilation state are dispatched
 * to the store and show up at once, while readings and the trial's state are picked up when a test
 * calls Update. The view logs one-off calls in order and keeps just the latest value of lasting
 * states such as corners, page and readings.
 */
#include "AutoviaModel.h"
#include "AutoviaPresenter.h"
#include "FakeAutoviaController.h"
#include "MainStore.h"
#include "ParameterUpdatedPayload.h"
#include "StateActionType.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pneumora;
using T = mdlVentilatorParameterType;

namespace {

// Show, hide and layout calls are logged as short words, with a minus for hiding. The two line
// renderer calls log nothing, so the exact lists in the tests neither expect nor notice them.
struct View : IAutoviaView {
    std::vector<std::string> calls;
    std::array<bool, 6> corners{};
    bool topFill = false, bottomFill = false;
    int tab = -1;
    Readings readings;
    void ShowControlsOverlay() override { calls.push_back("controls"); }
    void ShowControlsVentilationOverlay() override { calls.push_back("ventilation"); }
    void HideControlsOverlay() override { calls.push_back("-controls"); }
    void HideVentilationOverlay() override { calls.push_back("-ventilation"); }
    void EnableViewsContent() override { calls.push_back("content"); }
    void DisableViewsContent() override { calls.push_back("-content"); }
    void UpdateBlueCornersVisibility(const std::array<bool, 6>& shown) override { corners = shown; }
    void UpdateAutoButtonBlackFillsVisibility(bool top, bool bottom) override {
        topFill = top;
        bottomFill = bottom;
    }
    void UpdateCountText(int index) override { tab = index; }
    void PrepareLayoutForAutoviaExternalCall(bool lobrel) override {
        calls.push_back(lobrel ? "layout+lobrel" : "layout");
    }
    void PrepareLayoutForNonAutoviaExternalCall() override { calls.push_back("user layout"); }
    void UpdateParameters(const Readings& shown) override { readings = shown; }
    void ShowLineRenderers() override {}
    void HideLineRenderers() override {}
    void ShowLobrelVentStatus() override { calls.push_back("lobrel"); }
    void HideLobrelVentStatus() override { calls.push_back("-lobrel"); }
    void RefreshGraphPanelContainers() override { calls.push_back("refresh"); }
};

class AutoviaScreen : public ::testing::Test {
protected:
    // The four settings are put into the store at 0 before the presenter is enabled, so each test
    // starts with manual buttons and weaning off.
    void SetUp() override {
        VentilatorParameterMap live;
        for (const T type : {T::PercentMinVol_Mode, T::PEEP_Mode, T::Oxygen_Mode, T::Lobrel}) {
            live[type] = {type, 0.0F, 0.0F, 1.0F, 0, 1.0F};
        }
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
        presenter.View = &view;
        presenter.OnEnable();
    }
    void Set(T type, float value) {
        store.Dispatch(StateActionType::ParameterUpdated,
                       ParameterUpdatedPayload{type, value, CircleButtonEventMode::VentilatorParameter});
    }
    // Two dispatches, mode first. A new mode is therefore handled while the previous ventilation
    // state still holds, and the log can contain calls from both steps.
    void Run(VentModeID mode, VentStatus status) {
        store.Dispatch(StateActionType::UpdateActiveVentMode, mode);
        store.Dispatch(StateActionType::UpdateVentilationState, status);
    }

    // Members are built in this order: the model needs the store and the controller, and the
    // presenter needs the model, the tabs, the sensors and the store.
    MainStore store;
    FakeAutoviaController controller;
    FakeSensors sensors;
    AutoviaModel model{store, nullptr, &controller};
    TabSelectorPresenter<AutoviaViewTab> tabs{std::make_shared<TabSelectorModel<AutoviaViewTab>>()};
    AutoviaPresenter presenter{model, tabs, sensors, store};
    View view;
};

TEST_F(AutoviaScreen, NeighbouringAutomaticButtonsFormOneFramedGroup) {
    struct Case {
        bool minVol, peep, oxygen;
        std::array<bool, 6> corners;
        bool top, bottom;
    };
    // The six corner flags are pairs of top and bottom for minute volume, PEEP and oxygen, in that
    // order. A corner is shown where a group of automatic buttons begins or ends, so with PEEP and
    // oxygen automatic the flags are PEEP's top (index 2) and oxygen's bottom (index 5). The top
    // fill joins the first two buttons and the bottom fill the last two, so each needs both of its
    // neighbours automatic.
    const std::vector<Case> cases{
        {true, true, true, {1, 0, 0, 0, 0, 1}, true, true},
        {true, false, true, {1, 1, 0, 0, 1, 1}, false, false},
        {false, true, true, {0, 0, 1, 0, 0, 1}, false, true},
        {true, true, false, {1, 0, 0, 1, 0, 0}, true, false},
        {false, false, false, {0, 0, 0, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        Set(T::PercentMinVol_Mode, c.minVol ? 1.0F : 0.0F);
        Set(T::PEEP_Mode, c.peep ? 1.0F : 0.0F);
        Set(T::Oxygen_Mode, c.oxygen ? 1.0F : 0.0F);
        EXPECT_EQ(view.corners, c.corners) << c.minVol << c.peep << c.oxygen;
        EXPECT_EQ(view.topFill, c.top) << c.minVol << c.peep << c.oxygen;
        EXPECT_EQ(view.bottomFill, c.bottom) << c.minVol << c.peep << c.oxygen;
    }
}

TEST_F(AutoviaScreen, TheOverlaysAndTheLayoutFollowTheModeAndTheVentilation) {
    // Drops what enabling the presenter logged, so the list below holds just the calls of this
    // mode change.
    view.calls.clear();
    Run(VentModeID::AKRL, VentStatus::Standby);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"controls", "-ventilation", "-content"}));
    view.calls.clear();
    Set(T::Lobrel, 1.0F);
    EXPECT_TRUE(view.calls.empty()) << "weaning in standby shows no status panel";
    Run(VentModeID::AKRL, VentStatus::Running);
    // Weaning was switched on in standby without any effect on the view; the layout call that
    // comes with running now takes it into account.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"controls", "ventilation", "content", "layout+lobrel"}));
    view.calls.clear();
    Run(VentModeID::PCMV, VentStatus::Running);
    // If fewer than three calls were logged, resize fills up with empty strings, so the comparison
    // fails instead of passing on a short list.
    view.calls.resize(3); // the new mode's settings may also switch weaning off
    EXPECT_EQ(view.calls, (std::vector<std::string>{"-controls", "-ventilation", "user layout"}));
    view.calls.clear();
    Run(VentModeID::CMV, VentStatus::Running);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"-controls", "-ventilation"}))
        << "leaving a mode that was not the closed loop leaves the layout alone";
}

TEST_F(AutoviaScreen, ReadingsShowOnlyWhileTheLoopRunsAndTheSensorDelivers) {
    model.RefreshSpO2(93.5F);
    model.RefreshEtCO2(41.4F);
    Run(VentModeID::PCMV, VentStatus::Running);
    presenter.Update();
    // Readings are rounded to whole numbers: 93.5 becomes "94" and, further down, 41.4 becomes
    // "41".
    EXPECT_EQ(view.readings.spO2, "94") << "labels are written even while not shown";
    EXPECT_FALSE(view.readings.spO2Active) << "the controller's state counts only in the closed-loop mode";
    Run(VentModeID::AKRL, VentStatus::Running);
    // A reading is active when the mode is the closed loop, the controller runs (the fake's
    // default) and its own sensor delivers. Taking away the CO2 sensor leaves SpO2 active, and the
    // CO2 label keeps its text.
    sensors.co2 = false;
    presenter.Update();
    EXPECT_TRUE(view.readings.spO2Active);
    EXPECT_FALSE(view.readings.co2Active);
    EXPECT_EQ(view.readings.etCO2, "41");
}

TEST_F(AutoviaScreen, ArrowsPageWithoutWrappingAndARunningTrialOpensItsPage) {
    presenter.PrevViewButtonPressed();
    EXPECT_EQ(presenter.SelectedTabIndex(), 0);
    // Three presses from page 0 would come back to 0 if the three pages wrapped; the index stops
    // at 2.
    for (int press = 0; press < 3; ++press) {
        presenter.NextViewButtonPressed();
    }
    EXPECT_EQ(presenter.SelectedTabIndex(), 2);
    presenter.PrevViewButtonPressed();
    presenter.PrevViewButtonPressed();
    EXPECT_EQ(view.tab, 0);
    // The fake changes silently, so the page moves at the next Update and not on this line.
    controller.sbt = SBT_State::running;
    presenter.Update();
    EXPECT_EQ(view.tab, 2);
    // Pages back to 1 while the trial is still marked as running. From there a wrong jump at the
    // trial's end would be visible.
    presenter.PrevViewButtonPressed();
    controller.sbt = SBT_State::idle;
    presenter.Update();
    EXPECT_EQ(view.tab, 1) << "a trial that ends changes no page";
    presenter.Update();
    EXPECT_EQ(tabs.SelectedIndexProperty, 1);
}

} // namespace
