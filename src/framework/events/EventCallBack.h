#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace pneumora {

// A bound call for a bus: a target object and one of its methods, or a free function. The untyped
// form, EventCallBack<>, takes no argument; the typed form, EventCallBack<M>, takes the message M.
//
// Two callbacks are equivalent when they call the same method on the same target, so a subscriber
// unsubscribes with a callback it builds anew. A target that is a QObject is watched: once it is
// destroyed the call is skipped, since a subscription removed during a dispatch still runs in it.
template <typename... TEventMessage> class EventCallBack {
    static_assert(sizeof...(TEventMessage) <= 1, "a callback takes at most one message");

public:
    EventCallBack() = default;
    EventCallBack(std::nullptr_t) {}

    template <typename TTarget, typename TOwner>
    requires std::is_base_of_v<TOwner, TTarget> EventCallBack(TTarget* target,
                                                              void (TOwner::*method)(TEventMessage&...)) {
        if (target != nullptr && method != nullptr) {
            m_Binding = std::make_shared<MethodBinding<TOwner>>(target, method);
        }
    }

    EventCallBack(void (*function)(TEventMessage&...)) {
        if (function != nullptr) {
            m_Binding = std::make_shared<FunctionBinding>(function);
        }
    }

    explicit operator bool() const { return m_Binding != nullptr; }

    bool IsEquivalentTo(const EventCallBack& other) const {
        return m_Binding && other.m_Binding && m_Binding->Equals(*other.m_Binding);
    }

    // False once a watched target has been destroyed.
    bool IsTargetAlive() const { return m_Binding && m_Binding->IsAlive(); }

    void operator()(TEventMessage&... message) const { m_Binding->Call(message...); }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Call(TEventMessage&... message) const = 0;
        virtual bool Equals(const Binding& other) const = 0;
        virtual bool IsAlive() const = 0;
    };

    template <typename TOwner> struct MethodBinding final : Binding {
        using Method = void (TOwner::*)(TEventMessage&...);

        MethodBinding(TOwner* target, Method method)
            : target(target)
            , method(method) {
            if constexpr (std::is_base_of_v<QObject, TOwner>) {
                watch = target;
            }
        }
        void Call(TEventMessage&... message) const override { (target->*method)(message...); }
        bool Equals(const Binding& other) const override {
            const auto* same = dynamic_cast<const MethodBinding*>(&other);
            return same != nullptr && same->target == target && same->method == method;
        }
        bool IsAlive() const override {
            if constexpr (std::is_base_of_v<QObject, TOwner>) {
                return !watch.isNull();
            }
            return true;
        }

        TOwner* target;
        Method method;
        QPointer<QObject> watch;
    };

    struct FunctionBinding final : Binding {
        using Function = void (*)(TEventMessage&...);

        explicit FunctionBinding(Function function)
            : function(function) {}
        void Call(TEventMessage&... message) const override { function(message...); }
        bool Equals(const Binding& other) const override {
            const auto* same = dynamic_cast<const FunctionBinding*>(&other);
            return same != nullptr && same->function == function;
        }
        bool IsAlive() const override { return true; }

        Function function;
    };

    std::shared_ptr<const Binding> m_Binding;
};

} // namespace pneumora
