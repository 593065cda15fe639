/*
 * Ties the panel's scene objects to its presenter. Enabling registers the button clicks, enables
 * the presenter, which calls back to set the layout and the pressure default, and then announces
 * the opening. Disabling undoes the registrations and drops limit changes that were not confirmed.
 * Scene objects are held mostly by guarded pointers and tested before use, as a scene may leave
 * some out or destroy them first. The composer at the end builds the presenter and registers it
 * for this view.
 */
#include "AlarmsView.h"

#include "DIResolver.h"
#include "SceneObject.h"
#include "mdlAlarmManager.h"

namespace pneumora {

namespace {

void setActive(QObject* object, bool active) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, active);
    }
}

} // namespace

void AlarmsView::onEnabled() {
    ReactiveView::onEnabled();
    // The click handlers hold the presenter weakly, so a registered button does not keep it alive
    // and a late click does nothing.
    const std::weak_ptr<AlarmsPresenter> presenter = Presenter;
    const std::pair<QObject*, void (AlarmsPresenter::*)()> clicks[] = {
        {_overlayButton, &AlarmsPresenter::AlarmsCloseButtonPressed},
        {_closeButton, &AlarmsPresenter::AlarmsCloseButtonPressed},
        {_cancelButton, &AlarmsPresenter::AlarmsCancelButtonPressed},
        {_confirmButton, &AlarmsPresenter::AlarmsConfirmButtonPressed},
        {_resetButton, &AlarmsPresenter::AlarmResetButtonPressed},
    };
    for (const auto& [button, method] : clicks) {
        if (button != nullptr && Presenter) {
            _buttons.AddActionFor(button, [presenter, method] {
                if (const auto target = presenter.lock()) {
                    ((*target).*method)();
                }
            });
        }
    }
    // Comes before the signal below, so that whoever reacts to opened finds the layout and the
    // pressure default already applied. Without a presenter the signal still goes out, with bound
    // false and openedTab 0.
    if (Presenter) {
        Presenter->Enable();
    }
    Q_EMIT opened();
}

void AlarmsView::onDisabled() {
    ReactiveView::onDisabled();
    for (QObject* button : {_overlayButton.data(), _closeButton.data(), _cancelButton.data(),
                            _confirmButton.data(), _resetButton.data()}) {
        // Pairs with AddActionFor in onEnabled, which registers the buttons again at the next
        // opening.
        if (button != nullptr) {
            _buttons.RemoveActionFor(button);
        }
    }
    if (Presenter) {
        Presenter->Disable();
    }
    // Closed without Confirm: what waited for it is dropped.
    for (const QPointer<mdlAlertButton>& alarm : _otherAlarms) {
        if (alarm) {
            alarm->DiscardHeldAlertLimits();
        }
    }
    if (_pressureAlarm) {
        _pressureAlarm->DiscardHeldAlertLimits();
    }
}

QQmlListProperty<mdlAlertButton> AlarmsView::otherAlarmsProperty() {
    using List = QQmlListProperty<mdlAlertButton>;
    // The list is built by hand because QQmlListProperty's ready-made form takes a QList of raw
    // pointers, as autoviaObjects has, and this one holds QPointers. The callbacks get the list's
    // address back through data and cast it to its real type, so the casts must change with the
    // member's type.
    return {this,
            &_otherAlarms,
            [](List* list, mdlAlertButton* alarm) {
                static_cast<QList<QPointer<mdlAlertButton>>*>(list->data)->append(alarm);
            },
            [](List* list) { return static_cast<QList<QPointer<mdlAlertButton>>*>(list->data)->size(); },
            [](List* list, qsizetype index) {
                // Gives null for a control that has been destroyed; its place stays, so the other
                // indexes do not shift.
                return static_cast<QList<QPointer<mdlAlertButton>>*>(list->data)->at(index).data();
            },
            [](List* list) { static_cast<QList<QPointer<mdlAlertButton>>*>(list->data)->clear(); }};
}

void AlarmsView::PrepareAlarmsLayout(bool isAutovia, bool isWizard) {
    for (QObject* object : _autoviaObjects) {
        setActive(object, isAutovia);
    }
    // As a wizard step the panel shows the bottom container and hides the backdrop and Close,
    // leaving Confirm and Cancel as its ways out. This does not depend on the closed-loop flag
    // above.
    setActive(_bottomContainer, isWizard);
    setActive(_overlayButton, !isWizard);
    setActive(_closeButton, !isWizard);
}

void AlarmsView::SetDefaultPressureHighAlarmExternalCall(float value) {
    if (_pressureAlarm) {
        _pressureAlarm->ApplySetDefaultValuesTopButton(value);
    }
}

void AlarmsView::ApplyPressureLimitsExternalCall() {
    if (_pressureAlarm) {
        // The pressure limits are applied unconditionally, the other controls' only as far as they
        // are held. Both must happen before the panel is disabled, which discards what is held.
        _pressureAlarm->ApplyAlertLimits();
    }
    for (const QPointer<mdlAlertButton>& alarm : _otherAlarms) {
        if (alarm) {
            alarm->ApplyHeldAlertLimits();
        }
    }
}

void AlarmsView::ResetAlarmBufferExternalCall() {
    if (mdlAlarmManager* alarms = mdlAlarmManager::Instance()) {
        alarms->ResetInactiveAlarms();
    }
}

// The copy is a second list over the device's buffer model, so it is always in step; the signal lets a
// look that keeps state of its own take it again.
void AlarmsView::SyncAlarmBufferExternalCall() {
    Q_EMIT bufferSynced();
}

std::shared_ptr<IAlarmsPanelPresenter> AlarmsPanelComposer::ComposeAlarmsPresenter(DIResolver& resolver,
                                                                                   MainStore& store,
                                                                                   const QString& resolveId) {
    // A null connector is accepted: the presenter then skips its event subscriptions. No deferrer
    // is given, so its syncs run through the frame loop.
    auto presenter = std::make_shared<AlarmsPresenter>(store, _connector.data());
    resolver.AddPresenter<AlarmsPresenter, AlarmsView, IAlarmsView>(presenter, resolveId);
    return presenter;
}

} // namespace pneumora
