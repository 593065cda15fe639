/*
 * Answers in two passes over the item tree. The first goes down from the root, front to back, to
 * find the item that takes the press; the second climbs from that item through its parents until
 * it meets a UIElement. Without a root or a taker the answer is false.
 */
#include "PointerOverUi.h"

#include "UIElement.h"

#include <algorithm>

namespace platform {

namespace {

// Children from the one drawn last (on top) to the one drawn first.
QList<QQuickItem*> topFirst(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // The stable sort keeps siblings of equal z in child order. A, B and C with z 0, 1 and 0 sort
    // to A, C, B and are tried as B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* left, const QQuickItem* right) { return left->z() < right->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

QQuickItem* topmostTaker(QQuickItem* item, QPointF scenePosition) {
    if (!item->isVisible() || !item->isEnabled()) {
        return nullptr;
    }
    // Children are asked before the item's own bounds are tested, so a child that sticks out of
    // its parent is still found.
    for (QQuickItem* child : topFirst(*item)) {
        if (QQuickItem* taker = topmostTaker(child, scenePosition)) {
            return taker;
        }
    }
    const bool takesPress = item->acceptedMouseButtons() != Qt::NoButton;
    return takesPress && item->contains(item->mapFromScene(scenePosition)) ? item : nullptr;
}

} // namespace

bool isPointerOverUi(QQuickItem* root, QPointF scenePosition) {
    if (root == nullptr) {
        return false;
    }
    for (QQuickItem* item = topmostTaker(root, scenePosition); item != nullptr; item = item->parentItem()) {
        if (qobject_cast<UIElement*>(item) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace platform
