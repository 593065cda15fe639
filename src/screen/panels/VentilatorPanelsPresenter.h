#pragma once

#include "AutoviaWizardPresenter.h"
#include "IAlarmsPanelPresenter.h"
#include "OverlayPanel.h"
#include "ReactiveInterfaces.h"
#include "VentilatorRouter.h"
#include "mdlModeInfo.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace pneumora {

class AutoviaControlsPresenter;
class ControlsPresenter;
class MainStore;
class ModeControlsPresenter;
class ModeSelectorModel;
class ModeSelectorPresenter;

// What the overlay panels presenter asks of its scene view, in this order.
class IVentilatorPanelsView {
public:
    virtual ~IVentilatorPanelsView() = default;
    virtual void ShowPanel(OverlayPanel panel) = 0;
    virtual void HidePanel(OverlayPanel panel) = 0;
    virtual void HideAllPanels() = 0;
    virtual void UpdateTargetButton(bool isVisible) = 0;
};

// Composes the store-driven overlay panels, shows the one panel of the current route and turns the
// toolbar's buttons into navigation actions. The closed-loop set-up and controls panels join when the
// scene hands over the closed-loop library and the Auto/Manual groups; the alarms panels (ordinary and
// closed-loop) come from the scene's alarms composer, when the scene has one.
class VentilatorPanelsPresenter final
    : public IRouteListener,
      public IReactivePresenter<VentilatorPanelsPresenter, IVentilatorPanelsView> {
public:
    // Runs a step later in the main loop, after the click handling has returned.
    using Deferrer = std::function<void(std::function<void()>)>;

    VentilatorPanelsPresenter(VentilatorRouter& ventilatorRouter, mdlModeInfo autoviaModeInfo,
                              MainStore& store, ModeSelectorModel& modeSelectorModel,
                              IAlarmsPanelComposer* alarmsComposer, Deferrer deferrer = {});
    ~VentilatorPanelsPresenter() override;

    // Before composition: what the closed-loop set-up panel works with.
    void SetClosedLoopParts(IAutoviaLibraryLink* library, AutoviaWizardPresenter::Groups groups);

    void SetView(IVentilatorPanelsView* view) override { View = view; }
    void Compose(DIResolver& resolver, const QString& id) override;
    void OnRouteChanged(const IRoute* oldRoute, const IRoute& newRoute) override;

    void ShowPanel(OverlayPanel panel);
    void ShowMainScreen();
    void HideCurrentPanel();
    void ShowCurrentPanel();
    bool NoOverlayPanelIsShown() const { return !_currentPanel.has_value(); }
    std::optional<OverlayPanel> CurrentPanel() const { return _currentPanel; }

    void ModesButtonPressed();
    void ControlsButtonPressed();
    void TargetButtonPressed();
    void AlarmButtonPressed(int buttonTabIndex);

    // Steps of the view.
    void Created();

    const std::shared_ptr<ModeSelectorPresenter>& ModeSelector() const { return _modeSelectorPresenter; }
    const std::shared_ptr<ModeControlsPresenter>& ModeControls() const { return _modeControlsPresenter; }
    const std::shared_ptr<ControlsPresenter>& Controls() const { return _controlsPresenter; }
    const std::shared_ptr<AutoviaWizardPresenter>& AutoviaWizard() const { return _autoviaWizardPresenter; }
    const std::shared_ptr<AutoviaControlsPresenter>& AutoviaControls() const {
        return _autoviaControlsPresenter;
    }

    IVentilatorPanelsView* View = nullptr;

private:
    void ShowAlarms(const AlarmsRoute& route);
    void Later(std::function<void()> step);

    VentilatorRouter& _ventilatorRouter;
    mdlModeInfo _autoviaModeInfo;
    MainStore& _store;
    ModeSelectorModel& _modeSelectorModel;
    IAlarmsPanelComposer* _alarmsComposer = nullptr;
    Deferrer _deferrer;
    std::shared_ptr<ModeSelectorPresenter> _modeSelectorPresenter;
    std::shared_ptr<ModeControlsPresenter> _modeControlsPresenter;
    std::shared_ptr<ControlsPresenter> _controlsPresenter;
    IAutoviaLibraryLink* _corvaneLibraryPresenter = nullptr;
    AutoviaWizardPresenter::Groups _autoButtonGroups;
    std::shared_ptr<AutoviaWizardPresenter> _autoviaWizardPresenter;
    std::shared_ptr<AutoviaControlsPresenter> _autoviaControlsPresenter;
    std::shared_ptr<IAlarmsPanelPresenter> _alarmsPresenter;
    std::shared_ptr<IAlarmsPanelPresenter> _autoviaAlarmsPresenter;
    std::optional<OverlayPanel> _currentPanel;
    // Toolbar steps still waiting for their turn end with the presenter.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace pneumora
