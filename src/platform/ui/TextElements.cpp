/*
 * Collects the items under a root whose text can be set, parents before children and siblings in
 * child order. Typed inputs are left out along with everything inside them. A branch is followed
 * only down to its first match, and a null root gives an empty list.
 */
#include "TextElements.h"

#include <QMetaProperty>

namespace platform {

bool isTypedInput(const QQuickItem& item) {
    // Qt keeps these classes private, so they are matched by name; derived types match too.
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

namespace {

bool hasWritableText(const QQuickItem& item) {
    const QMetaObject* meta = item.metaObject();
    const int index = meta->indexOfProperty("text");
    if (index < 0) {
        return false;
    }
    const QMetaProperty property = meta->property(index);
    // A text that is read-only or not a QString does not count, and the search goes on among the
    // item's children.
    return property.isWritable() && property.metaType().id() == QMetaType::QString;
}

void collect(QQuickItem* item, QList<QQuickItem*>& found) {
    if (isTypedInput(*item)) {
        return;
    }
    if (hasWritableText(*item)) {
        found.append(item);
        return;
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        collect(child, found);
    }
}

} // namespace

QList<QQuickItem*> textElements(QQuickItem* root) {
    QList<QQuickItem*> found;
    if (root != nullptr) {
        collect(root, found);
    }
    return found;
}

} // namespace platform
