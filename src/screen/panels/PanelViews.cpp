/*
 * Connects the panels' buttons to their presenters. Each view registers its click actions when it
 * is enabled and removes them when it is disabled, so a hidden panel's buttons do not reach its
 * presenter through this view. The presenter has to be set before the view is enabled, because the
 * actions take the presenter held at that moment. The two controls views also pass every frame on
 * to their presenter.
 */
#include "PanelViews.h"

#include "DISimulatorManager.h"
#include "Injector.h"
#include "SceneTree.h"
#include "mdlCircleButton.h"

namespace pneumora {

namespace {

// The action holds the presenter weakly, so a registered click does not keep it alive. Locking it
// for the call keeps it from being destroyed halfway through its own method, and a click after its
// end does nothing.
template <typename Presenter, typename Method>
void addClick(ButtonsActionRegister& buttons, QObject* button, const std::shared_ptr<Presenter>& presenter,
              Method method) {
    // Scene data may leave a button unset, and a view may have no presenter yet; neither gets an
    // action.
    if (button == nullptr || !presenter) {
        return;
    }
    buttons.AddActionFor(button, [weak = std::weak_ptr<Presenter>(presenter), method] {
        if (const auto target = weak.lock()) {
            ((*target).*method)();
        }
    });
}

void removeClick(ButtonsActionRegister& buttons, QObject* button) {
    if (button != nullptr) {
        buttons.RemoveActionFor(button);
    }
}

} // namespace

void ControlsView::onEnabled() {
    ReactiveView::onEnabled();
    addClick(_buttons, _overlayButton, Presenter, &ControlsPresenter::ControlsCloseButtonPressed);
    addClick(_buttons, _closeButton, Presenter, &ControlsPresenter::ControlsCloseButtonPressed);
}

void ControlsView::onDisabled() {
    ReactiveView::onDisabled();
    removeClick(_buttons, _overlayButton);
    removeClick(_buttons, _closeButton);
}

void ControlsView::onUpdate(double) {
    if (Presenter) {
        Presenter->Update();
    }
}

void ModeControlsView::onEnabled() {
    ReactiveView::onEnabled();
    addClick(_buttons, _confirmButton, Presenter, &ModeControlsPresenter::VirtualViewConfirmButtonPressed);
    addClick(_buttons, _cancelButton, Presenter, &ModeControlsPresenter::VirtualViewCancelButtonPressed);
}

void ModeControlsView::onDisabled() {
    ReactiveView::onDisabled();
    removeClick(_buttons, _confirmButton);
    removeClick(_buttons, _cancelButton);
}

void ModeControlsView::onUpdate(double) {
    if (Presenter) {
        Presenter->Update();
    }
}

// Created is called only on a presenter that is already set here; one set later does not get the
// call from this view.
void ModeSelectorUIManager::onCreated() {
    ReactiveView::onCreated();
    if (Presenter) {
        Presenter->Created();
    }
}

void ModeSelectorUIManager::onEnabled() {
    ReactiveView::onEnabled();
    addClick(_buttons, _modesOverlayButton, Presenter, &ModeSelectorPresenter::CancelButtonPressed);
    addClick(_buttons, _modesViewCancelButton, Presenter, &ModeSelectorPresenter::CancelButtonPressed);
    addClick(_buttons, _closeButton, Presenter, &ModeSelectorPresenter::CancelButtonPressed);
    addClick(_buttons, _modesViewConfirmButton, Presenter,
             &ModeSelectorPresenter::ModesViewConfirmButtonPressed);
}

void ModeSelectorUIManager::onDisabled() {
    ReactiveView::onDisabled();
    // The QPointers read as null once their buttons are destroyed, and removeClick skips those.
    for (QObject* button : {_modesOverlayButton.data(), _modesViewCancelButton.data(), _closeButton.data(),
                            _modesViewConfirmButton.data()}) {
        removeClick(_buttons, button);
    }
}

void VentilatorParametersSyncView::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    // The first view of the screen to be injected builds the scene's composition.
    if (injector.canProvide<DISimulatorManager>()) {
        // The result is dropped on purpose: asking for the manager is what gets it built. The
        // check above lets the view work with an injector that has no such binding.
        injector.get<DISimulatorManager>();
    }
}

// Inactive objects are searched too, so buttons in a panel that is still hidden are found. Without
// a presenter the call is lost, not kept for later.
void VentilatorParametersSyncView::TakeCircleButtons(QObject* root) {
    if (Presenter && root != nullptr) {
        Presenter->AddCircleButtons(
            platform::SceneTree::findAll<mdlCircleButton>(root, platform::Inactive::Include));
    }
}

void VentilatorParametersSyncView::onEnabled() {
    addClick(_buttons, _modesViewConfirmButton, Presenter,
             &VentilatorParametersSyncPresenter::ModesViewConfirmButtonPressed);
    addClick(_buttons, _virtualViewConfirmButton, Presenter,
             &VentilatorParametersSyncPresenter::VirtualViewConfirmButtonPressed);
    if (Presenter) {
        Presenter->Enable();
    }
}

// The clicks are removed first, so no confirmation comes through them once the presenter is
// disabled.
void VentilatorParametersSyncView::onDisabled() {
    removeClick(_buttons, _modesViewConfirmButton);
    removeClick(_buttons, _virtualViewConfirmButton);
    if (Presenter) {
        Presenter->Disable();
    }
}

} // namespace pneumora
