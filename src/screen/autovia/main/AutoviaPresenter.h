#pragma once

#include "AutoviaViewTab.h"
#include "ILineRenderersHost.h"
#include "MainStore.h"
#include "SimulatorStatus.h"
#include "TabSelectorPresenter.h"
#include "VentModeID.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace pneumora {

class AutoviaModel;
class IAutoviaSensors;

// What the closed-loop main screen shows; the presenter drives it.
class IAutoviaView {
public:
    virtual ~IAutoviaView() = default;
    virtual void ShowControlsOverlay() = 0;
    virtual void ShowControlsVentilationOverlay() = 0;
    virtual void HideControlsOverlay() = 0;
    virtual void HideVentilationOverlay() = 0;
    virtual void EnableViewsContent() = 0;
    virtual void DisableViewsContent() = 0;
    // Top to bottom: the top and bottom edge of the %MinVol, PEEP and Oxygen buttons.
    virtual void UpdateBlueCornersVisibility(const std::array<bool, 6>& corners) = 0;
    // The fill joining %MinVol to PEEP, and PEEP to Oxygen.
    virtual void UpdateAutoButtonBlackFillsVisibility(bool top, bool bottom) = 0;
    virtual void UpdateCountText(int tabIndex) = 0;
    virtual void PrepareLayoutForAutoviaExternalCall(bool isLobrelEnabled) = 0;
    virtual void PrepareLayoutForNonAutoviaExternalCall() = 0;
    struct Readings {
        QString spO2;
        QString etCO2;
        bool spO2Active = false;
        bool co2Active = false;
    };
    virtual void UpdateParameters(const Readings& readings) = 0;
    virtual void ShowLineRenderers() = 0;
    virtual void HideLineRenderers() = 0;
    virtual void ShowLobrelVentStatus() = 0;
    virtual void HideLobrelVentStatus() = 0;
    virtual void RefreshGraphPanelContainers() = 0;
};

// The closed-loop main screen's logic: the overlays and the panel layout follow the store's mode and
// ventilation state, the corner marks and fills follow which of the three controllers are automatic, the
// arrows page through the three views, and each frame the readings are written.
class AutoviaPresenter final : public ILineRenderersHost {
public:
    AutoviaPresenter(AutoviaModel& model, TabSelectorPresenter<AutoviaViewTab>& tabs,
                     IAutoviaSensors& sensors, MainStore& store);
    ~AutoviaPresenter() override;
    AutoviaPresenter(const AutoviaPresenter&) = delete;
    AutoviaPresenter& operator=(const AutoviaPresenter&) = delete;

    IAutoviaView* View = nullptr;

    void OnEnable();
    void OnDisable();
    void Update();
    void NextViewButtonPressed();
    void PrevViewButtonPressed();
    void TabSelectorPresenterOnTabChanged(int tabIndex);
    void ShowLineRenderers() override;
    void HideLineRenderers() override;
    int SelectedTabIndex() const { return selectedTabIndex_; }

    // The readings as the screen writes them.
    IAutoviaView::Readings Readings() const;

private:
    void ApplyMainLayoutLogic(VentStatus status, VentModeID mode, VentModeID previousMode);
    void OnLobrelChange(float value);
    void ApplyButtonGraphicsLogic();
    void OnSensorsStatusChanged(bool active);

    AutoviaModel& model_;
    TabSelectorPresenter<AutoviaViewTab>& tabs_;
    IAutoviaSensors& sensors_;
    MainStore& store_;
    int selectedTabIndex_ = 0;
    int sbtState_ = 0;
    std::vector<MainStore::Unsubscribe> unsubscribers_;
};

} // namespace pneumora
