/*
 * Turns two sources, a hardware event and a named navigation event, into the same RequestStandby
 * call. Both are subscribed while the component is enabled and released when it is disabled.
 * RequestStandby tidies up the screen first and sends the event for the confirming view last.
 */
#include "mdlStandbyManager.h"

#include "Injector.h"
#include "mdlButtonManager.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

#include <QMetaObject>

namespace pneumora {

namespace {

// Calls a parameterless operation of a screen object by name, when the object has it.
void callIfPresent(QObject* target, const char* operation) {
    // The lookup takes a full signature, so "DisableTrend" is searched as "DisableTrend()"; an
    // overload with parameters does not match.
    if (target != nullptr && target->metaObject()->indexOfMethod(QByteArray(operation) + "()") >= 0) {
        QMetaObject::invokeMethod(target, operation, Qt::DirectConnection);
    }
}

} // namespace

mdlStandbyManager::mdlStandbyManager(QObject* parent)
    : platform::Component(parent) {}

void mdlStandbyManager::inject(platform::Injector& injector) {
    m_hardwareInput = &injector.get<EventManager<HardwareInputEventType>>();
    // An injected channel goes before the current one.
    m_navigation = injector.canProvide<platform::NavigationChannel>()
                       ? &injector.get<platform::NavigationChannel>()
                       : platform::NavigationChannel::current();
}

void mdlStandbyManager::onEnabled() {
    if (m_hardwareInput != nullptr) {
        m_hardwareInput->Subscribe(HardwareInputEventType::REQUEST_STANDBY, this,
                                   &mdlStandbyManager::RequestStandby);
    }
    // The flag keeps a repeated enable from adding a second listener, which would answer each
    // event twice.
    if (m_navigation != nullptr && !m_listening) {
        m_listener = m_navigation->listenAll([this](const QString& name) { OnGameEventMessage(name); }, this);
        m_listening = true;
    }
}

void mdlStandbyManager::onDisabled() {
    if (m_hardwareInput != nullptr) {
        m_hardwareInput->Unsubscribe(HardwareInputEventType::REQUEST_STANDBY, this,
                                     &mdlStandbyManager::RequestStandby);
    }
    if (m_navigation != nullptr && m_listening) {
        m_navigation->stopListening(m_listener);
    }
    // Cleared even when the channel is already gone, so that the next enable can listen again.
    m_listening = false;
}

void mdlStandbyManager::OnGameEventMessage(const QString& name) {
    if (name == QStringLiteral("EntryStandby")) {
        RequestStandby();
    }
}

void mdlStandbyManager::RequestStandby() {
    const mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    // Without a connector the status is unknown and the request goes ahead.
    if (connector != nullptr && connector->SimulatorStatus == mdlSimulatorStatus::Standby) {
        return;
    }
    // Looked up at each request, so an editor destroyed meanwhile reads as null and the search
    // takes over.
    QObject* editor = buttonManager != nullptr ? buttonManager.data() : mdlButtonManager::Find();
    callIfPresent(editor, "CancelHotButtonSettings");
    callIfPresent(curveManager, "DisableTrend");
    if (m_navigation != nullptr) {
        m_navigation->send(QStringLiteral("ShowActivateStandby"));
    }
}

} // namespace pneumora
