#pragma once

#include "ControlsTab.h"
#include "ReactiveInterfaces.h"
#include "TabSelectorPresenter.h"

#include <memory>

namespace pneumora {

class MainStore;

// What the closed-loop controls panel shows of its form.
class IAutoviaControlsView {
public:
    virtual ~IAutoviaControlsView() = default;
    virtual void ShowControlsContainer(bool isForWizard) = 0;
};

// The closed-loop mode's controls on five tabs: alone from the main screen, or as the second step of
// entering the mode, whose Confirm goes on to the alarm limits. Every showing starts on Basic; the
// closed loop has no apnea settings, so that tab says so and the selection stays where it was.
class AutoviaControlsPresenter final
    : public IReactivePresenter<AutoviaControlsPresenter, IAutoviaControlsView> {
public:
    explicit AutoviaControlsPresenter(MainStore& store);
    ~AutoviaControlsPresenter() override;

    void SetView(IAutoviaControlsView* view) override { View = view; }
    void Compose(DIResolver& resolver, const QString& id) override;

    void Enable();
    void Disable();
    void Update();

    void TabSelected(int tabIndex);
    void CancelButtonPressed();
    void CloseButtonPressed();
    void ConfirmButtonPressed();
    void SighButtonPressed();

    bool IsForWizardProperty = false;
    int SelectedTabIndex() const { return _controlsSelectedTabIndex; }
    const std::shared_ptr<TabSelectorPresenter<ControlsTab>>& TabSelector() const {
        return _controlsTabSelectorPresenter;
    }
    IAutoviaControlsView* View = nullptr;

private:
    std::shared_ptr<TabSelectorPresenter<ControlsTab>> _controlsTabSelectorPresenter;
    MainStore& _store;
    int _controlsSelectedTabIndex = 0;
};

} // namespace pneumora
