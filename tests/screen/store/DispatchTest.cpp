/*
 * Pins down the order in which one dispatch passes through middlewares, reducers and listeners.
 * Recording middlewares and a recording listener write to one journal, so the tests compare a
 * single sequence of strings across the whole path. The later tests change things while a dispatch
 * is under way, with nested dispatches and with listeners or middlewares added or removed, and
 * check which state and which participants the rest of it sees. Tests clear the journal after
 * setting up, so that only entries from the dispatch itself are compared.
 */
#include "StoreFixture.h"

#include <string>
#include <vector>

using namespace pneumora;
using Action = StateActionType;

namespace {

using Journal = std::vector<std::string>;

// Writes "<name> before <action>" and "<name> after <action>" around its call of next; can hold actions
// back or run extra work before passing them on.
class RecordingMiddleware : public IMiddleware {
public:
    RecordingMiddleware(std::string name, Journal& journal)
        : _name(std::move(name))
        , _journal(journal) {}

    // Entries bracket the call to next, so whatever happens further down the chain lands between
    // them. The hook runs after the first entry and before the hold-back check, which means it
    // runs for a held-back action too. Without next the rest of the chain is cut off, yet the
    // "after" entry is still written.
    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override {
        const std::string actionName(enumName(action.Type));
        _journal.push_back(_name + " before " + actionName);
        if (beforeNext) {
            beforeNext(store, action);
        }
        if (action.Type != heldBack) {
            next();
        }
        _journal.push_back(_name + " after " + actionName);
    }

    void Dispose() override { _journal.push_back(_name + " disposed"); }

    // The default works as "hold nothing back" because no test here dispatches this action; one
    // that did would see it stopped.
    Action heldBack = Action::PatientParameterChanged;
    std::function<void(MainStore&, const StateAction&)> beforeNext;

private:
    std::string _name;
    // A reference, so the middlewares of a test share one sequence.
    Journal& _journal;
};

} // namespace

class Dispatch : public StoreFixture {
protected:
    // Returns the middleware so that a test can set its hold-back action or hook after it has
    // joined the chain.
    std::shared_ptr<RecordingMiddleware> add(const std::string& name) {
        auto middleware = std::make_shared<RecordingMiddleware>(name, journal);
        store.AddMiddleware(middleware);
        return middleware;
    }

    // A listener that writes every notification into the journal.
    MainStore::Unsubscribe listen(const std::string& name) {
        // The selector does the writing and the callback is empty, so an entry does not depend on
        // whether the selected value changed. It returns the journal's size, which grows with
        // every entry and so never repeats between two calls unless the journal is cleared.
        return store.Subscribe(
            [this, name](const MainState& state) {
                journal.push_back(name + " sees " + std::string(enumName(state.SelectedVentMode)));
                return journal.size();
            },
            [](std::size_t) {});
    }

    Journal journal;
};

TEST_F(Dispatch, MiddlewaresWrapReducerAndListenersInChainOrder) {
    add("first");
    add("second");
    const auto unsubscribe = listen("listener");
    journal.clear();
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::PCMV);
    // The nesting shows in the order: the first middleware opens first and closes last, and the
    // listener runs before either has closed.
    EXPECT_EQ(journal, Journal({"first before UpdateSelectedVentMode", "second before UpdateSelectedVentMode",
                                "listener sees PCMV", "second after UpdateSelectedVentMode",
                                "first after UpdateSelectedVentMode"}));
    unsubscribe();
}

TEST_F(Dispatch, AMiddlewareThatHoldsBackStopsTheRestOfTheChain) {
    add("first");
    add("second")->heldBack = Action::UpdateSelectedVentMode;
    add("third");
    const auto before = store.State();
    const auto unsubscribe = listen("listener");
    journal.clear();
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::PCMV);
    EXPECT_EQ(journal,
              Journal({"first before UpdateSelectedVentMode", "second before UpdateSelectedVentMode",
                       "second after UpdateSelectedVentMode", "first after UpdateSelectedVentMode"}));
    // Compares the snapshot pointers, so it proves that no new state was made, not merely that an
    // equal one exists.
    EXPECT_EQ(store.State(), before);
    unsubscribe();
}

TEST_F(Dispatch, NestedDispatchFinishesFirstAndTheOuterCopyIncludesIt) {
    auto first = add("first");
    first->beforeNext = [](MainStore& inner, const StateAction& action) {
        // The nested dispatch runs through the whole chain again, this middleware included; the
        // test on the action type keeps it from dispatching without end.
        if (action.Type == Action::ModesViewConfirmButtonPressed) {
            inner.Dispatch(Action::UpdateSelectedVentMode, VentModeID::SPONT);
        }
    };
    const auto unsubscribe = listen("listener");
    journal.clear();
    store.Dispatch(Action::ModesViewConfirmButtonPressed);
    // The listener sees SPONT twice: once for the nested action and once for the outer one, whose
    // state is copied only after the nested dispatch has finished and so already holds the new
    // mode.
    EXPECT_EQ(journal,
              Journal({"first before ModesViewConfirmButtonPressed", "first before UpdateSelectedVentMode",
                       "listener sees SPONT", "first after UpdateSelectedVentMode", "listener sees SPONT",
                       "first after ModesViewConfirmButtonPressed"}));
    unsubscribe();
}

TEST_F(Dispatch, AListenerKeepsItsSnapshotAcrossANestedDispatch) {
    bool nested = false;
    // Both start at a mode the test never dispatches, so a callback that is not reached fails the
    // checks.
    VentModeID seenAfterNested = VentModeID::VOID;
    VentModeID laterListenerSaw = VentModeID::VOID;
    const auto outer = store.SubscribeWithMainStateCallback(
        [](const MainState& state) { return std::vector<int>{static_cast<int>(state.SelectedVentMode)}; },
        [&](const MainState& state) {
            // Dispatching PCMV reaches this callback, which dispatches SPONT from inside. That
            // inner notification comes back here and is turned away by the condition, and the
            // outer call then continues with its PCMV snapshot.
            if (!nested && state.SelectedVentMode == VentModeID::PCMV) {
                nested = true;
                store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::SPONT);
                seenAfterNested = state.SelectedVentMode; // the same snapshot, still alive and unchanged
            }
        });
    const auto later = store.SubscribeWithMainStateCallback(
        [](const MainState& state) { return std::vector<int>{static_cast<int>(state.SelectedVentMode)}; },
        [&](const MainState& state) { laterListenerSaw = state.SelectedVentMode; });
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::PCMV);
    EXPECT_EQ(seenAfterNested, VentModeID::PCMV);
    EXPECT_EQ(laterListenerSaw,
              VentModeID::SPONT); // later listeners of the outer notification get the newer state
    outer();
    later();
}

// A listener removed by an earlier listener of the same notification is not called: its owner may be gone.
TEST_F(Dispatch, ListenerRemovedDuringTheNotificationIsSkipped) {
    Journal calls;
    MainStore::Unsubscribe second;
    // The first listener has to be subscribed before the one it removes, so it captures the still
    // empty handle by reference and finds it filled when the notification comes.
    const auto first = onEveryNotification([&] {
        calls.push_back("first");
        second();
    });
    second = onEveryNotification([&] { calls.push_back("second"); });
    store.Dispatch(Action::NavigateToModeSelector);
    EXPECT_EQ(calls, Journal({"first"}));
    second(); // a second call does nothing
    first();
    store.Dispatch(Action::NavigateToModeSelector);
    EXPECT_EQ(calls, Journal({"first"}));
}

TEST_F(Dispatch, ListenerAddedDuringTheNotificationWaitsForTheNextOne) {
    Journal calls;
    std::vector<MainStore::Unsubscribe> subscriptions;
    subscriptions.push_back(onEveryNotification([&] {
        calls.push_back("adder");
        // The size is 1 only until the late listener is stored, so it is added once. It misses the
        // first notification and appears after the adder in the second.
        if (subscriptions.size() == 1) {
            subscriptions.push_back(onEveryNotification([&] { calls.push_back("late"); }));
        }
    }));
    store.Dispatch(Action::NavigateToModeSelector);
    EXPECT_EQ(calls, Journal({"adder"}));
    store.Dispatch(Action::NavigateToModeSelector);
    EXPECT_EQ(calls, Journal({"adder", "adder", "late"}));
    for (const auto& unsubscribe : subscriptions) {
        unsubscribe();
    }
}

TEST_F(Dispatch, ListenersRunInSubscriptionOrder) {
    Journal calls;
    std::vector<MainStore::Unsubscribe> subscriptions;
    // The names are out of alphabetical order, so sorting by name could not pass for subscription
    // order.
    for (const char* name : {"c", "a", "b"}) {
        // The name is captured by value because the loop variable changes and ends before the
        // listeners run.
        subscriptions.push_back(onEveryNotification([&calls, name] { calls.emplace_back(name); }));
    }
    store.Dispatch(Action::NavigateToModeSelector);
    EXPECT_EQ(calls, Journal({"c", "a", "b"}));
    for (const auto& unsubscribe : subscriptions) {
        unsubscribe();
    }
}

TEST_F(Dispatch, MiddlewareChainLifecycle) {
    auto first = add("first");
    auto second = add("second");
    auto third = add("third");
    journal.clear();
    // Removing middlewares disposes them in the order given and leaves the first in place.
    store.RemoveMiddlewares({second, third});
    EXPECT_EQ(journal, Journal({"second disposed", "third disposed"}));
    EXPECT_EQ(store.MiddlewareCount(), 1U);

    journal.clear();
    // Disposing the store empties the chain of what is left, but the store still reduces actions:
    // the dispatch below changes the mode without a journal entry.
    store.Dispose();
    EXPECT_EQ(journal, Journal({"first disposed"}));
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::NIV); // straight to the reducer
    EXPECT_EQ(journal, Journal({"first disposed"}));
    EXPECT_EQ(store.State()->SelectedVentMode, VentModeID::NIV);
}

// The new middleware joins while the first is running, before it calls next, and still takes part.
// The chain therefore has to be looked up as the dispatch advances; a copy taken at the start
// would miss it.
TEST_F(Dispatch, AMiddlewareAppendedDuringTheDispatchIsReached) {
    auto first = add("first");
    std::shared_ptr<RecordingMiddleware> late;
    first->beforeNext = [&](MainStore& inner, const StateAction&) {
        if (!late) {
            late = std::make_shared<RecordingMiddleware>("late", journal);
            inner.AddMiddleware(late);
        }
    };
    journal.clear();
    store.Dispatch(Action::NavigateToModeSelector);
    EXPECT_EQ(journal, Journal({"first before NavigateToModeSelector", "late before NavigateToModeSelector",
                                "late after NavigateToModeSelector", "first after NavigateToModeSelector"}));
}

TEST_F(Dispatch, LineRendererFlagIsSetOnTheCurrentSnapshot) {
    // Held from before the call, to show that the flag is written into the existing snapshot,
    // whereas a dispatch puts a new one in place.
    const auto current = store.State();
    store.SetLineRenderersDisabled(true);
    EXPECT_TRUE(current->HACK_LineRenderersDisabled);
    store.Dispatch(Action::NavigateToControls);
    EXPECT_TRUE(store.State()->HACK_LineRenderersDisabled); // carried on by the copy
}
