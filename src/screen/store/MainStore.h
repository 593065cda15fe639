#pragma once

#include "IMiddleware.h"
#include "MainState.h"
#include "Reducers.h"
#include "StateAction.h"
#include "StoreValueEquality.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace pneumora {

template <typename Selector>
using SelectedValue = std::decay_t<std::invoke_result_t<Selector, const MainState&>>;

// A selector of a map whose callback takes one entry, (key, value).
template <typename Selector, typename Callback>
concept SelectsMapEntries = requires {
    typename SelectedValue<Selector>::key_type;
    typename SelectedValue<Selector>::mapped_type;
}
&&std::invocable<Callback, const typename SelectedValue<Selector>::key_type&,
                 const typename SelectedValue<Selector>::mapped_type&>;

// The state store of the store-driven screens: one MainState snapshot, a reducer per action type, a chain of
// middlewares and the listeners of the subscriptions. Dispatch is synchronous and re-entrant: an action
// passes every middleware, then the reducer works on a copy of the state, the copy becomes the state and
// every listener is called. One store exists per run and outlives every scene.
class MainStore {
public:
    using StatePointer = std::shared_ptr<const MainState>;
    using Listener = std::function<void(const MainState&)>;
    // Removes one subscription; calling it again, or after the store is gone, does nothing.
    using Unsubscribe = std::function<void()>;
    using MiddlewarePointer = std::shared_ptr<IMiddleware>;

    MainStore();
    ~MainStore();
    MainStore(const MainStore&) = delete;
    MainStore& operator=(const MainStore&) = delete;

    // The current snapshot, shared: later dispatches replace it and leave the one a caller holds alive and
    // unchanged, except for the line-renderer flag below.
    StatePointer State() const { return _state; }
    const std::map<StateActionType, Reducer>& Reducers() const { return _reducers; }

    // A fresh default state that registers `closedLoopTypes` as the settings of AKRL; listeners are not told.
    void InitializeForSimulatorScene(const VentilatorParameterTypeList& closedLoopTypes);

    // Returns when the action and every action dispatched on its way are done. StoreUsageError reaches
    // the caller; the state then stays as it was before the failing reducer.
    void Dispatch(const StateAction& action);
    void Dispatch(StateActionType type, StatePayload payload = {}) {
        Dispatch(StateAction{type, std::move(payload)});
    }

    void AddMiddleware(MiddlewarePointer middleware);
    void AddMiddlewares(const std::vector<MiddlewarePointer>& middlewares);
    void RemoveMiddleware(const MiddlewarePointer& middleware); // first occurrence, not disposed
    void RemoveMiddlewares(const std::vector<MiddlewarePointer>& middlewares); // each disposed, then removed
    std::size_t MiddlewareCount() const { return _middlewares.size(); }

    // Disposes the chain in order and empties it; state and listeners stay.
    void Dispose();
    // Drops every listener.
    void Clear();

    // The one change made in place: the line-renderer middleware marks the current snapshot (and with it
    // the copy of the action under way) while an overlay panel covers the closed-loop graphs.
    void SetLineRenderersDisabled(bool disabled) { _state->HACK_LineRenderersDisabled = disabled; }

    // Value subscription: calls `callback` at once with the selected value, then on every dispatch whose
    // selected value differs (a NaN equals itself).
    template <typename Selector, typename Callback>
    requires std::invocable < Callback, const SelectedValue<Selector>
    & > Unsubscribe Subscribe(Selector selector, Callback callback);

    // Map subscription: nothing at once; on every dispatch, each entry of the selected map that is new or
    // that `comparer` finds different from the previous dispatch's map. Removed keys are not reported.
    template <typename Selector, typename Callback, typename Comparer = std::nullptr_t>
    requires SelectsMapEntries<Selector, Callback> Unsubscribe Subscribe(Selector selector, Callback callback,
                                                                         Comparer comparer = nullptr);

    // Calls `callback` with the whole state at once, then whenever the selected array changes.
    template <typename Selector, typename Callback>
    Unsubscribe SubscribeWithMainStateCallback(Selector selector, Callback callback);

private:
    struct ListenerEntry {
        Listener call;
        bool removed = false;
    };
    // Keyed by subscription number, so listeners run in subscription order.
    struct ListenerSet {
        std::map<std::uint64_t, std::shared_ptr<ListenerEntry>> entries;
        std::uint64_t nextKey = 0;
    };
    class DispatchRecord;

    Unsubscribe AddListener(Listener listener);
    void ReduceAndNotify(const StateAction& action);
    void NotifyListeners();

    std::shared_ptr<MainState> _state;
    std::map<StateActionType, Reducer> _reducers;
    std::vector<MiddlewarePointer> _middlewares;
    std::shared_ptr<ListenerSet> _listeners;
};

template <typename Selector, typename Callback>
requires std::invocable < Callback, const SelectedValue<Selector>
& > MainStore::Unsubscribe MainStore::Subscribe(Selector selector, Callback callback) {
    using Value = SelectedValue<Selector>;
    auto current = std::make_shared<Value>(std::invoke(selector, *_state));
    Unsubscribe unsubscribe = AddListener([selector, callback, current](const MainState& state) {
        Value selected = std::invoke(selector, state);
        if (storeValuesEqual(selected, *current)) {
            return;
        }
        *current = selected;
        callback(selected);
    });
    const Value initial = *current;
    callback(initial);
    return unsubscribe;
}

template <typename Selector, typename Callback, typename Comparer>
requires SelectsMapEntries<Selector, Callback> MainStore::Unsubscribe
MainStore::Subscribe(Selector selector, Callback callback, Comparer comparer) {
    using Map = SelectedValue<Selector>;
    using Value = typename Map::mapped_type;
    std::function<bool(const Value&, const Value&)> equal;
    if constexpr (std::is_same_v<Comparer, std::nullptr_t>) {
        equal = [](const Value& left, const Value& right) { return storeValuesEqual(left, right); };
    } else {
        equal = comparer;
    }
    auto previous = std::make_shared<Map>(std::invoke(selector, *_state));
    return AddListener([selector, callback, equal, previous](const MainState& state) {
        Map selected = std::invoke(selector, state);
        for (const auto& [key, value] : selected) {
            const auto found = previous->find(key);
            if (found == previous->end() || !equal(found->second, value)) {
                callback(key, value);
            }
        }
        *previous = std::move(selected);
    });
}

template <typename Selector, typename Callback>
MainStore::Unsubscribe MainStore::SubscribeWithMainStateCallback(Selector selector, Callback callback) {
    using Array = SelectedValue<Selector>;
    auto remembered = std::make_shared<Array>(std::invoke(selector, *_state));
    Unsubscribe unsubscribe = AddListener([selector, callback, remembered](const MainState& state) {
        Array selected = std::invoke(selector, state);
        if (storeValuesEqual(selected, *remembered)) {
            return;
        }
        *remembered = std::move(selected);
        callback(state);
    });
    const StatePointer snapshot = _state;
    callback(*snapshot);
    return unsubscribe;
}

} // namespace pneumora
