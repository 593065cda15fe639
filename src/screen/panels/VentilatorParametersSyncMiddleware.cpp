/*
 * Handles an action in two halves around next(): Before loads settings or starts a hold ahead of
 * the rest of the chain, and After brings the Modes window, the connector and the write-back into
 * line once next() has returned. Both halves dispatch further actions, so one press runs nested
 * passes: ModesViewConfirmButtonPressed leads to UpdateSelectedVentMode, which leads to
 * SetVentilatorParameters and UpdateSelectedVentModePostModeSelection. Modes are read from the
 * connector, with KRL as the answer when there is no connector. A second, smaller middleware ends
 * the chain early by not calling next().
 */
#include "VentilatorParametersSyncMiddleware.h"

#include "FloatMath.h"
#include "MainStore.h"
#include "NavigationChannel.h"
#include "mdlSimulatorConnector.h"
#include "mdlUserMessageManager.h"

#include <QDebug>
#include <cmath>

namespace pneumora {

namespace {

mdlSimulatorConnector* connector() {
    return mdlSimulatorConnector::Instance();
}

VentModeID connectorSelectedMode() {
    mdlSimulatorConnector* instance = connector();
    return instance != nullptr ? instance->SelectedVentMode : VentModeID::KRL;
}

VentModeID connectorActiveMode() {
    mdlSimulatorConnector* instance = connector();
    return instance != nullptr ? instance->ActiveVentMode : VentModeID::KRL;
}

} // namespace

// The window is a raw pointer that is not owned, so it must outlive this object; null is allowed
// and skips the window steps. The message manager sits in a QPointer, which clears itself when the
// object is destroyed. The write-back must not be null, as it is used without a check.
VentilatorParametersSyncMiddleware::VentilatorParametersSyncMiddleware(
    IModesWindow* modeChanger, mdlUserMessageManager* userMessageManager,
    std::shared_ptr<ParameterWriteBack> writeBack)
    : _mdlModeChanger(modeChanger)
    , _mdlUserMessageManager(userMessageManager)
    , _writeBack(std::move(writeBack)) {}

// Without a connector the map comes back empty, and Before dispatches it all the same.
VentilatorParameterMap VentilatorParametersSyncMiddleware::LoadParameters(VentModeID mode) {
    VentilatorParameterMap parameters;
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return parameters;
    }
    for (const auto& row : enumTable<mdlVentilatorParameterType>()) {
        const mdlVentilatorParameterType type = row.value;
        if (type == mdlVentilatorParameterType::_COUNT) {
            continue;
        }
        VentilatorParameterPanelData record;
        record.VentilatorParameterType = type;
        record.Value = instance->GetVentilatorParameterValue(type, mode);
        record.MinValue = instance->GetVentilatorParameterMinValue(type, mode);
        record.MaxValue = instance->GetVentilatorParameterMaxValue(type, mode);
        // Rounded before the cast because a bare cast truncates: 1.9999 becomes 2 decimals here,
        // not 1.
        record.Decimals =
            static_cast<int>(std::nearbyint(instance->GetVentilatorParameterDecimalValue(type, mode)));
        record.Resolution = instance->GetVentilatorParameterResolutionValue(type, mode);
        if (type == mdlVentilatorParameterType::Insp_Trigger_type) {
            qWarning().noquote() << QStringLiteral("Insp trigger typet et to: %1").arg(record.toString());
        } else if (type == mdlVentilatorParameterType::Exp_Trigger_type) {
            qWarning().noquote() << QStringLiteral("Exp trigger typet et to: %1").arg(record.toString());
        }
        parameters.emplace(type, record);
    }
    return parameters;
}

void VentilatorParametersSyncMiddleware::Process(MainStore& store, const StateAction& action,
                                                 const std::function<void()>& next) {
    Before(store, action);
    next();
    After(store, action);
}

void VentilatorParametersSyncMiddleware::Before(MainStore& store, const StateAction& action) {
    switch (action.Type) {
    case StateActionType::UpdateSelectedVentMode:
        // A preview of another mode must not reach the live settings before it is confirmed.
        if (action.payloadAs<VentModeID>() != connectorActiveMode()) {
            // Drop discards what an earlier preview left waiting, then Hold starts a new wait.
            // Both must precede the load below: the presenter passes the store's setting changes
            // to its write-back, so the loaded preview would otherwise count as a change to write.
            _writeBack->Drop();
            _writeBack->Hold();
        }
        [[fallthrough]];
    // Both actions carry a VentModeID, which is what lets a selection share this load.
    // VentilatorParametersSyncInitialized alone starts no hold, and neither does selecting the
    // active mode.
    case StateActionType::VentilatorParametersSyncInitialized:
        store.Dispatch(StateActionType::SetVentilatorParameters,
                       LoadParameters(action.payloadAs<VentModeID>()));
        break;
    case StateActionType::ConfirmAutoviaMode:
        // Dispatched before the action goes on, so the panel values are applied in the store
        // before After calls ConfirmMode on the window.
        store.Dispatch(StateActionType::ApplyPanelValues, store.State()->SelectedVentMode);
        break;
    default:
        break;
    }
}

void VentilatorParametersSyncMiddleware::After(MainStore& store, const StateAction& action) {
    switch (action.Type) {
    case StateActionType::ParameterUpdated:
        if (_mdlModeChanger != nullptr) {
            const auto& payload = action.payloadAs<ParameterUpdatedPayload>();
            // Trigger types travel as float settings like the others, so 1.0 is handed to the
            // window as type 1. Other settings need no call to the window here.
            if (payload.ParameterType == mdlVentilatorParameterType::Exp_Trigger_type) {
                _mdlModeChanger->SetExpTriggerType(static_cast<int>(payload.Value));
            } else if (payload.ParameterType == mdlVentilatorParameterType::Insp_Trigger_type) {
                _mdlModeChanger->SetInspTriggerType(static_cast<int>(payload.Value));
            }
        }
        break;
    case StateActionType::ConfirmAutoviaMode:
        if (_mdlModeChanger != nullptr) {
            _mdlModeChanger->ConfirmMode();
        }
        break;
    case StateActionType::ModesViewConfirmButtonPressed:
        // The button press carries no mode, so the connector's selection is used. The nested
        // action passes through Before again, and that is where the hold begins.
        store.Dispatch(StateActionType::UpdateSelectedVentMode, connectorSelectedMode());
        break;
    case StateActionType::ShowNotAvailableMessage:
        if (_mdlUserMessageManager) {
            _mdlUserMessageManager->ShowNotAvailableMessage();
        }
        break;
    case StateActionType::UpdateSelectedVentMode:
        // The window goes first: mdlModeChanger::SelectMode writes its mode to the connector, and
        // the next line reads the connector's selection back.
        SelectOnModesWindow(store);
        store.Dispatch(StateActionType::UpdateSelectedVentModePostModeSelection, connectorSelectedMode());
        break;
    case StateActionType::NavigateToMainScreen:
        if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
            channel->send(QStringLiteral("SelectModeExitProxy"));
        }
        if (mdlSimulatorConnector* instance = connector()) {
            // Done after a confirmation as well as after a cancellation; mdlModeChanger::onEnabled
            // starts from this value when the window opens again.
            instance->SelectedVentMode = instance->ActiveVentMode;
        }
        SettleHeldWrites(store);
        break;
    default:
        break;
    }
}

void VentilatorParametersSyncMiddleware::SelectOnModesWindow(MainStore& store) {
    if (_mdlModeChanger == nullptr) {
        return;
    }
    if (store.State()->SelectedVentMode == VentModeID::AKRL) {
        _mdlModeChanger->SelectAutoviaMode();
    } else {
        _mdlModeChanger->SelectMode();
    }
    // The mode of a running apnea backup is taken over at once: nothing waits for a confirmation.
    if (_writeBack->IsHolding() && _mdlModeChanger->IsSelectedModeApplied()) {
        _writeBack->Release();
    }
}

// Settles a hold when the user returns to the main screen. An applied mode releases the waiting
// writes; without a window the mode counts as not applied, so they are dropped.
void VentilatorParametersSyncMiddleware::SettleHeldWrites(MainStore& store) {
    if (!_writeBack->IsHolding()) {
        return;
    }
    if (_mdlModeChanger != nullptr && _mdlModeChanger->IsSelectedModeApplied()) {
        _writeBack->Release();
        return;
    }
    // Cancelled: the store takes the active mode's settings again, which the device still has.
    _writeBack->Drop();
    store.Dispatch(StateActionType::VentilatorParametersSyncInitialized, connectorActiveMode());
}

void ParameterCheckerMiddleware::Process(MainStore& store, const StateAction& action,
                                         const std::function<void()>& next) {
    // The type is tested first because the payload may only be read as a VentModeID for an action
    // that carries one.
    if (action.Type == StateActionType::UpdateSelectedVentMode &&
        action.payloadAs<VentModeID>() == VentModeID::AKRL &&
        !store.State()->VentilatorParameterTypes.contains(VentModeID::AKRL)) {
        qCritical().noquote() << QStringLiteral(
                                     "Ignoring action %1 as VentilatorParameterTypes does not contain key %2")
                                     .arg(QString::fromLatin1(enumName(action.Type)),
                                          QString::fromLatin1(enumName(VentModeID::AKRL)));
        // Returning without next() keeps the action from every later link of the chain.
        return;
    }
    next();
}

} // namespace pneumora
