#include "StateMachine.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

using namespace pneumora;

namespace {

enum class Light { Off, Dim, Bright };
enum class Switch { Nothing, Up, Down, Toggle };

using Machine = StateMachine<Light, Switch>;
using Report = std::tuple<Light, Light, TransitionData<Switch>>;

class RecordingListener : public IStateMachineListener<Light, Switch> {
public:
    explicit RecordingListener(const Machine* machine = nullptr)
        : _machine(machine) {}

    void OnStateChange(Light state, Light fromState, TransitionData<Switch> transition) override {
        reports.emplace_back(state, fromState, transition);
        if (_machine != nullptr) {
            stateSeenInside = _machine->CurrentState();
        }
    }

    std::vector<Report> reports;
    Light stateSeenInside = Light::Off;

private:
    const Machine* _machine;
};

std::shared_ptr<const Machine::Table> lightTable() {
    return std::make_shared<const Machine::Table>(Machine::Table{
        WithTransition(Switch::Up, To(Light::Off, Light::Dim)),
        WithTransition(Switch::Up, To(Light::Dim, Light::Bright)),
        WithTransition(Switch::Up, To(Light::Dim, Light::Off)), // shadowed by the row above
        WithTransition(Switch::Down, From(Light::Dim, Light::Bright)),
        WithTransition(Switch::Toggle, To(Light::Bright, Light::Bright)),
    });
}

} // namespace

TEST(StateMachine, FirstListenerLearnsTheInitialStateOnce) {
    Machine machine(lightTable(), Light::Dim);
    auto listener = std::make_shared<RecordingListener>();
    machine.SetListener(listener);
    machine.SetListener(listener);
    EXPECT_EQ(listener->reports, std::vector<Report>({{Light::Dim, Light::Dim, {Switch::Nothing, 0.0F}}}));
}

TEST(StateMachine, TransitionsFollowTheFirstFittingRow) {
    struct Row {
        Light from;
        Switch transition;
        Light expected;
        bool reported;
    };
    const Row rows[] = {
        {Light::Off, Switch::Up, Light::Dim, true},
        {Light::Dim, Switch::Up, Light::Bright, true},        // first of two fitting rows
        {Light::Bright, Switch::Down, Light::Dim, true},      // written target first
        {Light::Bright, Switch::Toggle, Light::Bright, true}, // back to itself still reports
        {Light::Off, Switch::Down, Light::Off, false},        // no row: ignored
        {Light::Bright, Switch::Up, Light::Bright, false},
    };
    for (const auto& row : rows) {
        Machine machine(lightTable(), row.from);
        auto listener = std::make_shared<RecordingListener>(&machine);
        machine.SetListener(listener);
        listener->reports.clear();
        machine.ProcessTransition(row.transition, 2.5F);
        EXPECT_EQ(machine.CurrentState(), row.expected);
        if (row.reported) {
            EXPECT_EQ(listener->reports,
                      std::vector<Report>({{row.expected, row.from, {row.transition, 2.5F}}}));
            EXPECT_EQ(listener->stateSeenInside, row.expected);
        } else {
            EXPECT_TRUE(listener->reports.empty());
        }
    }
}

TEST(StateMachine, BeforeItsFirstListenerItMovesSilentlyAndThenRestarts) {
    Machine machine(lightTable(), Light::Off);
    machine.ProcessTransition(Switch::Up, 0.0F);
    EXPECT_EQ(machine.CurrentState(), Light::Dim);
    auto listener = std::make_shared<RecordingListener>();
    machine.SetListener(listener);
    EXPECT_EQ(machine.CurrentState(), Light::Off);
    EXPECT_EQ(listener->reports.size(), 1U);
}

TEST(StateMachine, ResetReturnsSilentlyAndTheNextTransitionStartsThere) {
    Machine machine(lightTable(), Light::Off);
    auto listener = std::make_shared<RecordingListener>();
    machine.SetListener(listener);
    machine.ProcessTransition(Switch::Up, 0.0F);
    machine.ProcessTransition(Switch::Up, 0.0F);
    machine.Reset();
    EXPECT_EQ(machine.CurrentState(), Light::Off);
    EXPECT_EQ(listener->reports.size(), 3U);
    machine.ProcessTransition(Switch::Up, 0.0F);
    EXPECT_EQ(std::get<1>(listener->reports.back()), Light::Off);
}

TEST(StateMachine, HoldsItsListenerWeakly) {
    Machine machine(lightTable(), Light::Off);
    auto listener = std::make_shared<RecordingListener>();
    machine.SetListener(listener);
    const std::weak_ptr<RecordingListener> watch = listener;
    listener.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(machine.Listener(), nullptr);
    machine.ProcessTransition(Switch::Up, 0.0F);
    EXPECT_EQ(machine.CurrentState(), Light::Dim);
}

TEST(StateMachine, ARowWithoutAPairCountsAsTheZeroStates) {
    const auto table = std::make_shared<const Machine::Table>(Machine::Table{{std::nullopt, Switch::Toggle}});
    Machine machine(table, Light::Off);
    auto listener = std::make_shared<RecordingListener>();
    machine.SetListener(listener);
    machine.ProcessTransition(Switch::Toggle, 1.0F);
    EXPECT_EQ(listener->reports.back(), Report(Light::Off, Light::Off, {Switch::Toggle, 1.0F}));
}
