#pragma once

#include "Event.h"

namespace pneumora {

// The lifecycle of one view, as notifications that several plain presenters attach to: the composition root
// attaches their handlers, and the view's presenter raises them from the view's own lifecycle steps, so one
// view drives presenters it does not know. Handlers run in attach order; a raise under way finishes with
// the handlers it started with.
class BehaviouralContext {
public:
    using Notification = platform::Event<>;

    BehaviouralContext();
    BehaviouralContext(const BehaviouralContext&) = delete;
    BehaviouralContext& operator=(const BehaviouralContext&) = delete;

    Notification ContextAwake;       // view created
    Notification ContextStart;       // view started, before its first frame
    Notification ContextOnEnable;    // view enabled
    Notification ContextOnDisable;   // view disabled
    Notification ContextOnDestroy;   // view destroyed
    Notification ContextUpdate;      // every frame
    Notification ContextFixedUpdate; // every physics step
    Notification ContextLateUpdate;  // after all per-frame work

    void Awake() { ContextAwake.raise(); }
    void Start() { ContextStart.raise(); }
    void OnEnable() { ContextOnEnable.raise(); }
    void OnDisable() { ContextOnDisable.raise(); }
    void Update() { ContextUpdate.raise(); }
    void FixedUpdate() { ContextFixedUpdate.raise(); }
    void LateUpdate() { ContextLateUpdate.raise(); }

    // Raises ContextOnDestroy, then detaches every handler of all eight notifications; raising afterwards
    // calls nobody.
    void Destroy();
};

// The preferences dialog's notifications. Destroying detaches every handler and raises nothing.
class PreferencesContext {
public:
    using Notification = platform::Event<>;

    PreferencesContext();
    PreferencesContext(const PreferencesContext&) = delete;
    PreferencesContext& operator=(const PreferencesContext&) = delete;

    Notification ContextOnPreferencesOpened;
    Notification ContextOnPreferencesSaved;
    Notification ContextOnPreferencesCanceled;

    void OnPreferencesOpened() { ContextOnPreferencesOpened.raise(); }
    void OnPreferencesSaved() { ContextOnPreferencesSaved.raise(); }
    void OnPreferencesCanceled() { ContextOnPreferencesCanceled.raise(); }

    void Destroy();
};

// Application start-up, raised once while the application root is built.
class ApplicationContext {
public:
    using Notification = platform::Event<>;

    ApplicationContext();
    ApplicationContext(const ApplicationContext&) = delete;
    ApplicationContext& operator=(const ApplicationContext&) = delete;

    Notification ContextOnApplicationStartup;

    void OnApplicationStartup() { ContextOnApplicationStartup.raise(); }
};

} // namespace pneumora
