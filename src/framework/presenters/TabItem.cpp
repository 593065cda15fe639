/*
 * Applies a tab's visibility through one of two routes: a cached show or hide method of the
 * animated view, or the active state of the plain tab view.
 */
#include "TabItem.h"

#include "SceneObject.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMetaObject>

namespace pneumora {

void TabItem::setTabButton(QObject* button) {
    _tabButton = button;
    Q_EMIT changed();
}

void TabItem::setAnimatedView(QObject* view) {
    _animatedView = view;
    // Cleared first, so a method of the previous view is never invoked on the new one.
    _show = QMetaMethod();
    _hide = QMetaMethod();
    if (view != nullptr) {
        const QMetaObject* meta = view->metaObject();
        // A missing method gives index -1, which yields an invalid QMetaMethod that setShown
        // skips.
        _show = meta->method(meta->indexOfMethod("show(bool)"));
        _hide = meta->method(meta->indexOfMethod("hide(bool)"));
        if (!_show.isValid() || !_hide.isValid()) {
            qWarning().noquote() << QStringLiteral("Tab %1: %2 has no show(bool) and hide(bool)")
                                        .arg(_tabType, view->objectName());
        }
    }
    Q_EMIT changed();
}

// Looked up once when the view is set: the strip renders every frame.
void TabItem::setShown(bool shown) const {
    // A live animated view wins even if it lacks the methods; once destroyed it reads as null and
    // the tab view is used.
    if (_animatedView) {
        const QMetaMethod& method = shown ? _show : _hide;
        if (method.isValid()) {
            method.invoke(_animatedView, Q_ARG(bool, true));
        }
    } else if (_tabView) {
        platform::SceneObject::setActive(_tabView, shown);
    }
}

void TabItem::setTabView(QObject* view) {
    _tabView = view;
    Q_EMIT changed();
}

} // namespace pneumora
