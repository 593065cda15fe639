/*
 * Connects the Alarms panel's view to the store and to the simulator's alarm events. The tab, the
 * form and the wizard flag are set from outside, and Enable hands them to the tab selector and the
 * view. Button presses become store actions or calls on the view. In the closed-loop form, alarm
 * changes and standby also make the view refresh its copy of the buffer a frame later.
 */
#include "AlarmsPanel.h"

#include "DIResolver.h"
#include "MainStore.h"
#include "Selectors.h"
#include "Yield.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

AlarmsPresenter::AlarmsPresenter(MainStore& store, mdlSimulatorConnector* connector, Deferrer deferrer)
    : _store(store)
    , _connector(connector)
    , _deferrer(std::move(deferrer)) {}

AlarmsPresenter::~AlarmsPresenter() {
    *_alive = false;
}

void AlarmsPresenter::Compose(DIResolver& resolver, const QString& id) {
    _tabSelector =
        std::make_shared<TabSelectorPresenter<AlarmsTab>>(std::make_shared<TabSelectorModel<AlarmsTab>>());
    resolver
        .AddPresenter<TabSelectorPresenter<AlarmsTab>, AlarmsTabSelectorView, ITabSelectorView<AlarmsTab>>(
            _tabSelector, id);
}

void AlarmsPresenter::Enable() {
    if (_connector) {
        _connector->Init();
        _connector->OnAlarmStatusChangeEvent->subscribe(this, &AlarmsPresenter::OnAlarmStatusChanged);
        _connector->OnSimulatorEvent->subscribe(this, &AlarmsPresenter::OnSimulatorEvent);
    }
    // The tab index reaches the selector here and not in SetSelectedIndex, so it has to be set
    // before Enable to count for this opening.
    if (_tabSelector) {
        _tabSelector->SelectedIndexProperty = SelectedIndexProperty;
    }
    if (View != nullptr) {
        View->PrepareAlarmsLayout(IsAutoviaProperty, IsWizardProperty);
        View->SetDefaultPressureHighAlarmExternalCall(
            Selectors::GetParameterValue(*_store.State(), mdlVentilatorParameterType::Pressure_high));
        if (IsAutoviaProperty) {
            View->SyncAlarmBufferExternalCall();
        }
    }
}

void AlarmsPresenter::Disable() {
    // Mirrors the subscriptions made in Enable. A sync that is already deferred can still run
    // after this.
    if (_connector) {
        _connector->OnAlarmStatusChangeEvent->unsubscribe(this, &AlarmsPresenter::OnAlarmStatusChanged);
        _connector->OnSimulatorEvent->unsubscribe(this, &AlarmsPresenter::OnSimulatorEvent);
    }
}

void AlarmsPresenter::AlarmsCancelButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

void AlarmsPresenter::AlarmsCloseButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

void AlarmsPresenter::AlarmsConfirmButtonPressed() {
    _store.Dispatch(StateActionType::ConfirmAutoviaMode);
    // The limits go out before the navigation, because AlarmsView discards those still held when
    // it is disabled.
    if (View != nullptr) {
        View->ApplyPressureLimitsExternalCall();
    }
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

void AlarmsPresenter::AlarmResetButtonPressed() {
    // The ordinary form's Reset is the buffer's own button on the device screen; only the closed-loop
    // form's copy resets through here.
    if (IsAutoviaProperty && View != nullptr) {
        View->ResetAlarmBufferExternalCall();
        View->SyncAlarmBufferExternalCall();
    }
}

void AlarmsPresenter::OnAlarmStatusChanged(AlarmID, mdlAlarmEventType) {
    SyncLater();
}

void AlarmsPresenter::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation) {
        SyncLater();
    }
}

// The device screen updates its buffer in its own handler of the same event; the copy is taken a frame
// later, so it reflects the event.
void AlarmsPresenter::SyncLater() {
    // The weak pointer expires with the presenter, so a call that outlives it touches nothing. The
    // form and the view are tested when the call runs, not when it is queued.
    auto sync = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.lock() && IsAutoviaProperty && View != nullptr) {
            View->SyncAlarmBufferExternalCall();
        }
    };
    if (_deferrer) {
        _deferrer(sync);
        return;
    }
    // The call is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, a temporary that is gone by the next
    // frame.
    Yield::Run([](std::function<void()> call) -> platform::Routine {
        co_await platform::nextFrame();
        call();
    }(sync));
}

} // namespace pneumora
