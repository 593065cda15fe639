#pragma once

#include "PropertyListeners.h"
#include "PropertyValueText.h"

#include <QString>
#include <tuple>
#include <type_traits>
#include <utility>

namespace pneumora {

// A value that tells its listeners, synchronously and in subscription order, when it changes; writing an
// equal value does nothing. Two forms:
//   ObservableProperty<T>            listeners get (new) or (new, previous)
//   ObservableProperty<T, TContext>  a write also gives a context (why it changed), which every listener
//                                    gets last: (new, context) or (new, previous, context)
// A listener is a target with a method, a free function, or a callable (which `Subscribe` answers an id
// for). A listener that throws ends the notification; the value is stored by then.
template <typename T, typename... TContext> class ObservableValue {
    static_assert(sizeof...(TContext) <= 1, "at most one context");

public:
    using SubscriptionId = quint64;

    explicit ObservableValue(T initialValue = T{}, TContext... initialContext)
        : _value(std::move(initialValue))
        , _context(std::move(initialContext)...) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return _value; }
    const auto& Context() const requires(sizeof...(TContext) == 1) { return std::get<0>(_context); }

    // An equal value stores nothing, not even the context, and calls nobody.
    void SetValue(T value, TContext... context) {
        if (propertyValuesEqual(value, _value)) {
            return;
        }
        T previous = std::exchange(_value, value);
        _context = std::tuple<TContext...>(context...);
        _valueChanged.notify(value, context...);
        // Read again: a listener above may have written the property, and that nested write has told
        // everybody already. The (new, previous) listeners then get the newest value with this previous.
        const T current = _value;
        _valueChangedWithNewOld.notify(current, previous, context...);
    }

    template <typename Target, typename Method> void Subscribe(Target* target, Method method) {
        listenersFor<Method, Target*>().add(target, method);
    }
    template <typename Result, typename... Parameters> void Subscribe(Result (*function)(Parameters...)) {
        listenersFor<decltype(function)>().addFunction(function);
    }
    template <typename Callable>
    requires(!std::is_pointer_v<Callable>) SubscriptionId Subscribe(Callable callable) {
        return listenersFor<Callable>().addCallable(std::move(callable));
    }

    // Subscribes, then calls the new listener once with the stored value (and the default of T as the
    // previous value, and the stored context).
    template <typename Target, typename Method> void SubscribeAndTrigger(Target* target, Method method) {
        Subscribe(target, method);
        trigger<Method, Target*>(
            [target, method](const auto&... args) { std::invoke(method, target, args...); });
    }
    template <typename Result, typename... Parameters>
    void SubscribeAndTrigger(Result (*function)(Parameters...)) {
        Subscribe(function);
        trigger<decltype(function)>(function);
    }
    template <typename Callable>
    requires(!std::is_pointer_v<Callable>) SubscriptionId SubscribeAndTrigger(Callable callable) {
        const SubscriptionId id = Subscribe(callable);
        trigger<Callable>(callable);
        return id;
    }

    // Takes away the most recent addition of that listener; nothing when it is not subscribed.
    template <typename Target, typename Method> void UnSubscribe(Target* target, Method method) {
        listenersFor<Method, Target*>().remove(target, method);
    }
    template <typename Result, typename... Parameters> void UnSubscribe(Result (*function)(Parameters...)) {
        listenersFor<decltype(function)>().removeFunction(function);
    }
    void UnSubscribe(SubscriptionId id) {
        if (!_valueChanged.removeId(id)) {
            _valueChangedWithNewOld.removeId(id);
        }
    }
    void UnSubscribeAll() {
        _valueChanged.clear();
        _valueChangedWithNewOld.clear();
    }

    friend bool operator==(const ObservableValue& left, const ObservableValue& right) {
        return propertyValuesEqual(left._value, right._value) && left._context == right._context;
    }

    // The value's text; with a context, followed by the context's name in parentheses: "3 (Revert)".
    QString toString() const {
        QString text = propertyValueText(_value);
        if constexpr (sizeof...(TContext) == 1) {
            text += QStringLiteral(" (") + propertyValueText(std::get<0>(_context)) + QStringLiteral(")");
        }
        return text;
    }

private:
    using NewListeners = PropertyListeners<const T&, const TContext&...>;
    using NewOldListeners = PropertyListeners<const T&, const T&, const TContext&...>;

    // A listener that takes the previous value goes to the (new, previous) list, any other to the (new) list.
    template <typename Callable, typename... Target> static constexpr bool takesPrevious() {
        return std::is_invocable_v<Callable, Target..., const T&, const T&, const TContext&...>;
    }

    template <typename Callable, typename... Target> auto& listenersFor() {
        if constexpr (takesPrevious<Callable, Target...>()) {
            return _valueChangedWithNewOld;
        } else {
            static_assert(
                std::is_invocable_v<Callable, Target..., const T&, const TContext&...>,
                "a listener takes the new value, or the new and the previous value, then the context");
            return _valueChanged;
        }
    }

    template <typename Callable, typename... Target, typename Call> void trigger(Call&& call) {
        const T current = _value;
        const std::tuple<TContext...> context = _context;
        if constexpr (takesPrevious<Callable, Target...>()) {
            std::apply([&](const auto&... parts) { call(current, T{}, parts...); }, context);
        } else {
            std::apply([&](const auto&... parts) { call(current, parts...); }, context);
        }
    }

    T _value;
    std::tuple<TContext...> _context;
    NewListeners _valueChanged;
    NewOldListeners _valueChangedWithNewOld;
};

template <typename T, typename... TContext> using ObservableProperty = ObservableValue<T, TContext...>;

} // namespace pneumora
