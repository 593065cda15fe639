#pragma once

#include "ObjectPool.h"
#include "mdlServiceHelper.h"

#include <QtGlobal>

namespace pneumora {

template <typename TEventMessage = void> class EventMessageBase;

template <typename TEventMessage> class EventMessageHandle;

// The data that travels with a publish. EventMessageBase<> is the common base that the buses see;
// each message class M derives from EventMessageBase<M>, which gives it its class id and its pool.
template <> class EventMessageBase<void> {
public:
    virtual ~EventMessageBase() = default;
    EventMessageBase(const EventMessageBase&) = delete;
    EventMessageBase& operator=(const EventMessageBase&) = delete;

    // Hands out class ids in the order classes are first used: 1, 2, ... They differ between runs.
    static qint64 RegisterEventMessage();

    virtual qint64 eventMessageId() const { return -1; }
    virtual void Init() { pooled = false; }
    virtual void Acquire() = 0;
    virtual void Dispose() = 0;

    // True while the message is out of its pool, in the hands of whoever took it with GetPooled.
    bool pooled = false;

protected:
    EventMessageBase() = default;

private:
    static qint64 s_LastMessageId;
};

// Messages are published many times a second, so each class recycles its instances: GetPooled takes
// one with a reference count of 1, and the Dispose that brings the count back to 0 resets it and
// returns it to the pool. A message created directly is its creator's and never enters the pool.
// Fields start at their defaults through member initialisers, since a base constructor cannot reach
// the derived class's Init.
template <typename TEventMessage> class EventMessageBase : public EventMessageBase<void> {
public:
    static constexpr int kPoolSize = 100;

    static qint64 MessageId() {
        static const qint64 id = RegisterEventMessage();
        return id;
    }
    qint64 eventMessageId() const override { return MessageId(); }

    static EventMessageHandle<TEventMessage> GetPooled();
    static void ReleasePooled(TEventMessage* message);

    void Init() override {
        EventMessageBase<void>::Init();
        if (m_RefCount != 0) {
            mdlServiceHelper::Logger::LogError("Event improperly released.");
            m_RefCount = 0;
        }
    }
    void Acquire() override { ++m_RefCount; }
    void Dispose() override {
        if (m_RefCount-- == 1) {
            ReleasePooled(static_cast<TEventMessage*>(this));
        }
    }

    int RefCount() const { return m_RefCount; }
    static int PoolSize() { return Pool().Size(); }

protected:
    EventMessageBase() { MessageId(); }

private:
    static ObjectPool<TEventMessage>& Pool() {
        MessageId();
        static ObjectPool<TEventMessage> pool(kPoolSize);
        return pool;
    }

    int m_RefCount = 0;
};

// Holds one reference to a pooled message and disposes it when it goes, so that a publisher returns
// the message to its pool also when the publish fails.
template <typename TEventMessage> class EventMessageHandle {
public:
    explicit EventMessageHandle(TEventMessage* message)
        : m_Message(message) {}
    EventMessageHandle(EventMessageHandle&& other) noexcept
        : m_Message(std::exchange(other.m_Message, nullptr)) {}
    EventMessageHandle& operator=(EventMessageHandle&& other) noexcept {
        std::swap(m_Message, other.m_Message);
        return *this;
    }
    EventMessageHandle(const EventMessageHandle&) = delete;
    EventMessageHandle& operator=(const EventMessageHandle&) = delete;
    ~EventMessageHandle() {
        if (m_Message != nullptr) {
            m_Message->Dispose();
        }
    }

    TEventMessage* get() const { return m_Message; }
    TEventMessage* operator->() const { return m_Message; }
    TEventMessage& operator*() const { return *m_Message; }

private:
    TEventMessage* m_Message;
};

template <typename TEventMessage>
EventMessageHandle<TEventMessage> EventMessageBase<TEventMessage>::GetPooled() {
    TEventMessage* message = Pool().Get();
    message->Init();
    message->pooled = true;
    message->Acquire();
    return EventMessageHandle<TEventMessage>(message);
}

template <typename TEventMessage>
void EventMessageBase<TEventMessage>::ReleasePooled(TEventMessage* message) {
    if (!message->pooled) {
        return;
    }
    // Init clears the pooled mark; the pool may free the message when it is full, so it is not
    // touched after Release.
    message->Init();
    Pool().Release(message);
}

} // namespace pneumora
