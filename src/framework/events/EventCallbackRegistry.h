#pragma once

#include "EventCallbackList.h"

#include <unordered_map>

namespace pneumora {

// The subscription lists of a bus, one per event type, and the dispatches in progress.
//
// While a type is being dispatched its live list never changes: (un)subscriptions for that type go
// to a private copy, which replaces the live list when the outermost dispatch ends. So a dispatch
// calls exactly the callbacks present when it began, in subscription order.
template <typename TEventType> class EventCallbackRegistry {
public:
    using List = EventCallbackList<TEventType>;

    struct LockedCallbackList {
        int lockCount = 0;
        std::unique_ptr<List> list;
    };

    List* GetCallbackList(TEventType eventType) const {
        const auto entry = m_Registry.find(eventType);
        return entry == m_Registry.end() ? nullptr : entry->second.get();
    }

    // The list that a subscription change for the type writes to.
    List& GetSafeCallbackList(TEventType eventType) {
        if (const auto locked = m_LockedRegistry.find(eventType); locked != m_LockedRegistry.end()) {
            auto& copy = locked->second.list;
            if (!copy) {
                copy = m_CallbackListPool.Get(GetCallbackList(eventType));
            }
            return *copy;
        }
        auto& live = m_Registry[eventType];
        if (!live) {
            live = m_CallbackListPool.Get();
        }
        return *live;
    }

    void LockCallbackList(TEventType eventType) { ++m_LockedRegistry[eventType].lockCount; }

    void UnlockCallbackList(TEventType eventType) {
        const auto locked = m_LockedRegistry.find(eventType);
        if (locked->second.lockCount-- != 1) {
            return;
        }
        if (auto copy = std::move(locked->second.list)) {
            auto& live = m_Registry[eventType];
            if (live) {
                m_CallbackListPool.Release(std::move(live));
            }
            live = m_CallbackListPool.Get(copy.get());
            m_CallbackListPool.Release(std::move(copy));
        }
        m_LockedRegistry.erase(locked);
    }

    bool IsDispatching(TEventType eventType) const { return m_LockedRegistry.contains(eventType); }

private:
    std::unordered_map<TEventType, std::unique_ptr<List>> m_Registry;
    std::unordered_map<TEventType, LockedCallbackList> m_LockedRegistry;
    EventCallbackListPool<TEventType> m_CallbackListPool;
};

} // namespace pneumora
