/*
 * Checks the order in which handlers run when a presenter forwards its life-cycle steps to a
 * shared context, and what happens to them on destruction. Handlers subscribe to the context's
 * notifications and write into a journal, which is then compared as a whole.
 */
#include "BehaviouralPresenter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pneumora;

namespace {

using Journal = std::vector<std::string>;

// Subscriptions refer to a listener by address, so it must not move while it is subscribed. The
// journal belongs to the test.
struct Listener {
    Journal* journal;
    std::string name;
    void note() { journal->push_back(name); }
};

} // namespace

TEST(BehaviouralPresenter, StepsRaiseTheirNotificationsInOrder) {
    Journal journal;
    auto context = std::make_shared<BehaviouralContext>();
    // Paired by index with the names below; both lists follow the order in which the presenter's
    // steps are called.
    BehaviouralContext::Notification* notifications[] = {
        &context->ContextAwake,      &context->ContextStart,    &context->ContextOnEnable,
        &context->ContextOnDisable,  &context->ContextUpdate,   &context->ContextFixedUpdate,
        &context->ContextLateUpdate, &context->ContextOnDestroy};
    const char* names[] = {"awake", "start", "enable", "disable", "update", "fixed", "late", "destroy"};
    std::vector<Listener> listeners;
    // Without the reserve, a growing vector would move its elements and leave the notifications
    // with pointers to the old places.
    listeners.reserve(8);
    for (int index = 0; index < 8; ++index) {
        listeners.push_back({&journal, names[index]});
        notifications[index]->subscribe(&listeners.back(), &Listener::note);
    }
    BehaviouralPresenter presenter(context);
    presenter.Awake();
    presenter.Start();
    presenter.OnEnable();
    presenter.OnDisable();
    presenter.Update();
    presenter.FixedUpdate();
    presenter.LateUpdate();
    presenter.OnDestroy();
    EXPECT_EQ(journal,
              Journal({"awake", "start", "enable", "disable", "update", "fixed", "late", "destroy"}));

    // Destroyed: every handler is gone.
    presenter.OnEnable();
    presenter.Update();
    presenter.OnDestroy();
    EXPECT_EQ(journal.size(), 8U);
}

// There is nothing to compare here: the test passes if every call returns, including the one after
// the destroy.
TEST(BehaviouralPresenter, WithoutHandlersEveryStepIsHarmless) {
    BehaviouralPresenter presenter(std::make_shared<BehaviouralContext>());
    presenter.Awake();
    presenter.Update();
    presenter.OnDestroy();
    presenter.OnEnable();
}

TEST(PreferencesContext, HandlersRunInAttachOrderAndDestroyDetachesSilently) {
    Journal journal;
    Listener languages{&journal, "application language"};
    Listener screenLanguage{&journal, "ventilator language"};
    Listener graphics{&journal, "graphics"};
    Listener tips{&journal, "tips"};
    PreferencesContext context;
    context.OnPreferencesSaved(); // nobody attached
    for (Listener* listener : {&languages, &screenLanguage, &graphics, &tips}) {
        context.ContextOnPreferencesCanceled.subscribe(listener, &Listener::note);
    }
    context.OnPreferencesCanceled();
    EXPECT_EQ(journal, Journal({"application language", "ventilator language", "graphics", "tips"}));
    context.Destroy();
    context.OnPreferencesCanceled();
    // Still four entries: neither the destroy itself nor the cancel after it reached a listener.
    EXPECT_EQ(journal.size(), 4U);
}

TEST(BehaviouralContext, ARaiseUnderWayFinishesWithItsHandlers) {
    Journal journal;
    BehaviouralContext context;
    Listener second{&journal, "second"};
    context.ContextUpdate.subscribe([&] {
        journal.push_back("first");
        // Removes the second handler while the raise that is due to call it is running. The first
        // update still reaches both; the second update finds only the first, whose repeated
        // removal then has no effect.
        context.ContextUpdate.unsubscribe(&second, &Listener::note);
    });
    context.ContextUpdate.subscribe(&second, &Listener::note);
    context.Update();
    context.Update();
    EXPECT_EQ(journal, Journal({"first", "second", "first"}));
}
