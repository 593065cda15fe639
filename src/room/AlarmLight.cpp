/*
 * Listens to the connector's alarm events between onEnabled() and onDisabled() and keeps the set
 * of running alarms, from which both the lamp state and the count are derived.
 */
#include "AlarmLight.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

AlarmLight::AlarmLight(QObject* parent)
    : platform::Component(parent) {}

AlarmLight::~AlarmLight() = default;

void AlarmLight::onEnabled() {
    m_Connector = mdlSimulatorConnector::Instance();
    if (!m_Connector.isNull() && m_Connector->OnAlarmStatusChangeEvent) {
        m_Connector->OnAlarmStatusChangeEvent->subscribe(this, &AlarmLight::OnAlarmStatusChange);
    }
}

void AlarmLight::onDisabled() {
    if (!m_Connector.isNull() && m_Connector->OnAlarmStatusChangeEvent) {
        m_Connector->OnAlarmStatusChangeEvent->unsubscribe(this, &AlarmLight::OnAlarmStatusChange);
    }
    m_Connector = nullptr;
}

void AlarmLight::OnAlarmStatusChange(AlarmID alarm, mdlAlarmEventType change) {
    const bool wasLit = isLit();
    const std::size_t before = m_Active.size();
    if (change == mdlAlarmEventType::Start) {
        m_Active.insert(alarm);
    } else {
        m_Active.erase(alarm);
    }
    // Going from one alarm to two leaves the lamp lit but must still signal, because activeAlarms
    // shares litChanged. A repeated start leaves the set as it is and emits nothing.
    if (wasLit != isLit() || before != m_Active.size()) {
        Q_EMIT litChanged();
    }
}

} // namespace pneumora
