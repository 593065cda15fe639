/*
 * Fixes the rules of the event bus: callbacks run in subscription order and only for their type,
 * changes to a type made during its dispatch count from the next one, and null or duplicate
 * callbacks are refused with an exception. Listeners is the probe that the tests share. It writes
 * down each call and can run one prepared action from within a call, which is how tests subscribe,
 * publish, throw or delete a target in the middle of a dispatch. The recorded order is then
 * compared with the expected one.
 */
#include "EventManager.h"

#include "LoadingProgressMessages.h"
#include "MouseEventMessages.h"
#include "UIEventType.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace pneumora {
namespace {

using Bus = EventManager<UIEventType>;
constexpr auto kOpen = UIEventType::OPEN_POPUP_PANEL;
constexpr auto kClose = UIEventType::CLOSE_POPUP_PANEL;

// Four listeners A to D on one bus that write down each call and may act on the bus while called.
class Listeners : public QObject {
public:
    explicit Listeners(Bus& bus)
        : bus(bus) {}

    void A() { Called("A"); }
    void B() { Called("B"); }
    void C() { Called("C"); }
    void D() { Called("D"); }
    // The only listener here that takes a message. Its prefix tells a typed call from the plain
    // letters in the record.
    void Title(LoadingProgressTitleEventMessage& message) {
        calls.push_back("title:" + message.Title.toStdString());
    }

    using Method = void (Listeners::*)();
    // An unknown name makes at throw, so a typing error in a test cannot pass as a listener that
    // was not called.
    static Method ByName(const std::string& name) {
        static const std::map<std::string, Method> methods{
            {"A", &Listeners::A}, {"B", &Listeners::B}, {"C", &Listeners::C}, {"D", &Listeners::D}};
        return methods.at(name);
    }
    void Subscribe(const std::string& name, UIEventType type = kOpen) {
        bus.Subscribe(type, this, ByName(name));
    }
    // Builds a new callback each time, so removal works only because callbacks compare by target
    // and method and not by identity.
    void Unsubscribe(const std::string& name, UIEventType type = kOpen) {
        bus.Unsubscribe(type, EventCallBack<>(this, ByName(name)));
    }

    // Clears the record first, so actions that publish from within a call use the bus directly;
    // calling this there would wipe the outer dispatch's entries. If a listener throws, nothing is
    // returned, but calls still holds what ran until then.
    std::vector<std::string> Dispatch(UIEventType type = kOpen) {
        calls.clear();
        bus.Publish(type);
        return calls;
    }

    Bus& bus;
    std::vector<std::string> calls;
    // Run once, on the first call of the named listener.
    std::map<std::string, std::function<void()>> once;

private:
    void Called(const std::string& name) {
        calls.push_back(name);
        // extract takes the action out of the map before it runs. When the action publishes again
        // and reaches the same listener, it finds nothing left to run, so the nesting ends after
        // one level.
        if (auto action = once.extract(name)) {
            action.mapped()();
        }
    }
};

using Calls = std::vector<std::string>;

TEST(EventManagerTest, BusWithoutSubscriptionsIgnoresPublishAndNullUnsubscribe) {
    Bus bus;
    EXPECT_NO_THROW(bus.Publish(kOpen));
    // While the bus holds no subscription at all, removing a null callback is silently accepted.
    EXPECT_NO_THROW(bus.Unsubscribe(kOpen, EventCallBack<>()));

    Listeners listeners(bus);
    // One subscription is enough to change that, even under another type: from now on a null
    // callback is refused on removal. On subscribing it is refused as well.
    listeners.Subscribe("A", kClose);
    EXPECT_THROW(bus.Unsubscribe(kOpen, EventCallBack<>()), std::invalid_argument);
    EXPECT_THROW(bus.Subscribe(kOpen, EventCallBack<>()), std::invalid_argument);
}

TEST(EventManagerTest, DispatchRunsInSubscriptionOrderAndOnlyForItsType) {
    Bus bus;
    Listeners listeners(bus);
    // Not in alphabetical order, so a bus that sorted its callbacks would be noticed.
    for (const auto* name : {"C", "A", "B"}) {
        listeners.Subscribe(name);
    }
    listeners.Subscribe("D", kClose);
    EXPECT_EQ(listeners.Dispatch(), (Calls{"C", "A", "B"}));
    EXPECT_EQ(listeners.Dispatch(kClose), (Calls{"D"}));
}

TEST(EventManagerTest, DuplicateSubscriptionNamesTheEventType) {
    Bus bus;
    Listeners listeners(bus);
    listeners.Subscribe("A");
    try {
        listeners.Subscribe("A");
        FAIL() << "a second equivalent subscription was accepted";
    } catch (const std::invalid_argument& error) {
        // The text holds the enumerator's name, not its number, so the bus has to look the name
        // up.
        EXPECT_STREQ(error.what(), "callback was already registered for eventType OPEN_POPUP_PANEL");
    }
    // The refused attempt leaves the first subscription as it was: A is called, and only once.
    EXPECT_EQ(listeners.Dispatch(), (Calls{"A"}));
}

TEST(EventManagerTest, NewlyBuiltEquivalentCallbackUnsubscribes) {
    Bus bus;
    Listeners listeners(bus);
    Listeners other(bus);
    listeners.Subscribe("A");
    listeners.Subscribe("B");
    // The same method on another object is a different subscriber, so removing A from the first
    // object must not touch it.
    other.Subscribe("A");
    listeners.Unsubscribe("A");
    listeners.Unsubscribe("D"); // never subscribed: nothing happens
    // Published directly because the records of two listener objects are compared; neither has
    // recorded anything yet.
    bus.Publish(kOpen);
    EXPECT_EQ(listeners.calls, (Calls{"B"}));
    EXPECT_EQ(other.calls, (Calls{"A"}));
}

// Each row: what listener A does during the first dispatch of A, B, C; what that dispatch calls;
// what the next one calls.
struct ReentrancyCase {
    // Becomes the last part of the test's name, so it may hold only characters that GoogleTest
    // allows there, and each row needs its own.
    const char* name;
    std::function<void(Listeners&)> duringA;
    Calls firstDispatch;
    Calls secondDispatch;
};

// One test instance is made for each row of the table below, with a new bus each time.
class EventManagerReentrancyTest : public testing::TestWithParam<ReentrancyCase> {};

TEST_P(EventManagerReentrancyTest, ChangesTakeEffectFromTheNextDispatch) {
    Bus bus;
    Listeners listeners(bus);
    for (const auto* name : {"A", "B", "C"}) {
        listeners.Subscribe(name);
    }
    // Fires in the first dispatch only, so the second one shows the lasting effect of the change
    // by itself.
    listeners.once["A"] = [&] { GetParam().duringA(listeners); };
    EXPECT_EQ(listeners.Dispatch(), GetParam().firstDispatch);
    EXPECT_EQ(listeners.Dispatch(), GetParam().secondDispatch);
}

INSTANTIATE_TEST_SUITE_P(Table, EventManagerReentrancyTest,
                         testing::Values(ReentrancyCase{"UnsubscribeLaterCallback",
                                                        [](Listeners& l) { l.Unsubscribe("C"); },
                                                        {"A", "B", "C"},
                                                        {"A", "B"}},
                                         ReentrancyCase{"SubscribeNewCallback",
                                                        [](Listeners& l) { l.Subscribe("D"); },
                                                        {"A", "B", "C"},
                                                        {"A", "B", "C", "D"}},
                                         ReentrancyCase{"ResubscribeMovesToTheEnd",
                                                        [](Listeners& l) {
                                                            // Giving up the place and taking a new one puts A
                                                            // behind C. In the running dispatch it is neither
                                                            // repeated nor skipped.
                                                            l.Unsubscribe("A");
                                                            l.Subscribe("A");
                                                        },
                                                        {"A", "B", "C"},
                                                        {"B", "C", "A"}},
                                         ReentrancyCase{"DuplicateDuringDispatchFails",
                                                        [](Listeners& l) {
                                                            // D is not called in this dispatch yet, but it
                                                            // already counts as registered, so the second
                                                            // attempt is refused at once and not when the
                                                            // changes take effect.
                                                            l.Subscribe("D");
                                                            EXPECT_THROW(l.Subscribe("D"),
                                                                         std::invalid_argument);
                                                        },
                                                        {"A", "B", "C"},
                                                        {"A", "B", "C", "D"}},
                                         ReentrancyCase{"OtherTypeChangesAtOnce",
                                                        [](Listeners& l) {
                                                            // Only the type being dispatched defers its changes.
                                                            // kClose is idle, so D is subscribed immediately and
                                                            // hears the publish on the next line, between A and
                                                            // B of the outer dispatch.
                                                            l.Subscribe("D", kClose);
                                                            l.bus.Publish(kClose);
                                                        },
                                                        {"A", "D", "B", "C"},
                                                        {"A", "B", "C"}},
                                         ReentrancyCase{"NestedPublishRunsAllAndDefersItsChanges",
                                                        [](Listeners& l) {
                                                            // The outer dispatch calls A, whose action publishes
                                                            // again: the inner one runs A, B and C, then the
                                                            // outer goes on with B and C. D is added in the
                                                            // inner B but is not called in either, as the outer
                                                            // dispatch of the type is still running.
                                                            l.once["B"] = [&l] { l.Subscribe("D"); };
                                                            l.bus.Publish(kOpen);
                                                        },
                                                        {"A", "A", "B", "C", "B", "C"},
                                                        {"A", "B", "C", "D"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventManagerTest, FailingCallbackEndsDispatchAndLeavesTheTypeIdle) {
    Bus bus;
    Listeners listeners(bus);
    for (const auto* name : {"A", "B", "C"}) {
        listeners.Subscribe(name);
    }
    listeners.once["B"] = [&] {
        // This removal is still pending when the exception is thrown on the next line, so the bus
        // has to complete it on the way out.
        listeners.Unsubscribe("A");
        throw std::runtime_error("listener failed");
    };
    // The exception passes through Publish to the caller, and C is not called any more.
    EXPECT_THROW(listeners.Dispatch(), std::runtime_error);
    EXPECT_EQ(listeners.calls, (Calls{"A", "B"}));

    // If the type were still marked as being dispatched, this subscription would be held back. The
    // next dispatch shows D called and A gone.
    listeners.Subscribe("D");
    EXPECT_EQ(listeners.Dispatch(), (Calls{"B", "C", "D"}));
}

TEST(EventManagerTest, DestroyedTargetIsSkippedEvenWhenStillSubscribed) {
    Bus bus;
    Listeners first(bus);
    // Allocated on its own because listener A deletes it during the dispatch.
    auto* second = new Listeners(bus);
    first.Subscribe("A");
    second->Subscribe("B");
    first.once["A"] = [&] { delete second; };
    // B was still due when its target was deleted. The bus must notice that and skip the call, as
    // B never unsubscribed.
    EXPECT_NO_FATAL_FAILURE(bus.Publish(kOpen));
    EXPECT_EQ(first.calls, (Calls{"A"}));
}

// A listener destroyed without unsubscribing leaves its subscription behind; a new listener that
// happens to be built at the same address is a different subscriber and may subscribe.
TEST(EventManagerTest, NewTargetAtADeadTargetsAddressMaySubscribe) {
    Bus bus;
    // Building both listeners in the same aligned storage guarantees the equal address that a heap
    // would give only by chance.
    alignas(Listeners) std::byte storage[sizeof(Listeners)];
    auto* dead = new (storage) Listeners(bus);
    dead->Subscribe("A");
    dead->~Listeners();
    auto* fresh = new (storage) Listeners(bus);
    // A duplicate check that compared addresses and methods alone would take this for the dead
    // listener's subscription and throw.
    EXPECT_NO_THROW(fresh->Subscribe("A"));
    // A appears once: the old subscription, still for the same address, must not be delivered to
    // the new object.
    EXPECT_EQ(fresh->Dispatch(), (Calls{"A"}));
    // The storage is only bytes, so the object placed in it has to be destroyed by hand.
    fresh->~Listeners();
}

TEST(EventManagerTest, TypedCallbackReceivesOnlyItsOwnMessageClass) {
    Bus bus;
    Listeners listeners(bus);
    // Subscribed before A, so the title text comes first in the record when both are called.
    bus.Subscribe(kOpen, &listeners, &Listeners::Title);
    listeners.Subscribe("A");

    auto title = LoadingProgressTitleEventMessage::GetPooled(QStringLiteral("Loading"));
    bus.Publish(kOpen, title);
    auto status = LoadingProgressStatusEventMessage::GetPooled(QStringLiteral("Busy"));
    bus.Publish(kOpen, status);
    bus.Publish(kOpen);
    // The untyped A hears all three publishes, with or without a message. The typed listener hears
    // the first only: the second carries another message class and the third none.
    EXPECT_EQ(listeners.calls, (Calls{"title:Loading", "A", "A", "A"}));

    // Typed and untyped subscriptions of one method are told apart.
    bus.Unsubscribe(kOpen, EventCallBack<LoadingProgressTitleEventMessage>(&listeners, &Listeners::Title));
    listeners.calls.clear();
    bus.Publish(kOpen, title);
    EXPECT_EQ(listeners.calls, (Calls{"A"}));
}

} // namespace
} // namespace pneumora
