#pragma once

#include "ControlsTab.h"
#include "ReactiveInterfaces.h"
#include "TabSelectorPresenter.h"
#include "VentModeID.h"

#include <memory>

namespace pneumora {

class MainStore;
class ModeSelectorModel;

class IControlsView {
public:
    virtual ~IControlsView() = default;
};

class IModeControlsView {
public:
    virtual ~IModeControlsView() = default;
};

// What both controls panels share: a tab strip whose refused tabs show the not-available message and do
// not stay selected, and a remembered tab that survives closing and reopening the panel.
class ControlsPanelTabs {
public:
    ControlsPanelTabs(MainStore& store, ModeSelectorModel& modeSelectorModel);
    virtual ~ControlsPanelTabs() = default;

    // Builds the tab strip's presenter and binds it to the strip with that resolve id.
    void ComposeTabs(DIResolver& resolver, const QString& tabSelectorId);
    // Each frame: a mode without the remembered tab falls back to Basic; the strip shows the remembered tab.
    void UpdateTabs();

    int SelectedTabIndex() const { return _selectedTabIndex; }
    const std::shared_ptr<TabSelectorPresenter<ControlsTab>>& TabSelector() const {
        return _tabSelectorPresenter;
    }

protected:
    MainStore& _store;
    ModeSelectorModel& _modeSelectorModel;

private:
    // The mode whose tabs the panel shows.
    virtual VentModeID TabsMode() const = 0;
    void OnTabSelected(int tabIndex);

    std::shared_ptr<TabSelectorPresenter<ControlsTab>> _tabSelectorPresenter;
    int _selectedTabIndex = 0;
};

// The controls panel of the running mode.
class ControlsPresenter final : public ControlsPanelTabs,
                                public IReactivePresenter<ControlsPresenter, IControlsView> {
public:
    ControlsPresenter(MainStore& store, ModeSelectorModel& modeSelectorModel);

    void SetView(IControlsView* view) override { View = view; }
    void Compose(DIResolver& resolver, const QString& id) override;
    void Update() { UpdateTabs(); }
    void ControlsCloseButtonPressed();

    IControlsView* View = nullptr;

private:
    // The running mode: a cancelled choice or an apnea switch does not move the store's selected mode.
    VentModeID TabsMode() const override;
};

// The controls panel of a newly selected mode before its confirmation.
class ModeControlsPresenter final : public ControlsPanelTabs,
                                    public IReactivePresenter<ModeControlsPresenter, IModeControlsView> {
public:
    ModeControlsPresenter(MainStore& store, ModeSelectorModel& modeSelectorModel);

    void SetView(IModeControlsView* view) override { View = view; }
    void Compose(DIResolver& resolver, const QString& id) override;
    void Update() { UpdateTabs(); }
    void VirtualViewConfirmButtonPressed();
    void VirtualViewCancelButtonPressed();

    IModeControlsView* View = nullptr;

private:
    VentModeID TabsMode() const override;
};

} // namespace pneumora
