/*
 * Walks the item tree below a canvas and gives each GraphLine item the same z, the canvas's own
 * plus the offset.
 */
#include "SortingOrderAdjuster.h"

#include <QByteArray>
#include <QMetaObject>

namespace pneumora {

namespace {

// The z is absolute at each depth: a canvas at 2 with offset 1 gives 3, and repeating the call
// changes nothing.
void adjust(QQuickItem& item, qreal z) {
    for (QQuickItem* child : item.childItems()) {
        if (SortingOrderAdjusterBehaviour::IsLineRenderer(*child)) {
            child->setZ(z);
        }
        adjust(*child, z);
    }
}

} // namespace

// A QML-declared type's meta-object is named after its file ("GraphLine_QMLTYPE_12").
bool SortingOrderAdjusterBehaviour::IsLineRenderer(const QObject& item) {
    // Going up the superclasses also finds types derived from GraphLine.
    for (const QMetaObject* type = item.metaObject(); type != nullptr; type = type->superClass()) {
        const QByteArray name(type->className());
        if (name == "GraphLine" || name.startsWith("GraphLine_QML")) {
            return true;
        }
    }
    return false;
}

void SortingOrderAdjusterBehaviour::AdjustSortingOrder(int sortingOrderOffset) const {
    if (canvas_ != nullptr) {
        adjust(*canvas_, canvas_->z() + sortingOrderOffset);
    }
}

} // namespace pneumora
