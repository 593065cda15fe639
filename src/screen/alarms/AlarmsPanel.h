#pragma once

#include "AlarmID.h"
#include "IAlarmsPanelPresenter.h"
#include "ReactiveInterfaces.h"
#include "SimulatorEventType.h"
#include "TabSelectorPresenter.h"
#include "TabSelectorView.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace pneumora {

class MainStore;
class mdlSimulatorConnector;

// The Alarms panel's tabs: three pages of limits and the alarm buffer.
// clang-format off
#define PNEUMORA_ALARMS_TABS(X)                                                                              \
    X(Limits1, 0)                                                                                            \
    X(Limits2, 1)                                                                                            \
    X(Limits3, 2)                                                                                            \
    X(Buffer, 3)
// clang-format on
PNEUMORA_DECLARE_ENUM(AlarmsTab, std::int32_t, PNEUMORA_ALARMS_TABS);

class AlarmsTabSelectorView : public TabSelectorView<AlarmsTab> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AlarmsTabSelectorView(QObject* parent = nullptr)
        : TabSelectorView<AlarmsTab>(parent) {}
};

// What the Alarms panel's presenter asks of its view, in this order when the panel opens.
class IAlarmsView {
public:
    virtual ~IAlarmsView() = default;
    virtual void PrepareAlarmsLayout(bool isAutovia, bool isWizard) = 0;
    virtual void SetDefaultPressureHighAlarmExternalCall(float value) = 0;
    virtual void ApplyPressureLimitsExternalCall() = 0;
    virtual void ResetAlarmBufferExternalCall() = 0;
    virtual void SyncAlarmBufferExternalCall() = 0;
};

// The Alarms panel as the store opens it: on the tab the route asks for, in the ordinary form or the
// closed-loop one (with the closed-loop limits and a copy of the buffer), alone or as the set-up's last
// step (with Confirm and Cancel only). Cancel, Close and the backdrop return to the main screen; Confirm
// confirms the closed-loop mode, sends the pressure limits and returns.
class AlarmsPresenter final : public IAlarmsPanelPresenter,
                              public IReactivePresenter<AlarmsPresenter, IAlarmsView> {
public:
    // Runs a call in a later frame; by default through the frame loop's routines.
    using Deferrer = std::function<void(std::function<void()>)>;

    AlarmsPresenter(MainStore& store, mdlSimulatorConnector* connector, Deferrer deferrer = {});
    ~AlarmsPresenter() override;

    void SetView(IAlarmsView* view) override { View = view; }
    void Compose(DIResolver& resolver, const QString& id) override;
    void SetIsAutovia(bool isAutovia) override { IsAutoviaProperty = isAutovia; }
    void SetIsWizard(bool isWizard) override { IsWizardProperty = isWizard; }
    void SetSelectedIndex(int tabIndex) override { SelectedIndexProperty = tabIndex; }

    void Enable();
    void Disable();
    void AlarmsCancelButtonPressed();
    void AlarmsCloseButtonPressed();
    void AlarmsConfirmButtonPressed();
    void AlarmResetButtonPressed();
    void OnAlarmStatusChanged(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);

    const std::shared_ptr<TabSelectorPresenter<AlarmsTab>>& TabSelector() const { return _tabSelector; }

    IAlarmsView* View = nullptr;
    bool IsAutoviaProperty = false;
    bool IsWizardProperty = false;
    int SelectedIndexProperty = 0;

private:
    void SyncLater();

    MainStore& _store;
    QPointer<mdlSimulatorConnector> _connector;
    Deferrer _deferrer;
    std::shared_ptr<TabSelectorPresenter<AlarmsTab>> _tabSelector;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace pneumora
