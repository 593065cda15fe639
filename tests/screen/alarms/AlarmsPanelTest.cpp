/*
 * Records the presenter's effects as one ordered list of strings. The view and the store
 * middleware write to the same vector, so a test can compare view calls and dispatched actions as
 * a single sequence. Work the presenter postpones goes into a second queue that waits for
 * runDeferred, which lets a test decide when the next frame comes. Most checks clear the list
 * first to leave out the calls made on opening.
 */
#include "AlarmsPanel.h"

#include "IMiddleware.h"
#include "MainStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The Alarms panel's presenter against a recording view and the real store: what it asks of the view
// when it opens, what its buttons dispatch and in which order, and when the closed-loop copy is synced.

namespace {

using pneumora::AlarmsPresenter;
using pneumora::StateActionType;
using Type = pneumora::mdlVentilatorParameterType;

struct RecordingView final : pneumora::IAlarmsView {
    std::vector<std::string>* calls;
    explicit RecordingView(std::vector<std::string>* record)
        : calls(record) {}
    void PrepareAlarmsLayout(bool isAutovia, bool isWizard) override {
        calls->push_back(std::string("layout ") + (isAutovia ? "autovia" : "ordinary") +
                         (isWizard ? " wizard" : ""));
    }
    void SetDefaultPressureHighAlarmExternalCall(float value) override {
        // The cast drops any fraction, so 35.0 is logged as "35" and a difference below one unit
        // wouldn't show.
        calls->push_back("pressure default " + std::to_string(static_cast<int>(value)));
    }
    void ApplyPressureLimitsExternalCall() override { calls->push_back("apply pressure limits"); }
    void ResetAlarmBufferExternalCall() override { calls->push_back("reset buffer"); }
    void SyncAlarmBufferExternalCall() override { calls->push_back("sync buffer"); }
};

struct RecordingMiddleware final : pneumora::IMiddleware {
    std::vector<std::string>* calls;
    explicit RecordingMiddleware(std::vector<std::string>* record)
        : calls(record) {}
    void Process(pneumora::MainStore&, const pneumora::StateAction& action,
                 const std::function<void()>& next) override {
        // The name is logged before the action is passed on, so it stands ahead of anything the
        // store's handling of that action adds to the list.
        calls->push_back(std::string("dispatch ") + std::string(pneumora::enumName(action.Type)));
        // The closed-loop confirmation needs the closed-loop staging, which is not the point here.
        if (action.Type != StateActionType::ConfirmAutoviaMode) {
            next();
        }
    }
    void Dispose() override {}
};

class AlarmsPanelTest : public ::testing::Test {
protected:
    // The third constructor argument is the presenter's way to postpone a call. Here it just
    // stores the call, so nothing postponed runs by itself.
    AlarmsPanelTest()
        : presenter(store, nullptr,
                    [this](std::function<void()> call) { deferred.push_back(std::move(call)); }) {
        // The limit of 35 is dispatched before the middleware is added, so this set-up step
        // doesn't appear in the recorded calls.
        store.Dispatch(
            StateActionType::SetVentilatorParameter,
            pneumora::VentilatorParameterPanelData{Type::Pressure_high, 35.0F, 10.0F, 80.0F, 0, 1.0F});
        store.AddMiddleware(std::make_shared<RecordingMiddleware>(&calls));
        presenter.SetView(&view);
    }
    // The queue is moved out before it is run. A call that postpones more work then adds to the
    // emptied queue, which waits for the next runDeferred, and the vector being looped over
    // doesn't change.
    void runDeferred() {
        auto pending = std::move(deferred);
        deferred.clear();
        for (auto& call : pending) {
            call();
        }
    }

    // The order of these members matters. The view takes the address of calls and the presenter
    // takes the store, so both come later; on destruction the presenter goes first, while the
    // store, the view and the queue still exist.
    std::vector<std::string> calls;
    std::vector<std::function<void()>> deferred;
    pneumora::MainStore store;
    RecordingView view{&calls};
    AlarmsPresenter presenter;
};

TEST_F(AlarmsPanelTest, OpensTheOrdinaryPanelOnTheRoutesTabWithTheStoresPressureLimit) {
    presenter.SetIsAutovia(false);
    presenter.SetIsWizard(false);
    presenter.SetSelectedIndex(3);
    presenter.Enable();
    EXPECT_EQ(calls, (std::vector<std::string>{"layout ordinary", "pressure default 35"}));
    // Alarms that come and go while it is open copy nothing: the ordinary panel shows the device buffer.
    presenter.OnAlarmStatusChanged(pneumora::AlarmID::PAW_HIGH, pneumora::mdlAlarmEventType::Start);
    runDeferred();
    presenter.AlarmResetButtonPressed();
    // The count is still the two opening calls, although an alarm started, the postponed work ran
    // and the reset button was pressed.
    EXPECT_EQ(calls.size(), 2U);
    presenter.AlarmsCloseButtonPressed();
    EXPECT_EQ(calls.back(), "dispatch NavigateToMainScreen");
}

TEST_F(AlarmsPanelTest, TheWizardsConfirmConfirmsTheModeSendsThePressureLimitsThenReturns) {
    presenter.SetIsAutovia(true);
    presenter.SetIsWizard(true);
    presenter.Enable();
    calls.clear();
    presenter.AlarmsConfirmButtonPressed();
    // Leaving the panel comes last, after the mode is confirmed and the limits are applied. The
    // middleware holds back ConfirmAutoviaMode, so this checks the order of the steps and not the
    // mode that results.
    EXPECT_EQ(calls, (std::vector<std::string>{"dispatch ConfirmAutoviaMode", "apply pressure limits",
                                               "dispatch NavigateToMainScreen"}));
}

TEST_F(AlarmsPanelTest, TheClosedLoopCopyIsSyncedOnOpeningAFrameAfterAnAlarmAndAfterReset) {
    presenter.SetIsAutovia(true);
    presenter.Enable();
    EXPECT_EQ(calls.back(), "sync buffer");
    calls.clear();
    presenter.OnAlarmStatusChanged(pneumora::AlarmID::APNEA, pneumora::mdlAlarmEventType::Stop);
    presenter.OnSimulatorEvent(pneumora::mdlSimulatorEventType::BreathStart);
    EXPECT_TRUE(calls.empty()); // not within the event itself
    runDeferred();
    // Two events came in but one sync follows: the alarm change asks for it, and a breath start
    // adds none.
    EXPECT_EQ(calls, (std::vector<std::string>{"sync buffer"}));
    calls.clear();
    presenter.OnSimulatorEvent(pneumora::mdlSimulatorEventType::StandbySimulation);
    runDeferred();
    presenter.AlarmResetButtonPressed();
    // The first sync is the postponed one from the standby event. The reset button then resets and
    // syncs within the press itself, as no runDeferred follows it.
    EXPECT_EQ(calls, (std::vector<std::string>{"sync buffer", "reset buffer", "sync buffer"}));
}

} // namespace
