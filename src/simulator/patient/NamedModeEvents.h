#pragma once

#include "Event.h"
#include "VentModeID.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

namespace pneumora {

// An engine event carrying a ventilation mode; listeners run synchronously in the order they were added.
using mdlEventChangeVentilationMode = platform::Event<VentModeID>;
// Events of one value, for scene wiring.
using mdlFloatEvent = platform::Event<float>;
using mdlBoolEvent = platform::Event<bool>;
using mdlStringEvent = platform::Event<QString>;

// The run-wide registry of mode events addressed by name (compared exactly, so "changemode" is not
// "CHANGEMODE"). A name's event is made by its first listener and kept. A listener is an object and its
// method: when the object is destroyed its subscription goes with it, so a listener that never stops
// listening does not outlive itself.
class mdlEventManager {
public:
    static mdlEventManager& Instance();

    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<QObject, Target> && std::is_base_of_v<Class, Target>
    void StartListening(const QString& eventName, Target* listener, Result (Class::*method)(VentModeID)) {
        EventOf(eventName).subscribe(listener, method);
    }
    // Any callable, kept while `owner` lives.
    void StartListening(const QString& eventName, std::function<void(VentModeID)> listener,
                        const QObject& owner) {
        EventOf(eventName).subscribe(std::move(listener), &owner);
    }

    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target>
    void StopListening(const QString& eventName, Target* listener, Result (Class::*method)(VentModeID)) {
        if (const auto found = m_events.find(eventName); found != m_events.end()) {
            found->second->unsubscribe(listener, method);
        }
    }

    // Invokes the named event; a name nobody listened to does nothing.
    void TriggerEvent(const QString& eventName, VentModeID to);

    bool HasEvent(const QString& eventName) const { return m_events.contains(eventName); }
    std::size_t ListenerCount(const QString& eventName) const;

private:
    mdlEventChangeVentilationMode& EventOf(const QString& eventName);

    std::map<QString, std::unique_ptr<mdlEventChangeVentilationMode>> m_events;
};

// The one name in use: "CHANGEMODE", from the places that change the mode to the breath state machine.
class mdlEventSystemExtension {
public:
    static inline const QString ChangeModeEvent = QStringLiteral("CHANGEMODE");

    template <typename Target, typename Class, typename Result>
    static void StartListeningChangeMode(Target* listener, Result (Class::*method)(VentModeID)) {
        mdlEventManager::Instance().StartListening(ChangeModeEvent, listener, method);
    }
    static void TriggerChangeMode(VentModeID mode) {
        mdlEventManager::Instance().TriggerEvent(ChangeModeEvent, mode);
    }
};

} // namespace pneumora
