#pragma once

// The base of every component: a QObject declared as a child of its scene object in QML, whose editor-set
// fields are Q_PROPERTYs.
//
//   Item { objectName: "PeepButton"; CircleButton { parameter: Setting.PEEP } }
//
// The hooks run in the order the lifecycle gives (see Lifecycle.h): install, inject, created, enabled,
// started (once, before the first update), then each frame fixedUpdate, update and lateUpdate while the
// component is enabled and its object active, disabled when either goes off, destroyed at the end. A
// component's `enabled` is its own flag; it is neither QML's `enabled` nor the object's `active`.
// Hooks never run from C++ destructors: destroy a component or its object through `destroy`.

#include "Event.h"
#include "Routine.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace platform {

class Injector;
class Lifecycle;
class FrameLoop;

class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    // The scene object the component belongs to (its QObject parent), and the same as an item.
    QObject* sceneObject() const { return parent(); }
    QQuickItem* item() const;

    // A routine owned by this component: it stops when the component is destroyed.
    RoutineHandle startRoutine(Routine routine) { return platform::startRoutine(this, std::move(routine)); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool isCreated() const { return created_; }
    bool isStarted() const { return started_; }
    bool isRunning() const { return running_; } // between its enabled and disabled hooks
    bool isDestroyed() const { return destroyed_; }
    bool isAttached() const { return attached_; } // taken into the lifecycle by a scene or template

    // Runs disabled and destroyed, then deletes the component at the next frame.
    void destroy();

    void classBegin() override {}
    void componentComplete() override;

    // Raised when QML completes any component. The scene manager takes in, at the next frame start, those
    // that QML made after their scene was loaded (by a Repeater or Loader, say).
    static Event<Component*>& completions();

Q_SIGNALS:
    void enabledChanged();

protected:
    // Before any injection of the scene: declare bindings into the scene's injector (installers do).
    virtual void install(Injector& injector);
    // Take dependencies from the injector. Runs for inactive and disabled components too.
    virtual void inject(Injector& injector);
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStarted() {}
    virtual void onFixedUpdate(double seconds) { Q_UNUSED(seconds) }
    virtual void onUpdate(double seconds) { Q_UNUSED(seconds) }
    virtual void onLateUpdate(double seconds) { Q_UNUSED(seconds) }
    virtual void onDisabled() {}
    virtual void onDestroyed() {}

private:
    friend class Lifecycle;
    friend class FrameLoop;

    bool enabled_ = true;
    bool attached_ = false;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

} // namespace platform
