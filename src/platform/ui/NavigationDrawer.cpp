/*
 * Turns the visibility kept by NavigationView into an offset towards the chosen edge. The offset
 * is worked out again in applyVisibility(), which also runs when the edge or the item's size
 * changes.
 */
#include "NavigationDrawer.h"

#include <QQuickItem>

namespace platform {

NavigationDrawer::NavigationDrawer(QObject* parent)
    : NavigationView(parent) {
    setFades(false);
}

void NavigationDrawer::setEdge(Qt::Edge edge) {
    if (m_edge != edge) {
        m_edge = edge;
        Q_EMIT edgeChanged();
        applyVisibility();
    }
}

void NavigationDrawer::onCreated() {
    NavigationView::onCreated();
    // A closed drawer stays off its edge when its object is resized.
    if (auto* item = qobject_cast<QQuickItem*>(sceneObject())) {
        connect(item, &QQuickItem::widthChanged, this, &NavigationDrawer::applyVisibility);
        connect(item, &QQuickItem::heightChanged, this, &NavigationDrawer::applyVisibility);
    }
}

void NavigationDrawer::applyVisibility() {
    NavigationView::applyVisibility();
    const auto* item = qobject_cast<QQuickItem*>(sceneObject());
    if (item == nullptr) {
        return;
    }
    // The share still pushed out: at visibility 0.25 it is 0.75, so an item 300 wide is offset by
    // -225 at the left edge and by 225 at the right.
    const double hidden = 1.0 - visibility();
    QPointF offset;
    switch (m_edge) {
    case Qt::LeftEdge:
        offset = {-item->width() * hidden, 0.0};
        break;
    case Qt::RightEdge:
        offset = {item->width() * hidden, 0.0};
        break;
    case Qt::TopEdge:
        offset = {0.0, -item->height() * hidden};
        break;
    case Qt::BottomEdge:
        offset = {0.0, item->height() * hidden};
        break;
    }
    // Resizing a fully open drawer leaves the offset at zero, so nothing is signalled.
    if (offset != m_offset) {
        m_offset = offset;
        Q_EMIT offsetChanged();
    }
}

} // namespace platform
