#pragma once

// A synchronous notification with an ordered list of subscribers. A subscription made with a target and a
// method is identified by that pair, so a caller can unsubscribe with a freshly named `&Class::method`;
// a wrapper callable can be given that same key explicitly (CallKey); any other callable is identified by
// the id that `subscribe` returns. Subscribers
// run in subscription order; one whose QObject target was destroyed is skipped and dropped. Dispatch is
// re-entrant: a subscriber may subscribe, unsubscribe or raise again. What it added runs from the next
// dispatch on; what it removed is, by the event's rule, skipped at once or still called until the
// outermost dispatch ends. Duplicates are allowed (callers that must refuse them test `contains` first).
// An exception thrown by a subscriber ends the dispatch and reaches the caller of `raise`; the list stays
// consistent.

#include <QObject>
#include <QPointer>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// What a dispatch does with a subscriber that is removed while the dispatch runs.
enum class RemovedDuringDispatch {
    Skip,       // not called any more, also not later in the running dispatch
    CallInThis, // every dispatch running when it was removed still calls it; gone after the outermost
};

// The identity of a bound call: the target object and the member function (or a free function).
class CallKey {
public:
    CallKey() = default;

    template <typename Method>
    CallKey(const void* target, Method method)
        : target_(target)
        , type_(&typeid(Method)) {
        static_assert(sizeof(Method) <= sizeof(bytes_), "method pointer too large");
        std::memcpy(bytes_.data(), &method, sizeof(Method));
        size_ = sizeof(Method);
    }

    bool isNull() const { return type_ == nullptr; }

    friend bool operator==(const CallKey& left, const CallKey& right) {
        return left.target_ == right.target_ && left.type_ != nullptr && right.type_ != nullptr &&
               *left.type_ == *right.type_ && left.size_ == right.size_ &&
               std::memcmp(left.bytes_.data(), right.bytes_.data(), left.size_) == 0;
    }

private:
    const void* target_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
    std::size_t size_ = 0;
};

template <typename... Args> class Event {
public:
    using SubscriptionId = quint64;

    explicit Event(RemovedDuringDispatch rule = RemovedDuringDispatch::Skip)
        : rule_(rule) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Calls `(target->*method)(args...)`. A QObject target is watched: once destroyed it is skipped.
    // The method may be one of a base class; the pair is keyed by the object as that class.
    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target> SubscriptionId subscribe(Target* target,
                                                                       Result (Class::*method)(Args...)) {
        Class* object = target;
        return add(target, CallKey(object, method),
                   [object, method](Args... args) { (object->*method)(args...); });
    }
    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target>
        SubscriptionId subscribe(const Target* target, Result (Class::*method)(Args...) const) {
        const Class* object = target;
        return add(target, CallKey(object, method),
                   [object, method](Args... args) { (object->*method)(args...); });
    }
    // A free function, identified by its address. (A template, so that a lambda goes to the overload below.)
    template <typename Function>
    requires std::is_function_v<Function> SubscriptionId subscribe(Function* function) {
        return add(static_cast<const void*>(nullptr), CallKey(nullptr, function),
                   [function](Args... args) { function(args...); });
    }
    // Any callable, identified only by the returned id. With a `guard`, it is skipped once the guard is gone.
    SubscriptionId subscribe(std::function<void(Args...)> call, const QObject* guard = nullptr) {
        return add(guard, CallKey(), std::move(call));
    }

    // A callable under an explicit key, for wrappers (a bus that filters by message class, say) that must
    // still be found again by their (target, method).
    SubscriptionId subscribe(const CallKey& key, std::function<void(Args...)> call,
                             const QObject* guard = nullptr) {
        return add(guard, key, std::move(call));
    }

    // Removes the first subscription of that target and method; false when there was none.
    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target>
    bool unsubscribe(Target* target, Result (Class::*method)(Args...)) {
        Class* object = target;
        return removeFirst(CallKey(object, method));
    }
    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target>
    bool unsubscribe(const Target* target, Result (Class::*method)(Args...) const) {
        const Class* object = target;
        return removeFirst(CallKey(object, method));
    }
    template <typename Function>
    requires std::is_function_v<Function>
    bool unsubscribe(Function* function) { return removeFirst(CallKey(nullptr, function)); }
    bool unsubscribe(const CallKey& key) { return !key.isNull() && removeFirst(key); }
    bool unsubscribe(SubscriptionId id) {
        return removeWhere([id](const Entry& entry) { return entry.id == id; });
    }

    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target>
    bool contains(Target* target, Result (Class::*method)(Args...)) const {
        Class* object = target;
        return findLive(CallKey(object, method)) != nullptr;
    }
    template <typename Target, typename Class, typename Result>
    requires std::is_base_of_v<Class, Target>
    bool contains(const Target* target, Result (Class::*method)(Args...) const) const {
        const Class* object = target;
        return findLive(CallKey(object, method)) != nullptr;
    }
    template <typename Function>
    requires std::is_function_v<Function>
    bool contains(Function* function) const { return findLive(CallKey(nullptr, function)) != nullptr; }

    bool contains(const CallKey& key) const { return !key.isNull() && findLive(key) != nullptr; }

    // Subscriptions that will be called by the next dispatch.
    std::size_t count() const {
        std::size_t live = 0;
        for (const auto& entry : entries_) {
            live += entry->isLive() ? 1 : 0;
        }
        return live;
    }
    bool isEmpty() const { return count() == 0; }
    bool isDispatching() const { return depth_ > 0; }

    // Removes every subscription (those of a running dispatch follow the removal rule).
    void clear() {
        removeWhere([](const Entry&) { return true; }, true);
    }

    void raise(Args... args) {
        DispatchScope scope(*this);
        const std::size_t end = rule_ == RemovedDuringDispatch::Skip ? entries_.size() : committed_;
        for (std::size_t index = 0; index < end && index < entries_.size(); ++index) {
            std::shared_ptr<Entry> entry = entries_[index];
            if (!entry->isCallable(rule_)) {
                continue;
            }
            entry->call(args...);
        }
    }
    void operator()(Args... args) { raise(args...); }

private:
    struct Entry {
        SubscriptionId id = 0;
        CallKey key;
        std::function<void(Args...)> call;
        QPointer<const QObject> guard;
        bool guarded = false;
        bool removed = false;

        bool targetAlive() const { return !guarded || !guard.isNull(); }
        bool isLive() const { return !removed && targetAlive(); }
        bool isCallable(RemovedDuringDispatch rule) const {
            return targetAlive() && (!removed || rule == RemovedDuringDispatch::CallInThis);
        }
    };

    class DispatchScope {
    public:
        explicit DispatchScope(Event& event)
            : event_(event) {
            ++event_.depth_;
        }
        ~DispatchScope() {
            if (--event_.depth_ == 0) {
                event_.commit();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Event& event_;
    };

    template <typename Target>
    SubscriptionId add(const Target* target, const CallKey& key, std::function<void(Args...)> call) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->key = key;
        entry->call = std::move(call);
        if constexpr (std::is_base_of_v<QObject, Target>) {
            entry->guard = target;
            entry->guarded = target != nullptr;
        }
        entries_.push_back(std::move(entry));
        if (depth_ == 0) {
            committed_ = entries_.size();
        }
        return lastId_;
    }

    const Entry* findLive(const CallKey& key) const {
        for (const auto& entry : entries_) {
            if (entry->isLive() && !entry->key.isNull() && entry->key == key) {
                return entry.get();
            }
        }
        return nullptr;
    }

    bool removeFirst(const CallKey& key) {
        return removeWhere([&key](const Entry& entry) { return !entry.key.isNull() && entry.key == key; });
    }

    template <typename Predicate> bool removeWhere(Predicate matches, bool all = false) {
        bool removedAny = false;
        for (auto& entry : entries_) {
            if (!entry->removed && matches(*entry)) {
                entry->removed = true;
                removedAny = true;
                if (!all) {
                    break;
                }
            }
        }
        if (removedAny && depth_ == 0) {
            commit();
        }
        return removedAny;
    }

    // Drops removed and dead subscriptions once no dispatch runs.
    void commit() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->isLive(); });
        committed_ = entries_.size();
    }

    RemovedDuringDispatch rule_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::size_t committed_ = 0; // subscriptions present when the outermost dispatch started
    int depth_ = 0;
    SubscriptionId lastId_ = 0;
};

} // namespace platform
