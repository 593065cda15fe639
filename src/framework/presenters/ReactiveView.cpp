/*
 * The lifecycle hooks all go through showRoot, so the root object is inactive from creation until
 * the first enable.
 */
#include "ReactiveView.h"

#include "SceneObject.h"

namespace pneumora {

ReactiveView::ReactiveView(QObject* parent)
    : platform::Component(parent) {}

void ReactiveView::setRootObject(QObject* rootObject) {
    if (_rootObject == rootObject) {
        return;
    }
    // Only stores and announces the object; its active state next changes when a lifecycle hook
    // runs.
    _rootObject = rootObject;
    Q_EMIT rootObjectChanged();
}

void ReactiveView::onCreated() {
    showRoot(false);
}

void ReactiveView::onEnabled() {
    showRoot(true);
}

void ReactiveView::onDisabled() {
    showRoot(false);
}

void ReactiveView::showRoot(bool shown) {
    if (_rootObject) {
        platform::SceneObject::setActive(_rootObject, shown);
    }
}

} // namespace pneumora
