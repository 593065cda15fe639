#pragma once

#include "EventManager.h"
#include "MainStore.h"
#include "NavigationChannel.h"
#include "ParameterWriteBack.h"
#include "ReactiveInterfaces.h"
#include "VentilatorAdapters.h"
#include "VentilatorEventType.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace pneumora {

class mdlCircleButton;

// The sync view has no operations of its own.
class IVentilatorParametersSyncView {
public:
    virtual ~IVentilatorParametersSyncView() = default;
};

// Keeps the store and the device screen in step: device events become store actions, and the store's
// setting changes are written into the device's settings table (held while a newly selected mode waits
// for its confirmation). Its subscriptions exist exactly while its view is enabled.
class VentilatorParametersSyncPresenter
    : public IReactivePresenter<VentilatorParametersSyncPresenter, IVentilatorParametersSyncView> {
public:
    VentilatorParametersSyncPresenter(
        MainStore& store, std::shared_ptr<ActiveVentModeConnectorAdapter> activeVentModeConnectorAdapter,
        std::shared_ptr<VentilationStateAdapter> ventilationStateAdapter,
        EventManager<VentilatorEventType>* ventilatorEventManager,
        std::vector<QPointer<mdlCircleButton>> mdlCircleButtons,
        std::shared_ptr<ParameterWriteBack> writeBack);
    ~VentilatorParametersSyncPresenter() override;

    void SetView(IVentilatorParametersSyncView* view) override { View = view; }
    void Compose(DIResolver&, const QString&) override {}

    void Enable();
    void Disable();

    void ModesViewConfirmButtonPressed();
    void VirtualViewConfirmButtonPressed();
    void OnSelectedVentModeChange(VentModeID mode);
    void OnVentModeChange(VentModeID mode);
    void OnVentilationStateChange(VentStatus status);
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    void OnSelectModeEnterProxyMessage();
    void OnSelectModeExitProxyMessage();
    void OnShowActivateStandbyMessage();
    void OnCloseOverlayMessage();
    void OnCircleButtonApplyValues(mdlCircleButton* button, float value);
    // Circle buttons made after the composition (a window's content made at its first opening) are
    // heard as well; one already heard is not taken twice.
    void AddCircleButtons(const std::vector<mdlCircleButton*>& buttons);
    // The definition data arrived: the store reloads the active mode's settings from it.
    void OnVentilatorDataLoaded();

    IVentilatorParametersSyncView* View = nullptr;

private:
    void ListenToNavigation();
    void StopListeningToNavigation();
    void ListenToCircleButtons(bool listen);

    MainStore& _store;
    std::shared_ptr<ActiveVentModeConnectorAdapter> _activeVentModeConnectorAdapter;
    std::shared_ptr<VentilationStateAdapter> _ventilationStateAdapter;
    EventManager<VentilatorEventType>* _ventilatorEventManager = nullptr;
    std::vector<QPointer<mdlCircleButton>> _mdlCircleButtons;
    std::shared_ptr<ParameterWriteBack> _writeBack;
    MainStore::Unsubscribe _ventilatorParameterUnsubscriber;
    std::vector<platform::NavigationChannel::ListenerId> _navigationListeners;
    bool _parameterListenerAdded = false;
    bool _enabled = false;
};

} // namespace pneumora
