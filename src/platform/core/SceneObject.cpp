/*
 * Keeps the active flag and tag in an attached object whose QObject parent is the scene object.
 * Lookups do not create one, so an object that was never touched counts as active and untagged,
 * while the static setter creates it. A change stores the flag first, then shows or hides the
 * object, emits signals and, if the ancestors are active, hands over to Lifecycle.
 */
#include "SceneObject.h"

#include "Lifecycle.h"
#include "SceneTree.h"

#include <QtQml/qqml.h>

namespace platform {

SceneObject::SceneObject(QObject* object)
    : QObject(object) {}

SceneObject* SceneObject::qmlAttachedProperties(QObject* object) {
    return new SceneObject(object);
}

SceneObject* SceneObject::of(const QObject* object, bool create) {
    if (object == nullptr) {
        return nullptr;
    }
    // The function itself, not a look-up of the registered type: that would find nothing until some QML
    // file imports the module, and QML keys the attached object by this same function.
    const auto attach = reinterpret_cast<QQmlAttachedPropertiesFunc>(&SceneObject::qmlAttachedProperties);
    return static_cast<SceneObject*>(
        qmlAttachedPropertiesObject(const_cast<QObject*>(object), attach, create));
}

bool SceneObject::isActiveInHierarchy(const QObject* object) {
    // A null object skips the loop and gives true, so the missing parent of a root counts as
    // active.
    for (const QObject* node = object; node != nullptr; node = SceneTree::parentOf(node)) {
        const SceneObject* attached = of(node, false);
        if (attached != nullptr && !attached->active_) {
            return false;
        }
    }
    return true;
}

void SceneObject::setActive(QObject* object, bool active) {
    if (SceneObject* attached = of(object, true)) {
        attached->setActive(active);
    }
}

QString SceneObject::tagOf(const QObject* object) {
    const SceneObject* attached = of(object, false);
    return attached == nullptr ? QString() : attached->tag_;
}

bool SceneObject::isActiveInHierarchy() const {
    return isActiveInHierarchy(object());
}

void SceneObject::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    const bool parentActive = isActiveInHierarchy(SceneTree::parentOf(object()));
    active_ = active;
    SceneTree::setShown(object(), active);
    Q_EMIT activeChanged();
    if (!parentActive) {
        return; // the hierarchy stays inactive either way
    }
    // Include is needed here: after a switch-off the flag is already false, and a skipping walk
    // would return nothing, not even this object.
    for (QObject* node : SceneTree::walk(object(), Inactive::Include)) {
        if (SceneObject* attached = of(node, false)) {
            Q_EMIT attached->activeInHierarchyChanged();
        }
    }
    Lifecycle::activityChanged(object());
}

void SceneObject::setTag(const QString& tag) {
    if (tag_ != tag) {
        tag_ = tag;
        Q_EMIT tagChanged();
    }
}

} // namespace platform
