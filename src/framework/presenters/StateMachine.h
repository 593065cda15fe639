#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace pneumora {

// A table-driven machine over an enumeration of states and one of transitions. A transition takes the first
// row of the table that names it and starts in the current state; every change of state is reported to one
// listener, which the machine holds weakly, so it never keeps its listener alive.

template <typename TStateType> using StatePair = std::pair<TStateType, TStateType>; // (from, to)

// The transition that caused a change, with the number that came with it.
template <typename TTransitionType> struct TransitionData {
    TTransitionType Transition{};
    float Data = 0.0F;

    friend bool operator==(const TransitionData&, const TransitionData&) = default;
};

// One row. A row without a pair counts as (zero state, zero state); the builders always give one.
template <typename TStateType, typename TTransitionType> struct StateTransitionDefinition {
    std::optional<StatePair<TStateType>> FromTo;
    TTransitionType Transition{};

    StatePair<TStateType> Pair() const { return FromTo.value_or(StatePair<TStateType>{}); }
};

template <typename TStateType, typename TTransitionType>
using StateTransitionTable = std::vector<StateTransitionDefinition<TStateType, TTransitionType>>;

// Row builders, read left to right: WithTransition(Transition::Confirm, To(State::Manual, State::Auto)).
template <typename TStateType>
requires std::is_enum_v<TStateType>
constexpr StatePair<TStateType> To(TStateType from, TStateType to) {
    return {from, to};
}

// The target written first: From(State::Auto, State::Manual) is the pair (Manual, Auto).
template <typename TStateType>
requires std::is_enum_v<TStateType>
constexpr StatePair<TStateType> From(TStateType to, TStateType from) {
    return {from, to};
}

template <typename TTransitionType, typename TStateType>
requires std::is_enum_v<TTransitionType> StateTransitionDefinition<TStateType, TTransitionType>
WithTransition(TTransitionType transition, StatePair<TStateType> fromTo) {
    return {fromTo, transition};
}

template <typename TStateType, typename TTransitionType> class IStateMachineListener {
public:
    virtual ~IStateMachineListener() = default;
    virtual void OnStateChange(TStateType state, TStateType fromState,
                               TransitionData<TTransitionType> transition) = 0;
};

template <typename TStateType, typename TTransitionType> class IStateMachine {
public:
    using ListenerType = IStateMachineListener<TStateType, TTransitionType>;

    virtual ~IStateMachine() = default;
    virtual void SetListener(const std::shared_ptr<ListenerType>& listener) = 0;
    virtual TStateType CurrentState() const = 0;
    virtual void ProcessTransition(TTransitionType transition, float data) = 0;
    virtual void Reset() = 0;
};

template <typename TStateType, typename TTransitionType>
class StateMachine : public IStateMachine<TStateType, TTransitionType> {
public:
    using Table = StateTransitionTable<TStateType, TTransitionType>;
    using ListenerType = IStateMachineListener<TStateType, TTransitionType>;

    // The table is shared, never changed; several machines may run on one.
    StateMachine(std::shared_ptr<const Table> transitions, TStateType initialState)
        : _transitions(std::move(transitions))
        , _initialState(initialState)
        , _state(initialState) {}

    // The first assignment starts the machine: it returns to its initial state and reports that state, with
    // transition value 0 and data 0, to the listener. Later assignments only replace the listener.
    void SetListener(const std::shared_ptr<ListenerType>& listener) override {
        _listener = listener;
        if (!_started) {
            _started = true;
            ChangeState(_initialState, _initialState, {});
        }
    }

    // The listener while it is alive.
    std::shared_ptr<ListenerType> Listener() const { return _listener.lock(); }

    TStateType CurrentState() const override { return _state; }

    // Takes the first row that names the transition and starts in the current state; none is no change.
    // A row that leads back to its own state still reports.
    void ProcessTransition(TTransitionType transition, float data) override {
        for (const auto& row : *_transitions) {
            const StatePair<TStateType> pair = row.Pair();
            if (row.Transition == transition && pair.first == _state) {
                ChangeState(pair.second, pair.first, {transition, data});
                return;
            }
        }
    }

    // Back to the initial state without a report; the machine stays started.
    void Reset() override { _state = _initialState; }

private:
    // The state is stored before the listener runs, so the listener reads the new state.
    void ChangeState(TStateType state, TStateType fromState, TransitionData<TTransitionType> transition) {
        _state = state;
        if (const auto listener = _listener.lock()) {
            listener->OnStateChange(_state, fromState, transition);
        }
    }

    std::weak_ptr<ListenerType> _listener;
    std::shared_ptr<const Table> _transitions;
    bool _started = false;
    TStateType _initialState;
    TStateType _state;
};

} // namespace pneumora
