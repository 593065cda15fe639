/*
 * Moves components through their hooks, guided by the flags attached, created, running and
 * destroyed on each one. A flag changes before its hook runs, so a hook that calls back in here
 * doesn't set itself off again. Tree walks first copy the components into a list of QPointers,
 * then make one pass per stage, because a hook may delete components further along. With a current
 * frame loop, hooks run under its exception guard, and enabling a component queues it there for
 * its start.
 */
#include "Lifecycle.h"

#include "Component.h"
#include "FrameLoop.h"
#include "PlatformLog.h"
#include "Routine.h"
#include "SceneObject.h"
#include "SceneTree.h"

#include <QPointer>
#include <vector>

namespace platform {

namespace {

using Components = std::vector<QPointer<Component>>;

// Hooks may destroy components of the same walk; destroyed ones are left alone from then on.
Components attachedIn(QObject* root) {
    Components components;
    for (Component* component : SceneTree::componentsIn(root, Inactive::Include)) {
        if (component->isAttached() && !component->isDestroyed()) {
            components.emplace_back(component);
        }
    }
    return components;
}

// Without a loop the hook runs unguarded, and its exception reaches the caller and ends the pass.
template <typename Hook> void guarded(const char* where, Component& component, Hook&& hook) {
    if (FrameLoop* loop = FrameLoop::current()) {
        loop->guard(where, &component, hook);
    } else {
        hook();
    }
}

// Deletion is put off in both cases, so a hook can destroy its own component and still return into
// a live object.
void dispose(QObject* object) {
    if (FrameLoop* loop = FrameLoop::current()) {
        loop->disposeAtNextFrame(object);
    } else {
        object->deleteLater();
    }
}

} // namespace

void Lifecycle::attach(QObject* root, Injector& injector) {
    Components fresh;
    for (Component* component : SceneTree::componentsIn(root, Inactive::Include)) {
        // The whole tree is marked before the first install hook runs. An attach called from a
        // hook on part of the same tree then skips these components instead of installing them
        // twice.
        if (!component->attached_ && !component->destroyed_) {
            component->attached_ = true;
            fresh.emplace_back(component);
        }
    }
    for (const QPointer<Component>& component : fresh) {
        if (component && !component->destroyed_) {
            callInstall(*component, injector);
        }
    }
    // A pass of its own, so an inject hook can use what the install hook of a component further
    // down the tree put into the injector.
    for (const QPointer<Component>& component : fresh) {
        if (component && !component->destroyed_) {
            callInject(*component, injector);
        }
    }
    for (const QPointer<Component>& component : fresh) {
        if (component && SceneObject::isActiveInHierarchy(component->sceneObject())) {
            create(*component);
        }
    }
    for (const QPointer<Component>& component : fresh) {
        if (component && component->isActiveAndEnabled()) {
            enable(*component);
        }
    }
}

void Lifecycle::attach(Component& component, Injector& injector) {
    if (component.attached_ || component.destroyed_) {
        return;
    }
    component.attached_ = true;
    // Any of the hooks may delete the component. The pointer then turns null and the remaining
    // stages are skipped, where the plain reference would dangle.
    QPointer<Component> alive(&component);
    callInstall(component, injector);
    if (alive) {
        callInject(component, injector);
    }
    if (alive && SceneObject::isActiveInHierarchy(component.sceneObject())) {
        create(component);
    }
    if (alive && component.isActiveAndEnabled()) {
        enable(component);
    }
}

// Disable what is no longer active and enabled, then create and enable what now is, parent before child.
void Lifecycle::activityChanged(QObject* object) {
    const Components components = attachedIn(object);
    for (const QPointer<Component>& component : components) {
        if (component && component->running_ && !component->isActiveAndEnabled()) {
            disable(*component);
        }
    }
    // Components created earlier return from create at once: an object switched on, off and on
    // again runs created once and enabled twice.
    for (const QPointer<Component>& component : components) {
        if (component && SceneObject::isActiveInHierarchy(component->sceneObject())) {
            create(*component);
        }
    }
    for (const QPointer<Component>& component : components) {
        if (component && component->isActiveAndEnabled()) {
            enable(*component);
        }
    }
}

void Lifecycle::enabledChanged(Component& component) {
    // Before attach, a change of the flag runs no hooks; attach reads the state itself when its
    // enable pass comes.
    if (!component.attached_ || component.destroyed_) {
        return;
    }
    if (component.isActiveAndEnabled()) {
        enable(component);
    } else {
        disable(component);
    }
}

void Lifecycle::destroy(QObject* object) {
    if (object == nullptr) {
        return;
    }
    runDestroyHooks(object);
    SceneTree::detach(object);
    dispose(object);
}

void Lifecycle::destroy(Component& component) {
    if (component.destroyed_) {
        return;
    }
    QPointer<Component> alive(&component);
    disable(component);
    if (alive) {
        finish(component);
        // If the disabled hook already destroyed this component, it is queued here a second time.
        // The frame loop's first entry deletes it, and the second then reads as null.
        dispose(&component);
    }
}

void Lifecycle::runDestroyHooks(QObject* root) {
    const Components components = attachedIn(root);
    for (const QPointer<Component>& component : components) {
        if (component) {
            disable(*component);
        }
    }
    for (const QPointer<Component>& component : components) {
        if (component) {
            finish(*component);
        }
    }
    // finish has stopped the routines of the components; this pass also covers those started on
    // other objects of the subtree.
    for (QObject* object : SceneTree::walk(root, Inactive::Include)) {
        stopRoutines(object);
    }
}

void Lifecycle::create(Component& component) {
    if (component.created_ || component.destroyed_) {
        return;
    }
    component.created_ = true;
    guarded("created", component, [&component] { component.onCreated(); });
}

void Lifecycle::enable(Component& component) {
    // A component switched on from an install hook is not created yet, so it is passed over here.
    // The last pass of attach enables it, once it has been created.
    if (component.running_ || component.destroyed_ || !component.created_) {
        return;
    }
    component.running_ = true;
    guarded("enabled", component, [&component] { component.onEnabled(); });
    // The flag is read again because the enabled hook may have switched the component off, and
    // then it must not be queued.
    if (FrameLoop* loop = FrameLoop::current(); loop != nullptr && component.running_) {
        loop->queueStart(&component);
    }
}

void Lifecycle::disable(Component& component) {
    // A component that isn't running gets no disabled hook, so each disabled follows an enabled.
    if (!component.running_) {
        return;
    }
    component.running_ = false;
    guarded("disabled", component, [&component] { component.onDisabled(); });
}

void Lifecycle::finish(Component& component) {
    if (component.destroyed_) {
        return;
    }
    component.destroyed_ = true;
    // A component whose object was never active got no created hook, so it gets no destroyed hook
    // either. Its routines are stopped all the same.
    if (component.created_) {
        guarded("destroyed", component, [&component] { component.onDestroyed(); });
    }
    stopRoutines(&component);
}

void Lifecycle::callInstall(Component& component, Injector& injector) {
    guarded("install", component, [&component, &injector] { component.install(injector); });
}

void Lifecycle::callInject(Component& component, Injector& injector) {
    guarded("inject", component, [&component, &injector] { component.inject(injector); });
}

} // namespace platform
