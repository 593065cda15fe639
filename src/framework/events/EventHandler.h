/*
 * Runs the subscriptions of one bus: it checks and stores callbacks, and calls them in order when
 * a value is published. Both paths go through one registry, whose lock keeps the list under
 * iteration unchanged. So if callback A unsubscribes B during a dispatch of [A, B], B still runs,
 * and the next dispatch sees [A].
 */
#pragma once

#include "EventCallbackRegistry.h"
#include "EventTypeName.h"

#include <stdexcept>

namespace pneumora {

template <typename TEventType> class EventHandler {
public:
    template <typename... TEventMessage>
    void RegisterCallback(TEventType eventType, EventCallBack<TEventMessage...> callback) {
        RequireCallback(callback);
        auto& list = m_CallbackRegistry.GetSafeCallbackList(eventType);
        list.RemoveDead();
        // During a dispatch of this type the check reads the pending copy, so a callback
        // unsubscribed earlier in that dispatch can be subscribed again without throwing.
        if (list.Contains(callback)) {
            throw std::invalid_argument(QStringLiteral("callback was already registered for eventType %1")
                                            .arg(EventTypeName(eventType))
                                            .toStdString());
        }
        list.Add(std::make_shared<EventCallbackFunctor<TEventType, TEventMessage...>>(eventType,
                                                                                      std::move(callback)));
    }

    template <typename... TEventMessage>
    void UnregisterCallback(TEventType eventType, const EventCallBack<TEventMessage...>& callback) {
        RequireCallback(callback);
        // Remove's result is dropped: unregistering a callback that is not there raises no error.
        m_CallbackRegistry.GetSafeCallbackList(eventType).Remove(callback);
    }

    // A callback that throws ends the dispatch; the dispatch lock is released all the same and the
    // error goes on to the publisher.
    void InvokeCallbacks(TEventType eventType, EventMessageBase<>* message) {
        const auto* list = m_CallbackRegistry.GetCallbackList(eventType);
        if (list == nullptr) {
            return;
        }
        // From here the list pointer stays valid through the loop, nested dispatches included: the
        // live list is replaced only when the lock count returns to 0.
        m_CallbackRegistry.LockCallbackList(eventType);
        struct Unlock {
            EventCallbackRegistry<TEventType>& registry;
            TEventType eventType;
            ~Unlock() { registry.UnlockCallbackList(eventType); }
        } unlock{m_CallbackRegistry, eventType};
        for (int i = 0; i < list->Count(); ++i) {
            (*list)[i]->Invoke(message);
        }
    }

    const EventCallbackRegistry<TEventType>& Registry() const { return m_CallbackRegistry; }

private:
    template <typename... TEventMessage>
    static void RequireCallback(const EventCallBack<TEventMessage...>& callback) {
        if (!callback) {
            throw std::invalid_argument("callback parameter is null");
        }
    }

    EventCallbackRegistry<TEventType> m_CallbackRegistry;
};

} // namespace pneumora
