#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace platform {

// What an element look-up matches; an empty field matches anything. typeName is a C++ class name that
// the item's class is or inherits (for example "platform::UIElement"); styleClass is a class of a
// UI element.
struct ElementQuery {
    QString name;
    QString typeName;
    QString styleClass;

    bool matches(const QQuickItem& item) const;
};

// Depth first over childItems, the root first, hidden and undisplayed items included.
QQuickItem* findFirst(QQuickItem* root, const ElementQuery& query);
QList<QQuickItem*> findAll(QQuickItem* root, const ElementQuery& query);

template <typename T> T* findFirst(QQuickItem* root, const QString& name = {}) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* match = qobject_cast<T*>(root);
        match != nullptr && (name.isEmpty() || root->objectName() == name)) {
        return match;
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (T* found = findFirst<T>(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace platform
