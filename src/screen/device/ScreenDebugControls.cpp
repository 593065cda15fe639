/*
 * Raises test alarms and a mode change by hand, and prints a data bus value. AlarmCoreDebug goes
 * through the simulator facade, while AlarmDebug raises on the connector's own event. Both fetch
 * the connector at each press, and a press without one does nothing.
 */
#include "ScreenDebugControls.h"

#include "ISimulator.h"
#include "mdlSimulatorConnector.h"

#include <QLocale>

namespace pneumora {

namespace {

ISimulator* facade() {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    return connector != nullptr ? connector->Simulator() : nullptr;
}

void raiseOnFacade(mdlAlarmEventType type) {
    if (ISimulator* simulator = facade()) {
        for (AlarmID alarm : {AlarmID::MINVOL_LOW, AlarmID::PAW_HIGH, AlarmID::SPO2_HIGH}) {
            simulator->OnAlarmStatusChangeEvent()->raise(alarm, type);
        }
    }
}

void raiseOnConnector(int alarm, mdlAlarmEventType type) {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        // Init comes before the event is used, the same order in which ConnectedComponent takes
        // the connector.
        connector->Init();
        connector->OnAlarmStatusChangeEvent->raise(static_cast<AlarmID>(alarm), type);
    }
}

} // namespace

void AlarmCoreDebug::StartAlarm() {
    raiseOnFacade(mdlAlarmEventType::Start);
}

void AlarmCoreDebug::StopAlarm() {
    raiseOnFacade(mdlAlarmEventType::Stop);
}

void AlarmCoreDebug::OnAutomaticModeChange() {
    if (ISimulator* simulator = facade()) {
        // The mode is set first, then the event announces the change.
        simulator->SetVentilatorMode(VentModeID::XJVCMV, VentModeID::VOID);
        simulator->OnSimulatorEvent()->raise(mdlSimulatorEventType::AutomaticModeChange);
    }
}

void AlarmDebug::StartAlarm() {
    raiseOnConnector(m_alarm, mdlAlarmEventType::Start);
}

void AlarmDebug::StopAlarm() {
    raiseOnConnector(m_alarm, mdlAlarmEventType::Stop);
}

void mdlDataBusTest::onUpdate(double /*seconds*/) {
    if (TargetText != nullptr) {
        // Read afresh on each update, so changes to channel or slot show at the next one; the
        // number is written in the default locale's format.
        const float value = mdlDataBus::Get(m_channel, property);
        TargetText->setProperty("text", QLocale().toString(value));
    }
}

} // namespace pneumora
