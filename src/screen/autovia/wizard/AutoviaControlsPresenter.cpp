/*
 * Runs the closed-loop controls panel: it owns the tab selection and turns button presses into
 * store actions. The selected index lives here, not in the tab selector; TabSelected() accepts or
 * refuses a tap and Update() writes the result back to the selector. Enable() and Disable()
 * bracket each showing, and IsForWizardProperty must be set before Enable(), which passes it to
 * the view.
 */
#include "AutoviaControlsPresenter.h"

#include "DIResolver.h"
#include "MainStore.h"

namespace pneumora {

AutoviaControlsPresenter::AutoviaControlsPresenter(MainStore& store)
    : _controlsTabSelectorPresenter(std::make_shared<TabSelectorPresenter<ControlsTab>>(
          std::make_shared<TabSelectorModel<ControlsTab>>()))
    , _store(store) {}

AutoviaControlsPresenter::~AutoviaControlsPresenter() {
    // The selector is shared and may outlive this object, so the subscription to it has to end
    // here.
    Disable();
}

void AutoviaControlsPresenter::Compose(DIResolver& resolver, const QString&) {
    // Registered under a fixed id; the id passed to Compose is not used.
    resolver.AddPresenter<TabSelectorPresenter<ControlsTab>, ControlsTabSelectorView,
                          ITabSelectorView<ControlsTab>>(_controlsTabSelectorPresenter,
                                                         QStringLiteral("autovia"));
}

void AutoviaControlsPresenter::Enable() {
    _controlsSelectedTabIndex = static_cast<int>(ControlsTab::Basic);
    _controlsTabSelectorPresenter->TabSelected.subscribe(this, &AutoviaControlsPresenter::TabSelected);
    if (View != nullptr) {
        View->ShowControlsContainer(IsForWizardProperty);
    }
}

void AutoviaControlsPresenter::Disable() {
    _controlsTabSelectorPresenter->TabSelected.unsubscribe(this, &AutoviaControlsPresenter::TabSelected);
}

void AutoviaControlsPresenter::Update() {
    // Written on every update, so a tab the selector moved to but TabSelected() refused is put
    // back.
    _controlsTabSelectorPresenter->SelectedIndexProperty = _controlsSelectedTabIndex;
}

void AutoviaControlsPresenter::TabSelected(int tabIndex) {
    if (tabIndex == static_cast<int>(ControlsTab::Apnea)) {
        // Returns before the index changes: from Basic, a tap on Apnea shows the message and the
        // next Update() selects Basic again.
        _store.Dispatch(StateActionType::ShowNotAvailableMessage);
        return;
    }
    _controlsSelectedTabIndex = tabIndex;
}

void AutoviaControlsPresenter::CancelButtonPressed() {
    // Only navigates; this presenter holds no edited values to undo.
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

void AutoviaControlsPresenter::CloseButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

void AutoviaControlsPresenter::ConfirmButtonPressed() {
    _store.Dispatch(StateActionType::AutoviaControlsConfirmButtonPressed);
}

void AutoviaControlsPresenter::SighButtonPressed() {
    _store.Dispatch(StateActionType::ShowNotAvailableMessage);
}

} // namespace pneumora
