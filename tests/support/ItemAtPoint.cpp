/*
 * Hit-tests a Qt Quick item tree by recursion, asking the children from front to back before the
 * item itself. A hidden or fully transparent item rules out its whole subtree.
 */
#include "ItemAtPoint.h"

#include <QQuickItem>
#include <algorithm>

namespace support {
namespace {

bool isTouchable(const QQuickItem* item) {
    return item->flags().testFlag(QQuickItem::ItemHasContents) ||
           item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
}

// Children in the order they are drawn: by z, then by their place among their siblings.
QList<QQuickItem*> inDrawingOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    // The sort must be stable: siblings with equal z keep their order, and the later one is drawn
    // on top.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* left, const QQuickItem* right) { return left->z() < right->z(); });
    return children;
}

} // namespace

QQuickItem* itemAtPoint(QQuickItem* root, QPointF scenePoint) {
    if (root == nullptr || !root->isVisible() || root->opacity() <= 0.0) {
        return nullptr;
    }
    const QPointF local = root->mapFromScene(scenePoint);
    // Only a clipping item limits its children; without clipping they can be hit outside its
    // bounds.
    if (root->clip() && !root->contains(local)) {
        return nullptr;
    }
    const QList<QQuickItem*> children = inDrawingOrder(root);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = itemAtPoint(*child, scenePoint)) {
            return found;
        }
    }
    return isTouchable(root) && root->contains(local) ? root : nullptr;
}

} // namespace support
