/*
 * Carries the on/off state of two sensors to everything on the screen that depends on it. SetSpO2
 * and SetCO2 are the full switch: they store the state, tell the connector, then update controls,
 * panel slots, alarm controls and display items, and send the named events last. The start runs
 * both once, so the screen matches the initial state. Scene, navigation channel and panel manager
 * are looked up or checked at each use, and a step whose target is absent is skipped.
 */
#include "mdlSensorStatus.h"

#include "NavigationChannel.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "mdlSimulatorConnector.h"

#include <QMetaObject>

namespace pneumora {

mdlSensorStatus::mdlSensorStatus(QObject* parent)
    : platform::Component(parent) {}

// The alarm controls are looked up first because SetSpO2 and SetCO2 toggle them. A sensor the
// device lacks is forced off: with hasCO2Sensor false and CO2Sensor On, SetCO2(false) runs and the
// state becomes Off.
void mdlSensorStatus::onStarted() {
    FindAlarmControls();
    if (spO2ToggleContainer != nullptr) {
        platform::SceneObject::setActive(spO2ToggleContainer, hasSpO2Sensor);
    }
    if (CO2ToggleContainer != nullptr) {
        platform::SceneObject::setActive(CO2ToggleContainer, hasCO2Sensor);
    }
    SetSpO2(hasSpO2Sensor && spO2SensorState == OnOff::On);
    SetCO2(hasCO2Sensor && CO2Sensor == OnOff::On);
}

void mdlSensorStatus::FindAlarmControls() {
    platform::SceneManager* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return;
    }
    // Fills a control only while it is null, so one given by property wins over the name. The
    // first component with the name is taken; without a match the control stays null and a later
    // call can try again.
    const auto find = [scenes](QPointer<QObject>& control, const QString& name) {
        if (control != nullptr || name.isEmpty()) {
            return;
        }
        for (platform::Component* component :
             scenes->findAll<platform::Component>(platform::Inactive::Include)) {
            if (component->objectName() == name) {
                control = component;
                return;
            }
        }
    };
    find(spO2AlarmAlertButton, m_spO2AlarmControlName);
    find(pulseAlarmAlertButton, m_pulseAlarmControlName);
    find(CO2AlarmAlertButton, m_co2AlarmControlName);
}

// Brings only the alarm controls up to date; no event is sent and no slot is rebuilt. The pulse
// control follows the SpO2 state, as pulse has no sensor state of its own.
void mdlSensorStatus::TakeAlarmControls() {
    FindAlarmControls();
    if (DisableAlarms) {
        const bool spO2 = spO2SensorState == OnOff::On;
        ToggleAlarmControl(spO2AlarmAlertButton, spO2);
        ToggleAlarmControl(pulseAlarmAlertButton, spO2);
        ToggleAlarmControl(CO2AlarmAlertButton, CO2Sensor == OnOff::On);
    }
}

// Property writer: stores the state and signals, nothing more. Controls, connector and events
// follow only when SetSpO2 runs, as it does at the start with the value stored here.
void mdlSensorStatus::setSpO2Sensor(OnOff state) {
    if (state != spO2SensorState) {
        spO2SensorState = state;
        Q_EMIT sensorsChanged();
    }
}

void mdlSensorStatus::setCo2Sensor(OnOff state) {
    if (state != CO2Sensor) {
        CO2Sensor = state;
        Q_EMIT sensorsChanged();
    }
}

void mdlSensorStatus::SetSensorState(OnOff& state, bool active) {
    const OnOff next = active ? OnOff::On : OnOff::Off;
    // Only the signal depends on a change; the callers go through their other steps even when the
    // state stays the same.
    if (next != state) {
        state = next;
        Q_EMIT sensorsChanged();
    }
}

// A switched-off sensor measures nothing: the connector shows its values as invalid.
void mdlSensorStatus::TellConnector(mdlSensor sensor, bool active) {
    platform::SceneManager* scenes = RunScenes::Current();
    if (auto* connector = scenes == nullptr ? nullptr : scenes->find<mdlSimulatorConnector>()) {
        connector->SetSensorOn(sensor, active);
    }
}

void mdlSensorStatus::SetSpO2(bool active) {
    SetSensorState(spO2SensorState, active);
    TellConnector(mdlSensor::SpO2, active);
    for (QObject* selectable : std::as_const(m_spO2Selectables)) {
        SetInteractable(selectable, active);
    }
    // Needed only when switching off, since slots are left alone when the sensor comes on.
    if (!active) {
        FallBackSlots(mdlPanelManager::Sensor::SpO2);
    }
    for (QObject* button : std::as_const(m_spO2Buttons)) {
        ChangeButtonStatus(button, active);
    }
    if (DisableAlarms) {
        ToggleAlarmControl(spO2AlarmAlertButton, active);
        ToggleAlarmControl(pulseAlarmAlertButton, active);
    }
    for (QQuickItem* item : std::as_const(m_spO2DisplayItems)) {
        platform::SceneObject::setActive(item, active);
    }
    // One sensor gives both values, so the pulse alarm events go out together with the SpO2 ones.
    Send(active ? "AlarmSpO2_ON" : "AlarmSpO2_OFF");
    Send(active ? "AlarmPulse_ON" : "AlarmPulse_OFF");
}

void mdlSensorStatus::SetCO2(bool active) {
    SetSensorState(CO2Sensor, active);
    TellConnector(mdlSensor::CO2, active);
    for (QObject* selectable : std::as_const(m_co2Selectables)) {
        SetInteractable(selectable, active);
    }
    if (!active) {
        FallBackSlots(mdlPanelManager::Sensor::CO2);
    }
    for (QObject* button : std::as_const(m_co2Buttons)) {
        ChangeButtonStatus(button, active);
    }
    if (DisableAlarms) {
        ToggleAlarmControl(CO2AlarmAlertButton, active);
    }
    for (QQuickItem* item : std::as_const(m_co2DisplayItems)) {
        platform::SceneObject::setActive(item, active);
    }
    Send(active ? "AlarmCO2_ON" : "AlarmCO2_OFF");
}

// The button's own look greys it while it takes no taps, so its state is all that changes.
void mdlSensorStatus::ChangeButtonStatus(QObject* button, bool active) {
    SetInteractable(button, active);
}

// Sends a name only and leaves the sensor state as it is; ChangeSPO2 is the call that switches
// directly.
void mdlSensorStatus::SendChangeSPO2Message() {
    Send("sPO2Sensor");
}

void mdlSensorStatus::SendChangeCO2Message() {
    Send("CO2Sensor");
}

// Only slots of the sensor that went off change; the other sensor's curves and loops stay.
void mdlSensorStatus::FallBackSlots(mdlPanelManager::Sensor sensor) {
    if (PanelManager != nullptr) {
        PanelManager->RebuildSlotsForSensor(sensor, false);
    }
}

void mdlSensorStatus::ToggleAlarmControl(QObject* control, bool active) {
    // The lookup needs the exact signature, so a control without an invokable ToggleState(bool) is
    // passed over quietly instead of causing a failed call.
    if (control != nullptr && control->metaObject()->indexOfMethod("ToggleState(bool)") >= 0) {
        QMetaObject::invokeMethod(control, "ToggleState", Qt::DirectConnection, Q_ARG(bool, active));
    }
}

void mdlSensorStatus::SetInteractable(QObject* selectable, bool active) {
    if (selectable != nullptr) {
        selectable->setProperty("interactable", active);
    }
}

void mdlSensorStatus::Send(const char* name) {
    if (platform::NavigationChannel* navigation = platform::NavigationChannel::current()) {
        navigation->send(QString::fromLatin1(name));
    }
}

} // namespace pneumora
