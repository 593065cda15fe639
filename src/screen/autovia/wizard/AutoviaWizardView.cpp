/*
 * Ties the set-up panel's buttons, toggles and limits to its presenter. User input and ventilator
 * parameter changes go to the presenter through handlers that live from onEnabled() to
 * onDisabled(); the presenter answers through the Update, Toggle and Show methods, which set the
 * scene objects and emit lookChanged for QML. Values set by the presenter reach the toggles
 * without a change event, so they don't return as user input. The selected tab has no signal of
 * its own and is polled in onUpdate().
 */
#include "AutoviaWizardView.h"

#include "SceneObject.h"
#include "ToggleWidget.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {

// The logic of a circle button given by its item (or the logic itself).
mdlCircleButton* circleButtonOf(QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* button = qobject_cast<mdlCircleButton*>(object)) {
        return button;
    }
    // Looks at direct children only, so a circle button nested deeper in the item is not picked up
    // by mistake.
    return object->findChild<mdlCircleButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void setUpperLimit(QObject* object, float maxLimit) {
    if (mdlCircleButton* button = circleButtonOf(object)) {
        // The limit counts only with its flag on, and UpdateUI() comes last so that it sees both
        // new values.
        button->UseMaxLimit = true;
        button->MaxLimitValue = maxLimit;
        button->UpdateUI();
    }
}

void setLowerLimit(QObject* object, float minLimit) {
    if (mdlCircleButton* button = circleButtonOf(object)) {
        button->UseMinLimit = true;
        button->MinLimitValue = minLimit;
        button->UpdateUI();
    }
}

void setActive(QObject* object, bool active) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, active);
    }
}

void setQuietly(platform::ToggleWidget* toggle, bool isOn) {
    if (toggle != nullptr) {
        // The plain setter would run the On...Toggled handlers below and send the presenter's own
        // value back to it.
        toggle->setIsOnWithoutNotify(isOn);
    }
}

} // namespace

void AutoviaWizardView::onCreated() {
    ReactiveView::onCreated();
    // The weaning settings start disabled until the presenter enables them.
    ToggleAutomaticSBT(false);
}

void AutoviaWizardView::onEnabled() {
    ReactiveView::onEnabled();
    if (!Presenter) {
        return;
    }
    // Weak, so that registered clicks neither keep the presenter alive nor call one that has gone.
    const std::weak_ptr<AutoviaWizardPresenter> weak = Presenter;
    const std::pair<QObject*, void (AutoviaWizardPresenter::*)()> clicks[] = {
        {_targetOverlayButton, &AutoviaWizardPresenter::CloseButtonPressed},
        {_closeButton, &AutoviaWizardPresenter::CloseButtonPressed},
        {_backButton, &AutoviaWizardPresenter::BackButtonPressed},
        {_continueButton, &AutoviaWizardPresenter::ContinueButtonPressed},
    };
    for (const auto& [button, method] : clicks) {
        if (button != nullptr) {
            _buttons.AddActionFor(button, [weak, method] {
                if (const auto target = weak.lock()) {
                    ((*target).*method)();
                }
            });
        }
    }
    // Toggles call the view, not the presenter directly, since the subscription is tied to this
    // object and removed with the same method pointers.
    const std::pair<platform::ToggleWidget*, void (AutoviaWizardView::*)(bool)> toggles[] = {
        {_ardsToggle, &AutoviaWizardView::OnArdsToggled},
        {_brainInjuryToggle, &AutoviaWizardView::OnBrainInjuryToggled},
        {_hypercapniaToggle, &AutoviaWizardView::OnHypercapniaToggled},
        {_automaticSbtToggle, &AutoviaWizardView::OnAutomaticSbtToggled},
    };
    for (const auto& [toggle, method] : toggles) {
        if (toggle != nullptr) {
            toggle->onValueChanged.subscribe(this, method);
        }
    }
    _connector = mdlSimulatorConnector::Instance();
    // The event itself may be absent, so it is checked as well as the connector.
    if (_connector && _connector->OnVentilatorParameterChangeEvent) {
        _connector->OnVentilatorParameterChangeEvent->subscribe(
            this, &AutoviaWizardView::OnVentilatorParameterChange);
    }
    // Comes after the subscriptions, so changes that follow from enabling can already reach the
    // view.
    Presenter->Enable();
    // selectedTab is read straight from the presenter, so QML has to be told to read it again.
    Q_EMIT lookChanged();
}

void AutoviaWizardView::onDisabled() {
    ReactiveView::onDisabled();
    for (QObject* button :
         {_targetOverlayButton.data(), _closeButton.data(), _backButton.data(), _continueButton.data()}) {
        if (button != nullptr) {
            _buttons.RemoveActionFor(button);
        }
    }
    // Must pair the same toggles and methods as onEnabled(); a pair missing here would stay
    // subscribed and be added again at the next showing.
    const std::pair<platform::ToggleWidget*, void (AutoviaWizardView::*)(bool)> toggles[] = {
        {_ardsToggle, &AutoviaWizardView::OnArdsToggled},
        {_brainInjuryToggle, &AutoviaWizardView::OnBrainInjuryToggled},
        {_hypercapniaToggle, &AutoviaWizardView::OnHypercapniaToggled},
        {_automaticSbtToggle, &AutoviaWizardView::OnAutomaticSbtToggled},
    };
    for (const auto& [toggle, method] : toggles) {
        if (toggle != nullptr) {
            toggle->onValueChanged.unsubscribe(this, method);
        }
    }
    if (_connector && _connector->OnVentilatorParameterChangeEvent) {
        _connector->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &AutoviaWizardView::OnVentilatorParameterChange);
    }
    // From here OnVentilatorParameterChange() ignores calls until the next onEnabled() fetches the
    // connector anew.
    _connector.clear();
    if (Presenter) {
        Presenter->Disable();
    }
}

void AutoviaWizardView::onUpdate(double) {
    if (!Presenter) {
        return;
    }
    Presenter->Update();
    // Emits once per change, not per frame. _shownTab starts at -1, so a first index of 0 already
    // counts as a change. It is updated before the signal.
    if (Presenter->SelectedTabIndex() != _shownTab) {
        _shownTab = Presenter->SelectedTabIndex();
        Q_EMIT lookChanged();
    }
}

void AutoviaWizardView::OnArdsToggled(bool isOn) {
    if (Presenter) {
        Presenter->ARDSToggleValueChanged(isOn);
    }
}

void AutoviaWizardView::OnBrainInjuryToggled(bool isOn) {
    if (Presenter) {
        Presenter->BrainInjuryToggleValueChanged(isOn);
    }
}

void AutoviaWizardView::OnHypercapniaToggled(bool isOn) {
    if (Presenter) {
        // The hypercapnia toggle is the presenter's COPD condition; UpdateConditionToggles() maps
        // it the same way back.
        Presenter->CopdToggleValueChanged(isOn);
    }
}

void AutoviaWizardView::OnAutomaticSbtToggled(bool isOn) {
    if (Presenter) {
        Presenter->AutomaticSBTToggleValueChanged(isOn);
    }
}

void AutoviaWizardView::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    if (Presenter && _connector) {
        // The event carries only the type, so the current value is fetched from the connector.
        Presenter->OnVentilatorParameterChange(type, _connector->GetVentilatorParameterValue(type));
    }
}

void AutoviaWizardView::UpdateBackButtonText(LanguageID languageID) {
    // Passes on the enumerator's name, such as ID_BtnCancel, not a translated text.
    _backTextId = QString::fromLatin1(enumName(languageID));
    Q_EMIT lookChanged();
}

void AutoviaWizardView::ToggleLobrelTab(bool enabled) {
    if (_lobrelButton != nullptr) {
        // Set by property name because the button is known only as a QObject; the flag below lets
        // QML follow even without a button.
        _lobrelButton->setProperty("interactable", enabled);
    }
    _lobrelTabEnabled = enabled;
    Q_EMIT lookChanged();
}

void AutoviaWizardView::ShowWizardsContainer(bool isWizard) {
    // The footer and modes overlay belong to the wizard form, the target overlay button to the
    // other, so it takes the opposite value.
    setActive(_wizardContainerBottom, isWizard);
    setActive(_modesOverlay, isWizard);
    setActive(_targetOverlayButton, !isWizard);
    _isWizard = isWizard;
    Q_EMIT lookChanged();
}

void AutoviaWizardView::UpdateConditionToggles(bool isArdsOn, bool isCopdOn, bool isBrainInjuryOn) {
    // Three bools in a row are easy to swap: the order is ARDS, COPD, brain injury.
    setQuietly(_ardsToggle, isArdsOn);
    setQuietly(_hypercapniaToggle, isCopdOn);
    setQuietly(_brainInjuryToggle, isBrainInjuryOn);
}

void AutoviaWizardView::UpdateTargetShiftMaxLimit(float maxLimit) {
    for (QObject* button : _spO2TargetShiftButtons) {
        setUpperLimit(button, maxLimit);
    }
}

void AutoviaWizardView::UpdatePsupportMaxMinLimit(float minLimit) {
    // A lower limit on the button for the maximum; the next method puts an upper limit on the
    // button for the minimum. Swapping the two would bound the wrong ends.
    setLowerLimit(_psupportMaxButton, minLimit);
}

void AutoviaWizardView::UpdatePsupportMinMaxLimit(float maxLimit) {
    setUpperLimit(_psupportMinButton, maxLimit);
}

void AutoviaWizardView::UpdateAutomaticSBTToggle(bool isOn) {
    // Moves the switch only; ToggleAutomaticSBT() decides whether the settings beneath it can be
    // used.
    setQuietly(_automaticSbtToggle, isOn);
}

void AutoviaWizardView::ToggleAutomaticSBT(bool enabled) {
    for (QObject* object : _automaticSbtButtons) {
        // List entries without a circle button are skipped, yet the flag and signal after the loop
        // still follow.
        if (mdlCircleButton* button = circleButtonOf(object)) {
            if (enabled) {
                button->EnableButton();
            } else {
                button->DisableButton();
            }
        }
    }
    _automaticSbtEnabled = enabled;
    Q_EMIT lookChanged();
}

} // namespace pneumora
