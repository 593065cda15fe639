/*
 * Walks the tree of visual children and tests each item against the query, whose filled fields
 * must all hold. findFirst and findAll share the one walk and differ in whether it stops at the
 * first match; a null root gives null or an empty list.
 */
#include "ElementQuery.h"

#include "UIElement.h"

namespace platform {

bool ElementQuery::matches(const QQuickItem& item) const {
    if (!name.isEmpty() && item.objectName() != name) {
        return false;
    }
    if (!typeName.isEmpty() && !item.inherits(typeName.toLatin1().constData())) {
        return false;
    }
    if (!styleClass.isEmpty()) {
        // Style classes are read from a UIElement, so any other item fails a query that names one.
        const auto* element = qobject_cast<const UIElement*>(&item);
        return element != nullptr && element->hasClass(styleClass);
    }
    return true;
}

namespace {

void collect(QQuickItem* item, const ElementQuery& query, QList<QQuickItem*>& found, bool firstOnly) {
    if (query.matches(*item)) {
        found.append(item);
        if (firstOnly) {
            return;
        }
    }
    // When collecting all, the children of a match are searched too, so nested matches are both
    // listed, the outer one first.
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        collect(child, query, found, firstOnly);
        // A filled list makes each outer level of the recursion stop as well.
        if (firstOnly && !found.isEmpty()) {
            return;
        }
    }
}

} // namespace

QQuickItem* findFirst(QQuickItem* root, const ElementQuery& query) {
    if (root == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> found;
    collect(root, query, found, true);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> findAll(QQuickItem* root, const ElementQuery& query) {
    QList<QQuickItem*> found;
    if (root != nullptr) {
        collect(root, query, found, false);
    }
    return found;
}

} // namespace platform
