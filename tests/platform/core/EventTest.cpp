/*
 * Checks an event that calls its subscribers in order and stays consistent when they subscribe,
 * unsubscribe, raise again or throw during a dispatch. Listeners and callables append to one
 * shared list of calls, which the tests compare with the expected order. The parameterized test
 * runs the same scenarios under both removal rules, while the other tests cover keys, duplicates,
 * destroyed targets and failures.
 */
#include "Event.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::RemovedDuringDispatch;

namespace {

// Shared by the listeners, the free function and the lambdas, so one list shows the order across
// different kinds of subscriber. The fixtures clear it before each test.
std::vector<std::string> calls;

// A subscriber whose methods record their name; some change the event they are called from.
class Listener : public QObject {
public:
    Listener(std::string name, Event<int>& event)
        : name_(std::move(name))
        , event_(event) {}

    void record(int value) { calls.push_back(name_ + std::to_string(value)); }
    void other(int) { calls.push_back(name_ + "-other"); }
    // Records first, so the entry for this listener stands before any effect of the removal. A
    // second call finds the victim already gone, and the unsubscribe then changes nothing.
    void removeVictim(int value) {
        record(value);
        event_.unsubscribe(victim, &Listener::record);
    }
    // Each call adds another subscription, because duplicates are kept. A test that raises twice
    // must remove this method in between or the victim is called more than expected.
    void addNewcomer(int value) {
        record(value);
        event_.subscribe(victim, &Listener::record);
    }
    // Only the value 1 raises again, so the nesting ends at depth two: raise(1) calls raise(2),
    // which records and returns.
    void raiseAgain(int value) {
        record(value);
        if (value == 1) {
            event_.raise(2);
        }
    }
    void fail(int) { throw std::runtime_error("listener failed"); }

    // The listener that removeVictim and addNewcomer act on. It must be set before either of them
    // runs.
    Listener* victim = nullptr;

private:
    std::string name_;
    Event<int>& event_;
};

void freeFunction(int value) {
    calls.push_back("free" + std::to_string(value));
}

class EventTest : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(EventTest, CallsInSubscriptionOrderAndRemovesByTargetAndMethod) {
    Event<int> event;
    // Listener b subscribes before a although it is constructed later, so the expected order can
    // come only from the subscriptions.
    Listener a("a", event), b("b", event);
    event.subscribe(&b, &Listener::record);
    event.subscribe(&a, &Listener::record);
    event.subscribe(&a, &Listener::other);
    event.subscribe(&freeFunction);
    event.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1", "a-other", "free1"}));

    // A freshly named method pointer finds the subscription; the other method of `a` stays.
    EXPECT_TRUE(event.unsubscribe(&a, &Listener::record));
    // The first call removed the only matching subscription, so a repeat reports false.
    EXPECT_FALSE(event.unsubscribe(&a, &Listener::record));
    EXPECT_TRUE(event.unsubscribe(&freeFunction));
    calls.clear();
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "a-other"}));
}

TEST_F(EventTest, DuplicatesAreKeptAndRemovedOneAtATime) {
    Event<int> event;
    Listener a("a", event);
    event.subscribe(&a, &Listener::record);
    event.subscribe(&a, &Listener::record);
    EXPECT_TRUE(event.contains(&a, &Listener::record));
    event.raise(1);
    EXPECT_EQ(calls.size(), 2U);
    // Removes one of the two equal subscriptions, which leaves a count of 1 and the key still
    // found.
    event.unsubscribe(&a, &Listener::record);
    EXPECT_EQ(event.count(), 1U);
    EXPECT_TRUE(event.contains(&a, &Listener::record));
}

TEST_F(EventTest, SkipsAndDropsDestroyedTargets) {
    Event<int> event;
    auto gone = std::make_unique<Listener>("gone", event);
    Listener kept("kept", event);
    event.subscribe(gone.get(), &Listener::record);
    event.subscribe(&kept, &Listener::record);
    // The target dies without unsubscribing. The next raise must pass over it, and by the end of
    // that raise its entry no longer counts.
    gone.reset();
    event.raise(1);
    EXPECT_EQ(calls, std::vector<std::string>{"kept1"});
    EXPECT_EQ(event.count(), 1U);
}

TEST_F(EventTest, CallablesAreRemovedByIdAndGuarded) {
    Event<int> event;
    auto guard = std::make_unique<QObject>();
    // The returned id is kept because a lambda has no target and method by which it could be named
    // later.
    const auto first = event.subscribe([](int value) { calls.push_back("first" + std::to_string(value)); });
    event.subscribe([](int value) { calls.push_back("guarded" + std::to_string(value)); }, guard.get());
    event.raise(1);
    EXPECT_TRUE(event.unsubscribe(first));
    // Destroying the guard ends the second callable. With the first removed by id, raise(2)
    // reaches nobody and the list keeps just the two entries from raise(1).
    guard.reset();
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "guarded1"}));
}

// How a bus wraps a typed callback: the wrapper filters, the key stays the subscriber's (object, method).
TEST_F(EventTest, WrappersKeepTheKeyOfTheirTargetAndMethod) {
    Event<int> event;
    Listener a("a", event);
    // The key names a and record, while the callable stored under it is a lambda. Lookups by
    // (object, method) must therefore use the key and not the callable.
    const platform::CallKey key(&a, &Listener::record);
    event.subscribe(
        key,
        [&a](int value) {
            if (value % 2 == 0) {
                a.record(value);
            }
        },
        &a);
    EXPECT_TRUE(event.contains(&a, &Listener::record));
    EXPECT_FALSE(event.contains(&a, &Listener::other));
    // The wrapper runs for 1 but drops it as odd, then passes 2 on, so only "a2" is recorded.
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"a2"});
    // A key built anew from the same object and method equals the stored one, so the subscriber
    // need not keep the original.
    EXPECT_TRUE(event.unsubscribe(platform::CallKey(&a, &Listener::record)));
    EXPECT_TRUE(event.isEmpty());
}

// One removal rule with the calls expected from the first raise of each scenario. The later raises
// are the same for both rules and are written in the test itself.
struct DispatchCase {
    RemovedDuringDispatch rule;
    std::vector<std::string> removalFirstDispatch;  // a removes c while dispatching a, b, c
    std::vector<std::string> additionFirstDispatch; // a adds c while dispatching a, b
    std::vector<std::string> nested;                // a raises again from inside, with b after it
};

class EventDispatchTest : public testing::TestWithParam<DispatchCase> {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_P(EventDispatchTest, ChangesDuringDispatch) {
    const DispatchCase& expected = GetParam();
    {
        // Each scenario gets its own event and listeners, so subscriptions left by one cannot
        // reach the next.
        Event<int> event(expected.rule);
        Listener a("a", event), b("b", event), c("c", event);
        a.victim = &c;
        event.subscribe(&a, &Listener::removeVictim);
        event.subscribe(&b, &Listener::record);
        event.subscribe(&c, &Listener::record);
        event.raise(1);
        EXPECT_EQ(calls, expected.removalFirstDispatch);
        calls.clear();
        // Whichever rule held during the first dispatch, c is gone by the second.
        event.raise(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    }
    calls.clear();
    {
        Event<int> event(expected.rule);
        Listener a("a", event), b("b", event), c("c", event);
        a.victim = &c;
        event.subscribe(&a, &Listener::addNewcomer);
        event.subscribe(&b, &Listener::record);
        event.raise(1);
        EXPECT_EQ(calls, expected.additionFirstDispatch);
        // Without this, raise(2) would add c once more. Now b runs first and c after it, because c
        // was appended at the end.
        event.unsubscribe(&a, &Listener::addNewcomer);
        calls.clear();
        event.raise(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"b2", "c2"}));
    }
    calls.clear();
    {
        Event<int> event(expected.rule);
        Listener a("a", event), b("b", event);
        event.subscribe(&a, &Listener::raiseAgain);
        event.subscribe(&b, &Listener::record);
        event.raise(1);
        EXPECT_EQ(calls, expected.nested);
    }
}

// The rules differ only in the removal scenario: CallInThis still delivers "c1" in the dispatch
// that removed c, while Skip leaves it out. Additions wait for the next raise under both. In the
// nested case the inner raise finishes with "a2", "b2" before the outer one reaches "b1".
INSTANTIATE_TEST_SUITE_P(
    Rules, EventDispatchTest,
    testing::Values(
        DispatchCase{RemovedDuringDispatch::Skip, {"a1", "b1"}, {"a1", "b1"}, {"a1", "a2", "b2", "b1"}},
        DispatchCase{
            RemovedDuringDispatch::CallInThis, {"a1", "b1", "c1"}, {"a1", "b1"}, {"a1", "a2", "b2", "b1"}}));

TEST_F(EventTest, ResubscribingRemovedListenerInDispatchMovesItToTheEnd) {
    Event<int> event(RemovedDuringDispatch::CallInThis);
    Listener a("a", event), b("b", event);
    event.subscribe(&b, &Listener::record);
    event.subscribe(
        [&](int) {
            event.unsubscribe(&b, &Listener::record);
            // The removal shows in lookups at once, even though under CallInThis the removed
            // listener may still be called in the running dispatch.
            EXPECT_FALSE(event.contains(&b, &Listener::record));
            event.subscribe(&b, &Listener::record);
        },
        nullptr);
    event.subscribe(&a, &Listener::record);
    event.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));
    calls.clear();
    // The order is now the lambda, a, b. The lambda again removes and adds b; the removed entry
    // still gets this call and the new one waits, so "b2" appears once and the count stays 3.
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(event.count(), 3U);
}

TEST_F(EventTest, FailingListenerEndsDispatchAndLeavesEventUsable) {
    Event<int> event(RemovedDuringDispatch::CallInThis);
    Listener a("a", event), b("b", event), c("c", event);
    a.victim = &c;
    event.subscribe(&a, &Listener::addNewcomer);
    event.subscribe(&b, &Listener::fail);
    event.subscribe(&b, &Listener::record);
    // Listener a runs and subscribes c, then fail throws, so b's record method is never reached.
    // The exception passes out of raise to the caller.
    EXPECT_THROW(event.raise(1), std::runtime_error);
    EXPECT_FALSE(event.isDispatching());
    // The subscription made before the failure took effect when the dispatch ended.
    EXPECT_TRUE(event.contains(&c, &Listener::record));
    // The thrower and the adder are removed so that the second raise shows just the survivors: b's
    // record method and the newcomer c.
    event.unsubscribe(&b, &Listener::fail);
    event.unsubscribe(&a, &Listener::addNewcomer);
    calls.clear();
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "c2"}));
}

} // namespace
