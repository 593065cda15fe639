#pragma once

#include "Component.h"
#include "SensorOutputs.h"
#include "mdlPanelManager.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

namespace pneumora {

// Whether the simulated device runs with its pulse-oximetry (SpO2) and CO2 sensors, and the screen that
// follows: the sensor's tabs, curve and loop choices and alarm-limit controls are enabled or greyed, its
// display items shown or hidden, panel slots that show a switched-off sensor's curves fall back to their
// defaults, and the named events "AlarmSpO2_ON/OFF", "AlarmPulse_ON/OFF" and "AlarmCO2_ON/OFF" tell the
// scene, which switches the device's alarm checks. The simulation itself is not told; the connector is,
// so that every readout of a switched-off sensor's values shows "---".
//
// The waveform area's panel manager rebuilds the slots; a sensor that comes on leaves them as they are.
class mdlSensorStatus : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SensorStatus)
    Q_PROPERTY(bool hasSpO2Sensor MEMBER hasSpO2Sensor)
    Q_PROPERTY(bool hasCO2Sensor MEMBER hasCO2Sensor)
    Q_PROPERTY(OnOff spO2Sensor READ spO2Sensor WRITE setSpO2Sensor NOTIFY sensorsChanged)
    Q_PROPERTY(OnOff co2Sensor READ co2Sensor WRITE setCo2Sensor NOTIFY sensorsChanged)
    Q_PROPERTY(QQmlListProperty<QObject> spO2Buttons READ spO2Buttons)
    Q_PROPERTY(QQmlListProperty<QObject> co2Buttons READ co2Buttons)
    Q_PROPERTY(QQmlListProperty<QObject> spO2Selectables READ spO2Selectables)
    Q_PROPERTY(QQmlListProperty<QObject> co2Selectables READ co2Selectables)
    Q_PROPERTY(QQuickItem* spO2ToggleContainer MEMBER spO2ToggleContainer)
    Q_PROPERTY(QQuickItem* co2ToggleContainer MEMBER CO2ToggleContainer)
    Q_PROPERTY(QQmlListProperty<QQuickItem> spO2DisplayItems READ spO2DisplayItems)
    Q_PROPERTY(QQmlListProperty<QQuickItem> co2DisplayItems READ co2DisplayItems)
    Q_PROPERTY(bool disableAlarms MEMBER DisableAlarms)
    Q_PROPERTY(QObject* spO2AlarmAlertButton MEMBER spO2AlarmAlertButton)
    Q_PROPERTY(QObject* pulseAlarmAlertButton MEMBER pulseAlarmAlertButton)
    Q_PROPERTY(QObject* co2AlarmAlertButton MEMBER CO2AlarmAlertButton)
    // The alarm-limit controls by their objectName, for controls that live in another window; found
    // at start where no control is given, or later by TakeAlarmControls.
    Q_PROPERTY(QString spO2AlarmControlName MEMBER m_spO2AlarmControlName)
    Q_PROPERTY(QString pulseAlarmControlName MEMBER m_pulseAlarmControlName)
    Q_PROPERTY(QString co2AlarmControlName MEMBER m_co2AlarmControlName)
    Q_PROPERTY(pneumora::mdlPanelManager* panelManager MEMBER PanelManager)

public:
    enum class OnOff { On = 0, Off = 1 };
    Q_ENUM(OnOff)

    explicit mdlSensorStatus(QObject* parent = nullptr);

    Q_INVOKABLE void SetSpO2(bool active);
    Q_INVOKABLE void SetCO2(bool active);
    Q_INVOKABLE void ChangeSPO2() { SetSpO2(spO2SensorOff()); }
    Q_INVOKABLE void ChangeCO2() { SetCO2(CO2Sensor == OnOff::Off); }
    Q_INVOKABLE void SendChangeSPO2Message();
    Q_INVOKABLE void SendChangeCO2Message();
    // Named alarm-limit controls made after the start (a window's content made at its first opening)
    // are found and take the sensors' state.
    Q_INVOKABLE void TakeAlarmControls();
    void ChangeButtonStatus(QObject* button, bool active);

    OnOff spO2Sensor() const { return spO2SensorState; }
    OnOff co2Sensor() const { return CO2Sensor; }
    void setSpO2Sensor(OnOff state);
    void setCo2Sensor(OnOff state);
    bool spO2SensorOff() const { return spO2SensorState == OnOff::Off; }

    QQmlListProperty<QObject> spO2Buttons() { return {this, &m_spO2Buttons}; }
    QQmlListProperty<QObject> co2Buttons() { return {this, &m_co2Buttons}; }
    QQmlListProperty<QObject> spO2Selectables() { return {this, &m_spO2Selectables}; }
    QQmlListProperty<QObject> co2Selectables() { return {this, &m_co2Selectables}; }
    QQmlListProperty<QQuickItem> spO2DisplayItems() { return {this, &m_spO2DisplayItems}; }
    QQmlListProperty<QQuickItem> co2DisplayItems() { return {this, &m_co2DisplayItems}; }

    bool hasSpO2Sensor = true;
    bool hasCO2Sensor = true;
    bool DisableAlarms = true;
    QQuickItem* spO2ToggleContainer = nullptr;
    QQuickItem* CO2ToggleContainer = nullptr;
    QPointer<QObject> spO2AlarmAlertButton;
    QPointer<QObject> pulseAlarmAlertButton;
    QPointer<QObject> CO2AlarmAlertButton;
    QPointer<mdlPanelManager> PanelManager;

Q_SIGNALS:
    void sensorsChanged();

protected:
    void onStarted() override;

private:
    void FallBackSlots(mdlPanelManager::Sensor sensor);
    void FindAlarmControls();
    void SetSensorState(OnOff& state, bool active);
    static void ToggleAlarmControl(QObject* control, bool active);
    static void SetInteractable(QObject* selectable, bool active);
    void Send(const char* name);
    static void TellConnector(mdlSensor sensor, bool active);

    OnOff spO2SensorState = OnOff::On;
    OnOff CO2Sensor = OnOff::On;
    QString m_spO2AlarmControlName;
    QString m_pulseAlarmControlName;
    QString m_co2AlarmControlName;
    QList<QObject*> m_spO2Buttons;
    QList<QObject*> m_co2Buttons;
    QList<QObject*> m_spO2Selectables;
    QList<QObject*> m_co2Selectables;
    QList<QQuickItem*> m_spO2DisplayItems;
    QList<QQuickItem*> m_co2DisplayItems;
};

} // namespace pneumora
