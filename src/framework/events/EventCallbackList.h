#pragma once

#include "EventCallbackFunctor.h"

#include <memory>
#include <vector>

namespace pneumora {

// The subscriptions of one event type, in the order they were made. Functors are shared, so a copy
// of a list holds the same subscriptions.
template <typename TEventType> class EventCallbackList {
public:
    using Functor = std::shared_ptr<EventCallbackFunctorBase<TEventType>>;

    template <typename... TEventMessage>
    bool Contains(const EventCallBack<TEventMessage...>& callback) const {
        return Find(callback) != nullptr;
    }

    template <typename... TEventMessage> Functor Find(const EventCallBack<TEventMessage...>& callback) const {
        for (const auto& functor : m_List) {
            if (functor->IsEquivalentTo(callback)) {
                return functor;
            }
        }
        return nullptr;
    }

    template <typename... TEventMessage> bool Remove(const EventCallBack<TEventMessage...>& callback) {
        for (auto functor = m_List.begin(); functor != m_List.end(); ++functor) {
            if ((*functor)->IsEquivalentTo(callback)) {
                m_List.erase(functor);
                return true;
            }
        }
        return false;
    }

    void Add(Functor functor) { m_List.push_back(std::move(functor)); }
    // Drops the subscriptions whose target is gone: a new object built at a dead one's address must
    // not count as already subscribed.
    void RemoveDead() {
        std::erase_if(m_List, [](const Functor& functor) { return !functor->IsTargetAlive(); });
    }
    int Count() const { return static_cast<int>(m_List.size()); }
    const Functor& operator[](int index) const { return m_List[static_cast<std::size_t>(index)]; }
    Functor& operator[](int index) { return m_List[static_cast<std::size_t>(index)]; }
    void CopyFrom(const EventCallbackList& source) { m_List = source.m_List; }
    void AddRange(const EventCallbackList& range) {
        m_List.insert(m_List.end(), range.m_List.begin(), range.m_List.end());
    }
    void Clear() { m_List.clear(); }

private:
    std::vector<Functor> m_List;
};

// Spare lists, so that a subscription change during a dispatch allocates nothing in steady state.
template <typename TEventType> class EventCallbackListPool {
public:
    using List = EventCallbackList<TEventType>;

    // A spare list or a new one, holding the initializer's functors in order when one is given.
    std::unique_ptr<List> Get(const List* initializer = nullptr) {
        std::unique_ptr<List> list;
        if (m_Stack.empty()) {
            list = std::make_unique<List>();
        } else {
            list = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (initializer != nullptr) {
            list->AddRange(*initializer);
        }
        return list;
    }

    void Release(std::unique_ptr<List> element) {
        element->Clear();
        m_Stack.push_back(std::move(element));
    }

    int Size() const { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<std::unique_ptr<List>> m_Stack;
};

} // namespace pneumora
