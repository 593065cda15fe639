#pragma once

#include "EventCallBack.h"
#include "EventMessageBase.h"

namespace pneumora {

template <typename TEventType, typename... TEventMessage> class EventCallbackFunctor;

// One subscription of a bus.
template <typename TEventType> class EventCallbackFunctorBase {
public:
    virtual ~EventCallbackFunctorBase() = default;

    // message is the one being published, or null.
    virtual void Invoke(EventMessageBase<>* message) const = 0;
    // False once the callback's watched target has been destroyed.
    virtual bool IsTargetAlive() const = 0;

    // An untyped callback only matches an untyped subscription, a typed one only a subscription
    // typed by the same message class.
    template <typename... TEventMessage>
    bool IsEquivalentTo(const EventCallBack<TEventMessage...>& callback) const {
        const auto* same = dynamic_cast<const EventCallbackFunctor<TEventType, TEventMessage...>*>(this);
        return same != nullptr && same->m_Callback.IsEquivalentTo(callback);
    }
};

// An untyped subscription: runs on every publish of its type, with or without a message.
template <typename TEventType>
class EventCallbackFunctor<TEventType> final : public EventCallbackFunctorBase<TEventType> {
public:
    EventCallbackFunctor(TEventType eventType, EventCallBack<> callback)
        : m_EventType(eventType)
        , m_Callback(std::move(callback)) {}

    void Invoke(EventMessageBase<>*) const override {
        if (m_Callback.IsTargetAlive()) {
            m_Callback();
        }
    }
    bool IsTargetAlive() const override { return m_Callback.IsTargetAlive(); }

    TEventType m_EventType;
    EventCallBack<> m_Callback;
};

// A typed subscription: runs only for publishes whose message is of exactly its class (no matching by
// base class), and receives that message.
template <typename TEventType, typename TEventMessage>
class EventCallbackFunctor<TEventType, TEventMessage> final : public EventCallbackFunctorBase<TEventType> {
public:
    EventCallbackFunctor(TEventType eventType, EventCallBack<TEventMessage> callback)
        : m_EventType(eventType)
        , m_Callback(std::move(callback))
        , m_EventMessageId(TEventMessage::MessageId()) {}

    void Invoke(EventMessageBase<>* message) const override {
        if (message != nullptr && message->eventMessageId() == m_EventMessageId &&
            m_Callback.IsTargetAlive()) {
            m_Callback(static_cast<TEventMessage&>(*message));
        }
    }
    bool IsTargetAlive() const override { return m_Callback.IsTargetAlive(); }

    TEventType m_EventType;
    EventCallBack<TEventMessage> m_Callback;
    qint64 m_EventMessageId;
};

} // namespace pneumora
