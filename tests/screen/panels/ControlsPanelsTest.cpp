/*
 * Checks which tabs the two controls panels accept for a ventilation mode and what happens on a
 * refusal. Both panels share one store and one mode model but ask about different modes: one about
 * the running mode, the other about the selected one. A press only marks the tab; the following
 * tab update applies the rule, then either keeps the tab or shows a message and returns to the
 * former one.
 */
#include "ControlsPresenters.h"
#include "DIResolver.h"
#include "MainStore.h"
#include "ModeSelectorModel.h"
#include "RecordingMiddleware.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;

namespace {

mdlModeInfo modeWithTabs(VentModeID mode, bool apnea, bool trc) {
    mdlModeInfo info;
    info.VentModeID = mode;
    // Three tabs are on in every description, so modes built here differ only in apnea and TRC.
    info.Basic = info.More = info.Patient = true;
    info.Apnea = apnea;
    info.TRC = trc;
    return info;
}

class ControlsPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene({});
        // APRV is left out on purpose of the later check for a mode without description.
        model.InitializeModeInfos(
            {modeWithTabs(VentModeID::SPONT, true, true), modeWithTabs(VentModeID::CMV, false, true)});
        store.AddMiddleware(recorder);
        realTabs.setResolveId(QStringLiteral("real"));
        virtualTabs.setResolveId(QStringLiteral("virtual"));
        ResolverMap map;
        // The map gets addresses of views that the fixture owns as members, each under the id set
        // on it above.
        map.AddBorrowed<ControlsTabSelectorView>(&realTabs, QStringLiteral("real"));
        map.AddBorrowed<ControlsTabSelectorView>(&virtualTabs, QStringLiteral("virtual"));
        DIResolver resolver(map);
        controls.Compose(resolver, QString());
        modeControls.Compose(resolver, QString());
    }
    void Press(ControlsPanelTabs& panel, ControlsTab tab) {
        // Cleared first, so the recorded actions belong to this press alone.
        recorder->actions.clear();
        panel.TabSelector()->TabButtonPressed(static_cast<int>(tab));
        panel.UpdateTabs();
    }

    MainStore store;
    ModeSelectorModel model{mdlModeInfo{}, store};
    std::shared_ptr<RecordingMiddleware> recorder = std::make_shared<RecordingMiddleware>();
    // The views are declared before the presenters composed with them and so are destroyed after
    // them.
    ControlsTabSelectorView realTabs;
    ControlsTabSelectorView virtualTabs;
    ControlsPresenter controls{store, model};
    ModeControlsPresenter modeControls{store, model};
};

} // namespace

TEST_F(ControlsPanelsTest, TabRulesFollowTheDescriptionAndAlwaysRefuseTrc) {
    EXPECT_TRUE(model.HasTabEnabledForMode(VentModeID::SPONT, static_cast<int>(ControlsTab::Apnea)));
    EXPECT_FALSE(model.HasTabEnabledForMode(VentModeID::CMV, static_cast<int>(ControlsTab::Apnea)));
    EXPECT_FALSE(model.HasTabEnabledForMode(VentModeID::SPONT, static_cast<int>(ControlsTab::TRC)));
    // The description does list TRC for this mode; the refusal above comes from the tab rule.
    EXPECT_TRUE(model.HasTRCTabForMode(VentModeID::SPONT));
    for (int tab = 0; tab < 6; ++tab) {
        EXPECT_FALSE(model.HasTabEnabledForMode(VentModeID::APRV, tab))
            << "a mode without description, tab " << tab;
    }
}

TEST_F(ControlsPanelsTest, ARefusedTabShowsTheMessageAndKeepsTheTab) {
    store.Dispatch(StateActionType::UpdateActiveVentMode, VentModeID::SPONT);
    // Moving to More first tells a kept tab apart from a fallback to Basic.
    Press(controls, ControlsTab::More);
    Press(controls, ControlsTab::TRC);
    EXPECT_EQ(recorder->actions, std::vector{StateActionType::ShowNotAvailableMessage});
    EXPECT_EQ(controls.SelectedTabIndex(), static_cast<int>(ControlsTab::More));
    // The selector has to return as well, or the highlighted tab would differ from the content.
    EXPECT_EQ(controls.TabSelector()->SelectedIndexProperty, static_cast<int>(ControlsTab::More));
}

TEST_F(ControlsPanelsTest, ControlsFollowTheRunningModeNotACancelledChoice) {
    store.Dispatch(StateActionType::UpdateActiveVentMode, VentModeID::SPONT);
    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::CMV); // previewed, then cancelled
    // SPONT has an apnea tab and CMV has none, so acceptance without a message proves that the
    // running mode was asked.
    Press(controls, ControlsTab::Apnea);
    EXPECT_TRUE(recorder->actions.empty());
    EXPECT_EQ(controls.SelectedTabIndex(), static_cast<int>(ControlsTab::Apnea));

    // The new mode lacks the remembered tab: the panel falls back to Basic.
    store.Dispatch(StateActionType::UpdateActiveVentMode, VentModeID::CMV);
    // No tab is pressed here; the update alone has to notice that the remembered tab is gone.
    controls.UpdateTabs();
    EXPECT_EQ(controls.SelectedTabIndex(), static_cast<int>(ControlsTab::Basic));

    // The new-mode controls check the selected mode.
    Press(modeControls, ControlsTab::Apnea);
    // The selected mode is still CMV, which has no apnea tab.
    EXPECT_EQ(recorder->actions, std::vector{StateActionType::ShowNotAvailableMessage});
}

TEST_F(ControlsPanelsTest, ConfirmingNewModeControlsLeavesFirstThenConfirms) {
    recorder->actions.clear();
    modeControls.VirtualViewConfirmButtonPressed();
    // Vector comparison respects order, so confirming before leaving would fail.
    EXPECT_EQ(recorder->actions, (std::vector{StateActionType::NavigateToMainScreen,
                                              StateActionType::VirtualViewConfirmButtonPressed}));
}
