/*
 * Keeps mode events by name and passes a triggered mode to the listeners of that name.
 */
#include "NamedModeEvents.h"

namespace pneumora {

mdlEventManager& mdlEventManager::Instance() {
    static mdlEventManager manager;
    return manager;
}

void mdlEventManager::TriggerEvent(const QString& eventName, VentModeID to) {
    // Looked up with `find`, because `[]` would add an empty entry for a name without listeners.
    if (const auto found = m_events.find(eventName); found != m_events.end()) {
        found->second->raise(to);
    }
}

std::size_t mdlEventManager::ListenerCount(const QString& eventName) const {
    const auto found = m_events.find(eventName);
    return found == m_events.end() ? 0 : found->second->count();
}

mdlEventChangeVentilationMode& mdlEventManager::EventOf(const QString& eventName) {
    // A new name gets a null pointer here, which is filled at once, so the other methods can use a
    // found entry without a null test.
    auto& event = m_events[eventName];
    if (!event) {
        event = std::make_unique<mdlEventChangeVentilationMode>();
    }
    return *event;
}

} // namespace pneumora
