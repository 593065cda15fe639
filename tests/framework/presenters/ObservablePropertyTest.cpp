/*
 * Checks when an observable property notifies, in what order, and how listeners are removed. A
 * write that changes the value calls the listeners taking the new value first, then those that
 * also take the previous one. Listeners may be member functions, free functions, callables or
 * callables tied to a QObject, and a second form of the property passes a context along with the
 * value.
 */
#include "ObservableProperty.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace pneumora;

namespace {

// clang-format off
#define TEST_LOCALE_CHANGE_CONTEXTS(X) X(Normal, 0) X(Revert, 1)
// clang-format on

} // namespace

namespace pneumora {
// Gives Normal the value 0 and Revert the value 1; enumName turns them back into these words for
// the journal.
PNEUMORA_DECLARE_ENUM(TestLocaleChangeContext, int, TEST_LOCALE_CHANGE_CONTEXTS);
} // namespace pneumora

namespace {

using Journal = std::vector<std::string>;

// The signature of the subscribed method decides which of the two listener groups it joins.
struct Watcher {
    Journal* journal;
    void onNew(int value) { journal->push_back("new " + std::to_string(value)); }
    void onNewOld(int value, int previous) {
        journal->push_back("new " + std::to_string(value) + " old " + std::to_string(previous));
    }
};

// A plain function cannot capture a test's local journal, so this one is shared and has to be
// cleared before use.
Journal freeJournal;
void freeListener(const int& value) {
    freeJournal.push_back("free " + std::to_string(value));
}

} // namespace

TEST(ObservableProperty, NotifiesOneArgumentListenersThenTwoArgumentOnesOnlyOnChange) {
    Journal journal;
    Watcher watcher{&journal};
    ObservableProperty<int> property(1);
    // Subscribed in the reverse of the expected order, which shows that the group counts before
    // the time of subscription.
    property.Subscribe(&watcher, &Watcher::onNewOld);
    property.Subscribe(&watcher, &Watcher::onNew);
    property.SetValue(1);
    EXPECT_TRUE(journal.empty());
    property.SetValue(2);
    EXPECT_EQ(journal, Journal({"new 2", "new 2 old 1"}));
}

TEST(ObservableProperty, DuplicatesCountAndRemovalTakesTheMostRecentAddition) {
    Journal journal;
    Watcher first{&journal};
    ObservableProperty<int> property;
    property.Subscribe(&first, &Watcher::onNew);
    property.Subscribe([&](int value) { journal.push_back("callable " + std::to_string(value)); });
    property.Subscribe(&first, &Watcher::onNew);
    property.UnSubscribe(&first, &Watcher::onNew); // the second addition goes, the order stays
    property.SetValue(5);
    // The list was first, callable, first. Had the earliest addition been removed instead,
    // "callable 5" would come before "new 5".
    EXPECT_EQ(journal, Journal({"new 5", "callable 5"}));

    property.UnSubscribe(&first, &Watcher::onNewOld); // never subscribed: nothing happens
    property.UnSubscribeAll();
    property.SetValue(6);
    EXPECT_EQ(journal.size(), 2U);
}

TEST(ObservableProperty, FreeFunctionsAndCallablesCanBeRemoved) {
    freeJournal.clear();
    ObservableProperty<int> property;
    property.Subscribe(&freeListener);
    // A lambda cannot be named again later, so the returned id is what removes it.
    const auto id = property.Subscribe([](int value, int previous) {
        freeJournal.push_back("pair " + std::to_string(value) + "," + std::to_string(previous));
    });
    property.SetValue(1);
    property.UnSubscribe(&freeListener);
    property.UnSubscribe(id);
    property.SetValue(2);
    // A property made without a value starts at 0, hence the previous value in the pair.
    EXPECT_EQ(freeJournal, Journal({"free 1", "pair 1,0"}));
}

TEST(ObservableProperty, SubscribeAndTriggerCallsAtOnceWithTheStoredValue) {
    Journal journal;
    Watcher watcher{&journal};
    ObservableProperty<int> property(7);
    property.SubscribeAndTrigger(&watcher, &Watcher::onNew);
    property.SubscribeAndTrigger(&watcher, &Watcher::onNewOld);
    // Nothing came before the stored 7, so the triggered call passes the type's default, 0, as the
    // previous value.
    EXPECT_EQ(journal, Journal({"new 7", "new 7 old 0"}));
}

TEST(ObservableProperty, ListenersAddedDuringANotification) {
    Journal journal;
    ObservableProperty<int> property;
    bool added = false;
    property.Subscribe([&](int) {
        if (!added) {
            added = true;
            // Joins the group that is being notified at this moment, so it misses the current
            // change. The listener added next belongs to the group that is called afterwards and
            // still hears it.
            property.Subscribe([&](int value) { journal.push_back("late one " + std::to_string(value)); });
            property.Subscribe(
                [&](int value, int) { journal.push_back("late two " + std::to_string(value)); });
        }
    });
    property.SetValue(1);
    EXPECT_EQ(journal, Journal({"late two 1"})); // a (new, previous) listener added in step 3 runs in step 4
}

TEST(ObservableProperty, NestedWriteNotifiesEverybodyFirst) {
    Journal journal;
    ObservableProperty<int> property;
    property.Subscribe([&](int value) {
        // The condition ends the recursion: the nested write calls this listener again with 2,
        // which writes nothing.
        if (value == 1) {
            property.SetValue(2);
        }
    });
    property.Subscribe([&](int value, int previous) {
        journal.push_back(std::to_string(value) + " from " + std::to_string(previous));
    });
    property.SetValue(1);
    // The nested write finishes first and reports 2 from 1. The outer one then goes on with its
    // own previous value, 0, but with the value now stored, 2, so no listener sees 1 here.
    EXPECT_EQ(journal, Journal({"2 from 1", "2 from 0"}));
}

TEST(ObservableProperty, ArraysCompareByIdentity) {
    int calls = 0;
    auto array = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2});
    ObservableProperty<std::shared_ptr<const std::vector<int>>> property(array);
    property.Subscribe([&](const auto&) { ++calls; });
    property.SetValue(array);
    EXPECT_EQ(calls, 0);
    // A copy with the same numbers lies at another address. Shared pointers compare by address, so
    // this counts as a change.
    property.SetValue(std::make_shared<const std::vector<int>>(*array));
    EXPECT_EQ(calls, 1);
}

TEST(ObservableProperty, ListenerOfADestroyedObjectIsSkipped) {
    int calls = 0;
    ObservableProperty<int> property;
    auto* target = new QObject;
    QObject::connect(target, &QObject::objectNameChanged, [&] { ++calls; });
    // Passing the target ties the listener to that object's life; the property hands it back as
    // the first argument.
    property.Subscribe(target, [](QObject* self, int) { self->setObjectName(QStringLiteral("changed")); });
    property.SetValue(1);
    delete target;
    property.SetValue(2);
    EXPECT_EQ(calls, 1);
}

TEST(ObservablePropertyWithContext, ListenersGetTheContextAndAnEqualValueKeepsTheOldContext) {
    using Context = TestLocaleChangeContext;
    std::vector<std::string> journal;
    ObservableProperty<int, Context> property(3, Context::Normal);
    property.Subscribe([&](int value, Context context) {
        journal.push_back(std::to_string(value) + " " + std::string(enumName(context)));
    });
    // Only the new listener is called at once. The one subscribed before it gets nothing, as the
    // journal has no "3 Normal".
    property.SubscribeAndTrigger([&](int value, int previous, Context context) {
        journal.push_back(std::to_string(value) + "<-" + std::to_string(previous) + " " +
                          std::string(enumName(context)));
    });
    // The value stays 3, so nobody is notified and the new context is dropped as well.
    property.SetValue(3, Context::Revert);
    EXPECT_EQ(property.Context(), Context::Normal);
    property.SetValue(4, Context::Revert);
    EXPECT_EQ(journal, Journal({"3<-0 Normal", "4 Revert", "4<-3 Revert"}));

    ObservableProperty<int, Context> shown(3, Context::Revert);
    EXPECT_EQ(shown.toString(), QStringLiteral("3 (Revert)"));
}
