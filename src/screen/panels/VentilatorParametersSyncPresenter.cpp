/*
 * Turns navigation messages, connector and model events and circle button presses into store
 * actions, and passes the store's setting changes the other way to the write-back. Enable builds
 * the subscriptions in a fixed order, with the first settings load ahead of the write-back
 * subscription, and Disable takes them down again. The handlers hold no logic of their own beyond
 * picking the action and its payload; the middlewares decide what follows. The `_enabled` flag
 * guards both directions, so repeated calls change nothing.
 */
#include "VentilatorParametersSyncPresenter.h"

#include "ParametersSlice.h"
#include "VentilatorModel.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>
#include <utility>

namespace pneumora {

VentilatorParametersSyncPresenter::VentilatorParametersSyncPresenter(
    MainStore& store, std::shared_ptr<ActiveVentModeConnectorAdapter> activeVentModeConnectorAdapter,
    std::shared_ptr<VentilationStateAdapter> ventilationStateAdapter,
    EventManager<VentilatorEventType>* ventilatorEventManager,
    std::vector<QPointer<mdlCircleButton>> mdlCircleButtons, std::shared_ptr<ParameterWriteBack> writeBack)
    : _store(store)
    , _activeVentModeConnectorAdapter(std::move(activeVentModeConnectorAdapter))
    , _ventilationStateAdapter(std::move(ventilationStateAdapter))
    , _ventilatorEventManager(ventilatorEventManager)
    , _mdlCircleButtons(std::move(mdlCircleButtons))
    , _writeBack(std::move(writeBack)) {}

// The subscriptions call back through `this`, so they must be gone before the object is.
VentilatorParametersSyncPresenter::~VentilatorParametersSyncPresenter() {
    Disable();
}

// The order matters: the store hears of the start first, then the listeners are added, then the
// closed-loop settings are loaded, and only after that do setting changes flow to the write-back.
void VentilatorParametersSyncPresenter::Enable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    _store.Dispatch(StateActionType::VentilatorSimulatorStarted);
    ListenToNavigation();
    _activeVentModeConnectorAdapter->AddListenerAndTrigger(
        [this](VentModeID mode) { OnVentModeChange(mode); });
    _ventilationStateAdapter->AddListenerAndTrigger(
        [this](VentStatus status) { OnVentilationStateChange(status); });
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    if (connector != nullptr) {
        connector->Init();
        // Subscribed after Init, so changes raised inside Init are not heard here. The flag
        // records that a connector was present, and Disable unsubscribes only if it is set.
        connector->OnVentilatorParameterChangeEvent->subscribe(
            this, &VentilatorParametersSyncPresenter::OnVentilatorParameterChange);
        _parameterListenerAdded = true;
    }
    // The first load of the closed-loop settings only fills the store: written back it would put another
    // mode's previews into the live table, and before the definition data arrives it holds no real values.
    OnSelectedVentModeChange(VentModeID::AKRL);
    // The load above goes through VentilatorParametersSyncInitialized, which starts no hold, so
    // this subscription must not exist before it. The callback captures its own shared pointer to
    // the write-back rather than `this`, which keeps the write-back alive as long as the
    // subscription.
    _ventilatorParameterUnsubscriber = ParametersSlice::SubscribeToVentilatorParameters(
        _store, [writeBack = _writeBack](mdlVentilatorParameterType type, float value) {
            writeBack->Write(type, value);
        });
    if (_ventilatorEventManager != nullptr) {
        _ventilatorEventManager->Subscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                           &VentilatorParametersSyncPresenter::OnVentilatorDataLoaded);
    }
    ListenToCircleButtons(true);
}

void VentilatorParametersSyncPresenter::Disable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    StopListeningToNavigation();
    _activeVentModeConnectorAdapter->RemoveListener();
    _ventilationStateAdapter->RemoveListener();
    if (_parameterListenerAdded) {
        _parameterListenerAdded = false;
        // Asked for again instead of remembered, because the connector may no longer exist by the
        // time the presenter is disabled.
        if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
            connector->OnVentilatorParameterChangeEvent->unsubscribe(
                this, &VentilatorParametersSyncPresenter::OnVentilatorParameterChange);
        }
    }
    if (_ventilatorParameterUnsubscriber) {
        // The member is emptied before the call, so the unsubscriber runs once and a later Enable
        // starts with an empty one.
        std::exchange(_ventilatorParameterUnsubscriber, {})();
    }
    if (_ventilatorEventManager != nullptr) {
        _ventilatorEventManager->Unsubscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                             &VentilatorParametersSyncPresenter::OnVentilatorDataLoaded);
    }
    ListenToCircleButtons(false);
}

// Without a channel no listener is added and the list of ids stays empty. The two overlay messages
// share one handler, so five names lead to four methods.
void VentilatorParametersSyncPresenter::ListenToNavigation() {
    platform::NavigationChannel* channel = platform::NavigationChannel::current();
    if (channel == nullptr) {
        return;
    }
    const std::pair<QString, void (VentilatorParametersSyncPresenter::*)()> messages[] = {
        {QStringLiteral("SelectModeEnterProxy"),
         &VentilatorParametersSyncPresenter::OnSelectModeEnterProxyMessage},
        {QStringLiteral("SelectModeExitProxy"),
         &VentilatorParametersSyncPresenter::OnSelectModeExitProxyMessage},
        {QStringLiteral("ShowActivateStandby"),
         &VentilatorParametersSyncPresenter::OnShowActivateStandbyMessage},
        {QStringLiteral("CloseVirtualOverlay"), &VentilatorParametersSyncPresenter::OnCloseOverlayMessage},
        {QStringLiteral("CloseRealOverlay"), &VentilatorParametersSyncPresenter::OnCloseOverlayMessage},
    };
    for (const auto& [name, handler] : messages) {
        // The handler is copied into the callback because the table is local and ends with this
        // method, while the callback lives until StopListeningToNavigation.
        _navigationListeners.push_back(
            channel->listen(name, [this, handler = handler] { (this->*handler)(); }));
    }
}

void VentilatorParametersSyncPresenter::StopListeningToNavigation() {
    platform::NavigationChannel* channel = platform::NavigationChannel::current();
    // The list is emptied even when the channel is gone, so old ids are not carried into the next
    // Enable.
    for (const auto id : std::exchange(_navigationListeners, {})) {
        if (channel != nullptr) {
            channel->stopListening(id);
        }
    }
}

void VentilatorParametersSyncPresenter::ListenToCircleButtons(bool listen) {
    for (const QPointer<mdlCircleButton>& button : _mdlCircleButtons) {
        // A destroyed button leaves a null QPointer in the list, which is skipped here rather than
        // removed.
        if (!button) {
            continue;
        }
        if (listen) {
            button->OnApplyValuesEvent.subscribe(
                this, &VentilatorParametersSyncPresenter::OnCircleButtonApplyValues);
        } else {
            button->OnApplyValuesEvent.unsubscribe(
                this, &VentilatorParametersSyncPresenter::OnCircleButtonApplyValues);
        }
    }
}

// While disabled the buttons are only remembered, and Enable subscribes to them later; while
// enabled a new one is subscribed at once. With A known, the input A, null, B, B adds B a single
// time, because the search also sees buttons added earlier in the same call.
void VentilatorParametersSyncPresenter::AddCircleButtons(const std::vector<mdlCircleButton*>& buttons) {
    for (mdlCircleButton* button : buttons) {
        const auto heard = [button](const QPointer<mdlCircleButton>& known) { return known == button; };
        if (button == nullptr || std::ranges::any_of(_mdlCircleButtons, heard)) {
            continue;
        }
        _mdlCircleButtons.emplace_back(button);
        if (_enabled) {
            button->OnApplyValuesEvent.subscribe(
                this, &VentilatorParametersSyncPresenter::OnCircleButtonApplyValues);
        }
    }
}

// Only reports the press, together with the button's setting and event mode. Nothing is written to
// the device here: a write follows only if the store's setting changes.
void VentilatorParametersSyncPresenter::OnCircleButtonApplyValues(mdlCircleButton* button, float value) {
    if (button == nullptr) {
        return;
    }
    _store.Dispatch(
        StateActionType::UserTriggeredCircleButtonOnApply,
        ParameterUpdatedPayload{button->VentilatorParameterType, value, button->CircleButtonEventMode});
}

// The sync middleware answers this with UpdateSelectedVentMode for the connector's selected mode.
void VentilatorParametersSyncPresenter::ModesViewConfirmButtonPressed() {
    _store.Dispatch(StateActionType::ModesViewConfirmButtonPressed);
}

void VentilatorParametersSyncPresenter::VirtualViewConfirmButtonPressed() {
    _store.Dispatch(StateActionType::VirtualViewConfirmButtonPressed);
}

// Loads the settings of `mode` into the store without selecting it: unlike UpdateSelectedVentMode,
// this action neither holds the write-back nor touches the Modes window.
void VentilatorParametersSyncPresenter::OnSelectedVentModeChange(VentModeID mode) {
    _store.Dispatch(StateActionType::VentilatorParametersSyncInitialized, mode);
}

void VentilatorParametersSyncPresenter::OnVentModeChange(VentModeID mode) {
    _store.Dispatch(StateActionType::UpdateActiveVentMode, mode);
}

void VentilatorParametersSyncPresenter::OnVentilationStateChange(VentStatus status) {
    _store.Dispatch(StateActionType::UpdateVentilationState, status);
}

// The event names only the setting, so its current value is fetched from the model. Without a
// model the change is passed over.
void VentilatorParametersSyncPresenter::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    mdlVentilatorModel* model = mdlVentilatorModel::Instance();
    if (model == nullptr) {
        return;
    }
    _store.Dispatch(StateActionType::SetVentilatorParameterValue,
                    ParameterValue{type, model->GetVentilatorParameterCurrentValue(type)});
}

void VentilatorParametersSyncPresenter::OnSelectModeEnterProxyMessage() {
    _store.Dispatch(StateActionType::UpdateUIProxyState, true);
}

// Also reached when the user leaves for the main screen, since the sync middleware sends
// SelectModeExitProxy on NavigateToMainScreen.
void VentilatorParametersSyncPresenter::OnSelectModeExitProxyMessage() {
    _store.Dispatch(StateActionType::UpdateUIProxyState, false);
}

void VentilatorParametersSyncPresenter::OnShowActivateStandbyMessage() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

// Closing an overlay counts as leaving, so a mode selected but not confirmed is cancelled along
// this path.
void VentilatorParametersSyncPresenter::OnCloseOverlayMessage() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

void VentilatorParametersSyncPresenter::OnVentilatorDataLoaded() {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        // Reloads through VentilatorParametersSyncInitialized, so a window selection in progress
        // is not changed by arriving data.
        OnSelectedVentModeChange(connector->ActiveVentMode);
    }
}

} // namespace pneumora
