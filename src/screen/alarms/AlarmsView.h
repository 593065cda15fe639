#pragma once

#include "AlarmsPanel.h"
#include "ButtonsActionRegister.h"
#include "PanelViews.h"
#include "mdlAlertButton.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The Alarms panel in the scene: its buttons, the pressure limit control that the store's pressure
// default reaches, the objects that only the closed-loop form shows and the wizard's Confirm and Cancel.
class AlarmsView : public PresenterView<AlarmsPresenter>, public IAlarmsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER _resolveId)
    Q_PROPERTY(QObject* overlayButton MEMBER _overlayButton)
    Q_PROPERTY(QObject* closeButton MEMBER _closeButton)
    Q_PROPERTY(QObject* cancelButton MEMBER _cancelButton)
    Q_PROPERTY(QObject* confirmButton MEMBER _confirmButton)
    Q_PROPERTY(QObject* resetButton MEMBER _resetButton)
    Q_PROPERTY(QObject* bottomContainer MEMBER _bottomContainer)
    Q_PROPERTY(QQmlListProperty<QObject> autoviaObjects READ autoviaObjectsProperty)
    Q_PROPERTY(pneumora::mdlAlertButton* pressureAlarm MEMBER _pressureAlarm)
    // The other limit controls. Those that wait for the owner are sent with the pressure limits, and
    // dropped when the panel closes without them.
    Q_PROPERTY(QQmlListProperty<pneumora::mdlAlertButton> otherAlarms READ otherAlarmsProperty)
    // The tab the panel opened on, for a look that follows it.
    Q_PROPERTY(int openedTab READ openedTab NOTIFY opened)
    // Whether the overlay panels composed a presenter for it (the store then opens and tabs it).
    Q_PROPERTY(bool bound READ bound NOTIFY opened)

public:
    using PresenterView::PresenterView;

    void PrepareAlarmsLayout(bool isAutovia, bool isWizard) override;
    void SetDefaultPressureHighAlarmExternalCall(float value) override;
    void ApplyPressureLimitsExternalCall() override;
    void ResetAlarmBufferExternalCall() override;
    void SyncAlarmBufferExternalCall() override;

    int openedTab() const { return Presenter ? Presenter->SelectedIndexProperty : 0; }
    bool bound() const { return Presenter != nullptr; }

Q_SIGNALS:
    void opened();
    // The copied buffer is to be taken again from the device's.
    void bufferSynced();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QQmlListProperty<QObject> autoviaObjectsProperty() { return {this, &_autoviaObjects}; }
    QQmlListProperty<mdlAlertButton> otherAlarmsProperty();

    QPointer<QObject> _overlayButton, _closeButton, _cancelButton, _confirmButton, _resetButton;
    QPointer<QObject> _bottomContainer;
    QList<QObject*> _autoviaObjects;
    QPointer<mdlAlertButton> _pressureAlarm;
    QList<QPointer<mdlAlertButton>> _otherAlarms; // the controls may go first when the scene closes
    ButtonsActionRegister _buttons;
};

// Builds the Alarms panels' presenters when the overlay panels are composed, over the screen's connector.
class AlarmsPanelComposer : public platform::Component, public IAlarmsPanelComposer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::mdlSimulatorConnector* connector MEMBER _connector)

public:
    using platform::Component::Component;

    std::shared_ptr<IAlarmsPanelPresenter> ComposeAlarmsPresenter(DIResolver& resolver, MainStore& store,
                                                                  const QString& resolveId) override;

private:
    QPointer<mdlSimulatorConnector> _connector;
};

} // namespace pneumora
