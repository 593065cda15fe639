/*
 * Keeps a component's own enabled flag and hands flag changes and destruction to Lifecycle. QML
 * completion is announced through one event shared by all components.
 */
#include "Component.h"

#include "Lifecycle.h"
#include "SceneObject.h"

#include <QQuickItem>

namespace platform {

Component::Component(QObject* parent)
    : QObject(parent) {}

Component::~Component() = default;

QQuickItem* Component::item() const {
    // Null when the parent is missing or is not a QQuickItem.
    return qobject_cast<QQuickItem*>(parent());
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the signal, so a handler that sets the same value again returns early instead
    // of recursing.
    enabled_ = enabled;
    Q_EMIT enabledChanged();
    Lifecycle::enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && SceneObject::isActiveInHierarchy(sceneObject());
}

void Component::componentComplete() {
    completions().raise(this);
}

Event<Component*>& Component::completions() {
    static Event<Component*> event;
    return event;
}

void Component::destroy() {
    Lifecycle::destroy(*this);
}

void Component::install(Injector& injector) {
    Q_UNUSED(injector)
}

void Component::inject(Injector& injector) {
    Q_UNUSED(injector)
}

} // namespace platform
