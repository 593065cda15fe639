/*
 * Connects the panel's scene buttons to the presenter while the panel is enabled. onEnabled()
 * registers the clicks and then enables the presenter, which calls back into
 * ShowControlsContainer() to choose the footer; onDisabled() undoes both, and onUpdate() passes
 * frames on.
 */
#include "AutoviaControlsView.h"

#include "SceneObject.h"

namespace pneumora {

void AutoviaControlsView::onEnabled() {
    ReactiveView::onEnabled();
    if (!Presenter) {
        return;
    }
    // The click actions hold the presenter weakly: they don't keep it alive, and a click after it
    // has gone does nothing.
    const std::weak_ptr<AutoviaControlsPresenter> weak = Presenter;
    // The controls button and the close button share one action, so either leaves the panel.
    const std::pair<QObject*, void (AutoviaControlsPresenter::*)()> clicks[] = {
        {_cancelButton, &AutoviaControlsPresenter::CancelButtonPressed},
        {_confirmButton, &AutoviaControlsPresenter::ConfirmButtonPressed},
        {_sighButton, &AutoviaControlsPresenter::SighButtonPressed},
        {_controlsButton, &AutoviaControlsPresenter::CloseButtonPressed},
        {_closeButton, &AutoviaControlsPresenter::CloseButtonPressed},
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
    Presenter->Enable();
}

void AutoviaControlsView::onDisabled() {
    ReactiveView::onDisabled();
    // Must list the same buttons as onEnabled(), or an action would stay registered.
    for (QObject* button : {_cancelButton.data(), _confirmButton.data(), _sighButton.data(),
                            _controlsButton.data(), _closeButton.data()}) {
        if (button != nullptr) {
            _buttons.RemoveActionFor(button);
        }
    }
    if (Presenter) {
        Presenter->Disable();
    }
}

void AutoviaControlsView::onUpdate(double) {
    if (Presenter) {
        Presenter->Update();
    }
}

void AutoviaControlsView::ShowControlsContainer(bool isForWizard) {
    if (_bottomWizard != nullptr) {
        platform::SceneObject::setActive(_bottomWizard, isForWizard);
    }
    if (_bottomReal != nullptr) {
        platform::SceneObject::setActive(_bottomReal, !isForWizard);
    }
    _isWizard = isForWizard;
    // Sent even when a footer is missing or the form is the same.
    Q_EMIT formChanged();
}

} // namespace pneumora
