/*
 * Drives the tab strips and closing buttons of two controls panels, one for the running mode and
 * one for a mode still to be confirmed. The shared base remembers the tab and asks the mode
 * selector model whether a mode offers it. Each panel supplies that mode through TabsMode.
 * ComposeTabs must run before a strip exists, and UpdateTabs then keeps strip and remembered tab
 * equal.
 */
#include "ControlsPresenters.h"

#include "DIResolver.h"
#include "MainStore.h"
#include "ModeSelectorModel.h"

namespace pneumora {

ControlsPanelTabs::ControlsPanelTabs(MainStore& store, ModeSelectorModel& modeSelectorModel)
    : _store(store)
    , _modeSelectorModel(modeSelectorModel) {}

// Composing again starts from tab 0 with a new strip presenter. The callback captures this, so the
// panel must outlive the tab events.
void ControlsPanelTabs::ComposeTabs(DIResolver& resolver, const QString& tabSelectorId) {
    _selectedTabIndex = 0;
    _tabSelectorPresenter = std::make_shared<TabSelectorPresenter<ControlsTab>>(
        std::make_shared<TabSelectorModel<ControlsTab>>());
    resolver.AddPresenter<TabSelectorPresenter<ControlsTab>, ControlsTabSelectorView,
                          ITabSelectorView<ControlsTab>>(
        _tabSelectorPresenter, tabSelectorId, [this](TabSelectorPresenter<ControlsTab>& presenter) {
            presenter.TabSelected.subscribe([this](int tabIndex) { OnTabSelected(tabIndex); });
        });
}

// A refused tab leaves the index unchanged, and the next UpdateTabs sets the strip back to it.
void ControlsPanelTabs::OnTabSelected(int tabIndex) {
    if (!_modeSelectorModel.HasTabEnabledForMode(TabsMode(), tabIndex)) {
        _store.Dispatch(StateActionType::ShowNotAvailableMessage);
        return;
    }
    _selectedTabIndex = tabIndex;
}

void ControlsPanelTabs::UpdateTabs() {
    // Basic is exempt from the check because it is the fallback itself. With Apnea (2) remembered,
    // a mode without that tab gives 0.
    if (_selectedTabIndex != static_cast<int>(ControlsTab::Basic) &&
        !_modeSelectorModel.HasTabEnabledForMode(TabsMode(), _selectedTabIndex)) {
        _selectedTabIndex = static_cast<int>(ControlsTab::Basic);
    }
    if (_tabSelectorPresenter) {
        _tabSelectorPresenter->SelectedIndexProperty = _selectedTabIndex;
    }
}

ControlsPresenter::ControlsPresenter(MainStore& store, ModeSelectorModel& modeSelectorModel)
    : ControlsPanelTabs(store, modeSelectorModel) {}

void ControlsPresenter::Compose(DIResolver& resolver, const QString&) {
    // The two panels use different ids, which keeps their otherwise identical strips apart in the
    // resolver.
    ComposeTabs(resolver, QStringLiteral("real"));
}

void ControlsPresenter::ControlsCloseButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

VentModeID ControlsPresenter::TabsMode() const {
    return _store.State()->ActiveVentMode;
}

ModeControlsPresenter::ModeControlsPresenter(MainStore& store, ModeSelectorModel& modeSelectorModel)
    : ControlsPanelTabs(store, modeSelectorModel) {}

void ModeControlsPresenter::Compose(DIResolver& resolver, const QString&) {
    ComposeTabs(resolver, QStringLiteral("virtual"));
}

void ModeControlsPresenter::VirtualViewConfirmButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
    _store.Dispatch(StateActionType::VirtualViewConfirmButtonPressed);
}

void ModeControlsPresenter::VirtualViewCancelButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
    _store.Dispatch(StateActionType::VirtualViewCancelButtonPressed);
}

// Follows the selector's choice, which may differ from the running mode until it is confirmed.
VentModeID ModeControlsPresenter::TabsMode() const {
    return _modeSelectorModel.SelectedVentMode();
}

} // namespace pneumora
