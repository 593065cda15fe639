#pragma once

// Runs the component hooks over a tree of scene objects, by walking the tree (QML's componentComplete
// and visibleChanged come in other orders).
//
// Taking a tree in (a scene, a template instance):
//   1. the tree is built;
//   2. every component installs, then every component is injected, inactive and disabled ones too;
//   3. created, for components on active objects (disabled ones too);
//   4. enabled, for enabled components on active objects;
//   5. started at the next frame start, after all enables.
// Parent before child in each pass; activity is read again before every hook, so a hook that deactivates
// an object keeps the later hooks of its subtree from running.
//
// An object made active later is created then (first activation) and enabled; made inactive, its running
// components are disabled. Destroying runs disabled over the subtree, then destroyed over the subtree,
// while every child still exists; the subtree then leaves the tree at once and is deleted at the next frame.

#include <QObject>

namespace platform {

class Component;
class Injector;

class Lifecycle {
public:
    // Steps 2 to 5 for the tree under `root`.
    static void attach(QObject* root, Injector& injector);
    // Steps 2 to 5 for one component added at run time.
    static void attach(Component& component, Injector& injector);

    // Brings the hooks of the subtree in line with its activity (after `SceneObject.active` changed).
    static void activityChanged(QObject* object);
    // Brings one component's hooks in line with its `enabled` flag.
    static void enabledChanged(Component& component);

    // Destroys the object and its subtree.
    static void destroy(QObject* object);
    static void destroy(Component& component);
    // Runs disabled and destroyed over the subtree but leaves it in place (the caller deletes it).
    static void runDestroyHooks(QObject* root);

private:
    static void create(Component& component);
    static void enable(Component& component);
    static void disable(Component& component);
    static void finish(Component& component);
    static void callInstall(Component& component, Injector& injector);
    static void callInject(Component& component, Injector& injector);
};

} // namespace platform
