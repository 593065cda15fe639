#pragma once

#include "EventHandler.h"

#include <memory>

namespace pneumora {

// A typed publish/subscribe bus: one per event-type enumeration, shared by the whole run.
//
// Publish is synchronous: it returns after every callback of the value has run, in subscription
// order. Callbacks may subscribe and unsubscribe during a dispatch; for the value being dispatched
// the change takes effect from its next dispatch, for any other value at once. Subscribing the same
// target and method twice throws, and so does a null callback. Main thread only.
template <typename TEventType> class EventManager {
public:
    void Subscribe(TEventType eventType, EventCallBack<> listener) {
        Handler().RegisterCallback(eventType, std::move(listener));
    }

    template <typename TEventMessage>
    void Subscribe(TEventType eventType, EventCallBack<TEventMessage> listener) {
        Handler().RegisterCallback(eventType, std::move(listener));
    }

    template <typename TTarget, typename TOwner, typename... TEventMessage>
    void Subscribe(TEventType eventType, TTarget* target, void (TOwner::*method)(TEventMessage&...)) {
        Handler().RegisterCallback(eventType, EventCallBack<TEventMessage...>(target, method));
    }

    void Unsubscribe(TEventType eventType, const EventCallBack<>& listener) {
        if (m_EventHandler) {
            m_EventHandler->UnregisterCallback(eventType, listener);
        }
    }

    template <typename TEventMessage>
    void Unsubscribe(TEventType eventType, const EventCallBack<TEventMessage>& listener) {
        if (m_EventHandler) {
            m_EventHandler->UnregisterCallback(eventType, listener);
        }
    }

    template <typename TTarget, typename TOwner, typename... TEventMessage>
    void Unsubscribe(TEventType eventType, TTarget* target, void (TOwner::*method)(TEventMessage&...)) {
        if (m_EventHandler) {
            m_EventHandler->UnregisterCallback(eventType, EventCallBack<TEventMessage...>(target, method));
        }
    }

    // A null message publishes as the form without a message.
    void Publish(TEventType eventType, EventMessageBase<>* message = nullptr) {
        if (m_EventHandler) {
            m_EventHandler->InvokeCallbacks(eventType, message);
        }
    }

    template <typename TEventMessage>
    void Publish(TEventType eventType, const EventMessageHandle<TEventMessage>& message) {
        Publish(eventType, message.get());
    }

private:
    EventHandler<TEventType>& Handler() {
        if (!m_EventHandler) {
            m_EventHandler = std::make_unique<EventHandler<TEventType>>();
        }
        return *m_EventHandler;
    }

    std::unique_ptr<EventHandler<TEventType>> m_EventHandler;
};

} // namespace pneumora
