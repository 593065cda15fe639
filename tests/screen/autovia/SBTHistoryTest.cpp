/*
 * Drives a history presenter over a fake controller and records its output in a plain view. The
 * tests write trial fields into the controller and call Update, which lets the presenter pick up a
 * new trial, freeze an ended one or refresh the selected page. The view keeps the arguments of the
 * latest call, so a page change is read after the next Update.
 */
#include "AutoviaModel.h"
#include "FakeAutoviaController.h"
#include "MainStore.h"
#include "SBTHistoryPresenter.h"
#include "StateActionType.h"

#include <gtest/gtest.h>

using namespace pneumora;

namespace {

struct HistoryView : ISBTHistoryView {
    Conditions conditions{};
    bool status = false, navigation = false;
    // Stopped, fulfilled and running share `outcome`, so the last report wins. Running leaves
    // `stop` as it was, so `stop` has a meaning only beside an ended outcome.
    QString start, stop, count, outcome;
    void DisableAllConditions() override { conditions.fill(Condition::Disabled); }
    void UpdateConditions(const Conditions& shown) override { conditions = shown; }
    void ToggleStatusAndNavigation(bool enabled) override { status = enabled; }
    void ToggleHistoryNavigation(bool enabled) override { navigation = enabled; }
    void ShowSBTStartText(const QString& time, bool manual) override {
        start = (manual ? "manual " : "") + time;
    }
    void ShowSBTStopText(const QString& time, bool manual) override {
        outcome = manual ? "manually stopped" : "stopped";
        stop = time;
    }
    void ShowSBTFulfilledText(const QString& time) override {
        outcome = "fulfilled";
        stop = time;
    }
    void ShowSBTRunningText() override { outcome = "running"; }
    void UpdateCountText(int index, int max) override {
        // The index counts from zero and the text from one: index 1 of 2 gives "2/2".
        count = QStringLiteral("%1/%2").arg(index + 1).arg(max);
    }
};

class SBTHistory : public ::testing::Test {
protected:
    void SetUp() override {
        store.Dispatch(StateActionType::UpdateActiveVentMode, VentModeID::AKRL);
        // The view has to be set before OnCreated, since the count already reads "1/1" before any
        // Update.
        presenter.View = &view;
        presenter.OnCreated();
    }
    // A trial that the controller starts and runs for `seconds`.
    void RunTrial(float seconds) {
        controller.status.startTimestamp = ticks;
        controller.status.stopTimestamp = 0;
        controller.status.runningSince = seconds;
        controller.sbt = SBT_State::running;
        presenter.Update();
    }

    std::int64_t ticks = 638000000000000000; // some day in the 2020s
    std::int64_t now = ticks + 600'000'000;
    // Declaration order matters: the model takes the store and the controller, and the presenter
    // takes the model.
    MainStore store;
    FakeAutoviaController controller;
    AutoviaModel model{store, nullptr, &controller};
    SBTHistoryPresenter presenter{model, [this] { return now; }};
    HistoryView view;
};

TEST_F(SBTHistory, BeforeTheFirstTrialNothingPagesAndNothingIsRead) {
    EXPECT_EQ(view.count, "1/1");
    EXPECT_FALSE(view.status);
    presenter.PrevButtonPressed();
    presenter.NextButtonPressed();
    presenter.Update();
    EXPECT_EQ(presenter.SelectedIndex(), 0);
    EXPECT_EQ(view.count, "1/1");
    EXPECT_EQ(view.conditions[0], ISBTHistoryView::Condition::Disabled);
}

TEST_F(SBTHistory, ATrialEndedByStandbyStopsWhenItWasFrozen) {
    RunTrial(150.0F);
    presenter.Update();
    EXPECT_EQ(view.outcome, "running");
    EXPECT_TRUE(view.status);
    // The controller sleeps: idle without a stop stamp of its own.
    controller.sbt = SBT_State::idle;
    presenter.Update();
    // The second Update must leave the frozen page as it is. 150 / 60 = 2.5 shows as 2.
    presenter.Update();
    EXPECT_EQ(view.outcome, "stopped");
    EXPECT_EQ(view.stop, "2") << "150 s run, in whole minutes";
}

TEST_F(SBTHistory, EndedTrialsKeepTheirPageAndTheNewestIsSelected) {
    controller.status.conditions.peepNotTooHigh = true;
    // One rate flag fails while the other holds, which tells a combination of both from a reading
    // of `rrincNotTooHigh` alone.
    controller.status.conditions.rrNotTooHigh = false;
    controller.status.conditions.rrincNotTooHigh = true;
    RunTrial(60.0F);
    controller.ManualStopSBT();
    controller.status.stopTimestamp = now;
    controller.status.stoppedManually = true;
    controller.status.totalRunningTime = 119.0F;
    presenter.Update();
    EXPECT_EQ(view.conditions[0], ISBTHistoryView::Condition::Met);
    EXPECT_EQ(view.conditions[6], ISBTHistoryView::Condition::Failed)
        << "either rate flag fails the increase";
    EXPECT_EQ(view.conditions[5], view.conditions[8]) << "fspont and %fspont read one flag";
    // Changed after the first page froze; a page that still read the controller would now show
    // this condition as failed.
    controller.status.conditions.peepNotTooHigh = false;
    RunTrial(10.0F);
    presenter.Update();
    EXPECT_EQ(view.count, "2/2");
    EXPECT_TRUE(view.navigation);
    EXPECT_EQ(view.outcome, "running");
    presenter.NextButtonPressed();
    presenter.Update();
    EXPECT_EQ(view.count, "1/2") << "Next on the last page wraps to the first";
    EXPECT_EQ(view.outcome, "manually stopped");
    EXPECT_EQ(view.stop, "1") << "119 s is one minute";
    EXPECT_EQ(view.conditions[0], ISBTHistoryView::Condition::Met) << "the frozen page keeps its values";
}

} // namespace
