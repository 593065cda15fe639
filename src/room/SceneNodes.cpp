/*
 * Teaches SceneTree to walk and change a tree that mixes Qt Quick items and Qt Quick 3D nodes, by
 * registering one set of callbacks each for nodes, views and view parkings. A view stands in for
 * its scene's root node, so a walk passes from 2D items into the 3D scene and back. The way up
 * depends on a shared table that is filled when a view is asked for its children or adopts a node.
 */
#include "SceneNodes.h"

#include "NodeAccess.h"
#include "SceneTree.h"
#include "ViewParking.h"

#include <QHash>
#include <QPointer>
#include <QQuick3DObject>
#include <QQuickItem>

namespace pneumora::room {

namespace {

// The View3D of each scene root seen so far: the root node does not tell its view through public API,
// so the view's kind notes itself whenever it is asked for its children, as every walk from above does.
QHash<const QObject*, QPointer<QObject>>& viewsOfScenes() {
    // The scene pointer serves only as a key. The view is held by QPointer, so the entry of a
    // destroyed view reads as null.
    static QHash<const QObject*, QPointer<QObject>> views;
    return views;
}

// Use this instead of sceneOf() wherever a view is entered from above, or nodes under it will not
// find their way back to the view.
QQuick3DObject* noteScene(const QObject* view) {
    QQuick3DObject* scene = sceneOf(view);
    if (scene != nullptr) {
        viewsOfScenes().insert(scene, const_cast<QObject*>(view));
    }
    return scene;
}

QList<QObject*> nodesBelow(const QQuick3DObject* parent) {
    QList<QObject*> nodes;
    if (parent == nullptr) {
        return nodes;
    }
    // Keeps only the nodes, as a 3D parent can also hold objects such as materials and textures.
    for (QQuick3DObject* child : parent->childItems()) {
        if (isNode(child)) {
            nodes.append(child);
        }
    }
    return nodes;
}

// The callbacks cast without checking, so they must only be given objects that accepts() takes;
// adopt() is the exception and tests the child itself.
platform::SceneTree::Kind nodeKind() {
    platform::SceneTree::Kind kind;
    kind.accepts = [](const QObject* object) { return isNode(object); };
    kind.parent = [](const QObject* object) -> QObject* {
        QQuick3DObject* parent = static_cast<const QQuick3DObject*>(object)->parentItem();
        // The scene's root node belongs to its View3D, which stands for it in the tree.
        if (parent != nullptr && parent->parentItem() == nullptr) {
            // Only a node without a parent of its own can be a scene root. If its view has not
            // been noted yet, or is gone, the root node itself is returned.
            if (QObject* view = viewsOfScenes().value(parent)) {
                return view;
            }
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
    // A parked view has left the window, not its place in the scene.
    kind.parent = [](const QObject* object) -> QObject* {
        QQuickItem* parent = static_cast<const QQuickItem*>(object)->parentItem();
        return parent != nullptr ? parent : ViewParking::holderOf(object);
    };
    kind.children = [](const QObject* object) {
        const QList<QQuickItem*> items = static_cast<const QQuickItem*>(object)->childItems();
        QList<QObject*> children(items.begin(), items.end());
        // The view's 2D items come first, then the top nodes of its scene; the root node between
        // them is left out, matching what a node reports as its parent.
        children.append(nodesBelow(noteScene(object)));
        return children;
    };
    kind.setShown = [](QObject* object, bool shown) { static_cast<QQuickItem*>(object)->setVisible(shown); };
    kind.detach = [](QObject* object) { static_cast<QQuickItem*>(object)->setParentItem(nullptr); };
    kind.adopt = [](QObject* object, QObject* parent) {
        // A 3D node goes under the scene's root node, since a view cannot be its parent item,
        // while a 2D item goes under the view itself. Other objects are ignored.
        if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
            node->setParentItem(noteScene(parent));
        } else if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(static_cast<QQuickItem*>(parent));
        }
    };
    return kind;
}

platform::SceneTree::Kind parkingKind() {
    platform::SceneTree::Kind kind;
    kind.accepts = [](const QObject* object) { return qobject_cast<const ViewParking*>(object) != nullptr; };
    kind.parent = [](const QObject* object) -> QObject* {
        return static_cast<const QQuickItem*>(object)->parentItem();
    };
    kind.children = [](const QObject* object) {
        const auto* parking = static_cast<const ViewParking*>(object);
        const QList<QQuickItem*> items = parking->childItems();
        QList<QObject*> children(items.begin(), items.end());
        // The parked view is not a child item while it is out of the window, so it is added here.
        // This mirrors the view's parent callback, which names the holder.
        if (QQuickItem* view = parking->parkedView()) {
            children.append(view);
        }
        return children;
    };
    kind.setShown = [](QObject* object, bool shown) { static_cast<QQuickItem*>(object)->setVisible(shown); };
    kind.detach = [](QObject* object) { static_cast<QQuickItem*>(object)->setParentItem(nullptr); };
    kind.adopt = [](QObject* object, QObject* parent) {
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(static_cast<QQuickItem*>(parent));
        }
    };
    return kind;
}

} // namespace

void registerSceneNodes() {
    // The static's initializer runs once, so calling this function again adds no kind twice.
    static const bool registered = [] {
        platform::SceneTree::addKind(nodeKind());
        platform::SceneTree::addKind(viewKind());
        platform::SceneTree::addKind(parkingKind());
        return true;
    }();
    Q_UNUSED(registered)
}

// Runs the registration when the program or library is loaded, so no other code has to call it
// first.
Q_CONSTRUCTOR_FUNCTION(registerSceneNodes)

} // namespace pneumora::room
