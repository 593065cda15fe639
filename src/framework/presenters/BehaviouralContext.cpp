/*
 * Gives the notifications of all three contexts the same removal policy and implements the
 * teardown of two of them. Because a handler detached during a raise is still called in that
 * raise, whatever it uses must outlive the raise.
 */
#include "BehaviouralContext.h"

namespace pneumora {

namespace {

// A raise that is under way when a handler detaches still calls it, as if the list were replaced whole.
constexpr auto keepRunningRaise = platform::RemovedDuringDispatch::CallInThis;

} // namespace

BehaviouralContext::BehaviouralContext()
    : ContextAwake(keepRunningRaise)
    , ContextStart(keepRunningRaise)
    , ContextOnEnable(keepRunningRaise)
    , ContextOnDisable(keepRunningRaise)
    , ContextOnDestroy(keepRunningRaise)
    , ContextUpdate(keepRunningRaise)
    , ContextFixedUpdate(keepRunningRaise)
    , ContextLateUpdate(keepRunningRaise) {}

void BehaviouralContext::Destroy() {
    // The raise has to come first: clearing beforehand would leave the destroy handlers uncalled.
    // A handler attached while this raise runs is dropped by the clearing as well.
    ContextOnDestroy.raise();
    for (Notification* notification :
         {&ContextAwake, &ContextStart, &ContextOnEnable, &ContextOnDisable, &ContextOnDestroy,
          &ContextUpdate, &ContextFixedUpdate, &ContextLateUpdate}) {
        notification->clear();
    }
}

PreferencesContext::PreferencesContext()
    : ContextOnPreferencesOpened(keepRunningRaise)
    , ContextOnPreferencesSaved(keepRunningRaise)
    , ContextOnPreferencesCanceled(keepRunningRaise) {}

void PreferencesContext::Destroy() {
    ContextOnPreferencesOpened.clear();
    ContextOnPreferencesSaved.clear();
    ContextOnPreferencesCanceled.clear();
}

ApplicationContext::ApplicationContext()
    : ContextOnApplicationStartup(keepRunningRaise) {}

} // namespace pneumora
