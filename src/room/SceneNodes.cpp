#include "SceneNodes.h"

#include "NodeAccess.h"
#include "SceneTree.h"

#include <QQuick3DObject>
#include <QQuickItem>

namespace pneumora::room {

namespace {

QList<QObject*> nodesBelow(const QQuick3DObject* parent) {
    QList<QObject*> nodes;
    if (parent == nullptr) {
        return nodes;
    }
    for (QQuick3DObject* child : parent->childItems()) {
        if (isNode(child)) {
            nodes.append(child);
        }
    }
    return nodes;
}

platform::SceneTree::Kind nodeKind() {
    platform::SceneTree::Kind kind;
    kind.accepts = [](const QObject* object) { return isNode(object); };
    kind.parent = [](const QObject* object) -> QObject* {
        QQuick3DObject* parent = static_cast<const QQuick3DObject*>(object)->parentItem();
        // The scene's root node belongs to its View3D, which stands for it in the tree.
        if (parent != nullptr && parent->parentItem() == nullptr && isView(parent->parent())) {
            return parent->parent();
        }
        return parent;
    };
    kind.children = [](const QObject* object) {
        return nodesBelow(static_cast<const QQuick3DObject*>(object));
    };
    kind.setShown = [](QObject* object, bool shown) { object->setProperty("visible", shown); };
    kind.detach = [](QObject* object) { static_cast<QQuick3DObject*>(object)->setParentItem(nullptr); };
    kind.adopt = [](QObject* object, QObject* parent) {
        if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
            node->setParentItem(static_cast<QQuick3DObject*>(parent));
        }
    };
    return kind;
}

platform::SceneTree::Kind viewKind() {
    platform::SceneTree::Kind kind;
    kind.accepts = [](const QObject* object) { return isView(object); };
    kind.parent = [](const QObject* object) -> QObject* {
        return static_cast<const QQuickItem*>(object)->parentItem();
    };
    kind.children = [](const QObject* object) {
        const QList<QQuickItem*> items = static_cast<const QQuickItem*>(object)->childItems();
        QList<QObject*> children(items.begin(), items.end());
        children.append(nodesBelow(sceneOf(object)));
        return children;
    };
    kind.setShown = [](QObject* object, bool shown) { static_cast<QQuickItem*>(object)->setVisible(shown); };
    kind.detach = [](QObject* object) { static_cast<QQuickItem*>(object)->setParentItem(nullptr); };
    kind.adopt = [](QObject* object, QObject* parent) {
        if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
            node->setParentItem(sceneOf(parent));
        } else if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(static_cast<QQuickItem*>(parent));
        }
    };
    return kind;
}

} // namespace

void registerSceneNodes() {
    static const bool registered = [] {
        platform::SceneTree::addKind(nodeKind());
        platform::SceneTree::addKind(viewKind());
        return true;
    }();
    Q_UNUSED(registered)
}

Q_CONSTRUCTOR_FUNCTION(registerSceneNodes)

} // namespace pneumora::room
