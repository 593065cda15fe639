/*
 * Answers questions about parents, children, showing and placing through a list of kinds, where
 * the object's own kind decides, except that adopting asks the parent's. The searches share one
 * recursive visit that takes an object, then its components, then its children, and ends once the
 * visitor returns true. Skipping inactive objects needs two checks: the ancestors above the root
 * once before the walk, then each object's own flag on the way down.
 */
#include "SceneTree.h"

#include "Component.h"
#include "SceneObject.h"

#include <QQuickItem>

namespace platform {

namespace {

// A local static is built on first use, so a kind can be added even during static initialisation.
// Pointers from kindOf point into this vector and hold only until the next addKind.
std::vector<SceneTree::Kind>& kinds() {
    static std::vector<SceneTree::Kind> known{SceneTree::itemKind()};
    return known;
}

const SceneTree::Kind* kindOf(const QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const std::vector<SceneTree::Kind>& known = kinds();
    // Goes from newest to oldest: with the item kind and then a refining kind in the list, an
    // object both accept gets the refining one.
    for (auto kind = known.rbegin(); kind != known.rend(); ++kind) {
        if (kind->accepts(object)) {
            return &*kind;
        }
    }
    return nullptr;
}

bool visitSubtree(QObject* object, Inactive inactive, const std::function<bool(QObject*)>& visitor) {
    if (inactive == Inactive::Skip) {
        const SceneObject* attached = SceneObject::of(object, false);
        // The object's own flag is enough, since its ancestors were tested by reachable or by the
        // calls above this one. False means "go on", so the siblings are still visited.
        if (attached != nullptr && !attached->isActive()) {
            return false;
        }
    }
    if (visitor(object)) {
        return true;
    }
    for (Component* component : SceneTree::componentsOf(object)) {
        if (visitor(component)) {
            return true;
        }
    }
    for (QObject* child : SceneTree::childrenOf(object)) {
        if (visitSubtree(child, inactive, visitor)) {
            return true;
        }
    }
    return false;
}

// With Inactive::Skip a subtree under an inactive ancestor is empty.
bool reachable(QObject* root, Inactive inactive) {
    // Tests from the parent upwards because visitSubtree tests the root's own flag. A null root
    // makes the walk empty in both modes.
    return root != nullptr &&
           (inactive == Inactive::Include || SceneObject::isActiveInHierarchy(SceneTree::parentOf(root)));
}

} // namespace

SceneTree::Kind SceneTree::itemKind() {
    SceneTree::Kind kind;
    kind.accepts = [](const QObject* object) { return qobject_cast<const QQuickItem*>(object) != nullptr; };
    kind.parent = [](const QObject* object) -> QObject* {
        // The static casts rely on accepts having approved the object, which kindOf ensures before
        // handing out the kind.
        return static_cast<const QQuickItem*>(object)->parentItem();
    };
    kind.children = [](const QObject* object) {
        const QList<QQuickItem*> items = static_cast<const QQuickItem*>(object)->childItems();
        return QList<QObject*>(items.begin(), items.end());
    };
    kind.setShown = [](QObject* object, bool shown) { static_cast<QQuickItem*>(object)->setVisible(shown); };
    // Clears only the visual parent; the QObject parent, and with it the ownership, stays as it
    // was.
    kind.detach = [](QObject* object) { static_cast<QQuickItem*>(object)->setParentItem(nullptr); };
    kind.adopt = [](QObject* object, QObject* parent) {
        // The kind was chosen for the parent, so the object may be of another kind; one that is
        // not an item is left where it is.
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(static_cast<QQuickItem*>(parent));
        }
    };
    return kind;
}

void SceneTree::addKind(Kind kind) {
    kinds().push_back(std::move(kind));
}

bool SceneTree::isSceneObject(const QObject* object) {
    return kindOf(object) != nullptr;
}

QObject* SceneTree::parentOf(const QObject* object) {
    const Kind* kind = kindOf(object);
    return kind == nullptr ? nullptr : kind->parent(object);
}

QList<QObject*> SceneTree::childrenOf(const QObject* object) {
    const Kind* kind = kindOf(object);
    return kind == nullptr ? QList<QObject*>() : kind->children(object);
}

QList<Component*> SceneTree::componentsOf(const QObject* object) {
    QList<Component*> components;
    if (object == nullptr) {
        return components;
    }
    // Looks at direct QObject children only and asks no kind, so it works for any QObject.
    for (QObject* child : object->children()) {
        if (auto* component = qobject_cast<Component*>(child)) {
            components.append(component);
        }
    }
    return components;
}

void SceneTree::setShown(QObject* object, bool shown) {
    // A kind may leave setShown, detach and adopt empty, and the call then does nothing. The
    // accepts, parent and children functions are called unchecked, so a kind must supply them.
    if (const Kind* kind = kindOf(object); kind != nullptr && kind->setShown) {
        kind->setShown(object, shown);
    }
}

void SceneTree::detach(QObject* object) {
    if (const Kind* kind = kindOf(object); kind != nullptr && kind->detach) {
        kind->detach(object);
    }
}

void SceneTree::adopt(QObject* object, QObject* parent) {
    if (const Kind* kind = kindOf(parent); kind != nullptr && kind->adopt) {
        kind->adopt(object, parent);
    }
}

std::vector<QObject*> SceneTree::walk(QObject* root, Inactive inactive) {
    std::vector<QObject*> objects;
    if (!reachable(root, inactive)) {
        return objects;
    }
    visitSubtree(root, inactive, [&objects](QObject* candidate) {
        if (qobject_cast<Component*>(candidate) == nullptr) {
            objects.push_back(candidate);
        }
        // False keeps the visit going, so the whole subtree is collected.
        return false;
    });
    return objects;
}

std::vector<Component*> SceneTree::componentsIn(QObject* root, Inactive inactive) {
    std::vector<Component*> components;
    if (!reachable(root, inactive)) {
        return components;
    }
    visitSubtree(root, inactive, [&components](QObject* candidate) {
        if (auto* component = qobject_cast<Component*>(candidate)) {
            components.push_back(component);
        }
        return false;
    });
    return components;
}

bool SceneTree::visit(QObject* root, Inactive inactive, const std::function<bool(QObject*)>& visitor) {
    return reachable(root, inactive) && visitSubtree(root, inactive, visitor);
}

std::vector<QObject*> SceneTree::findByTag(QObject* root, const QString& tag, Inactive inactive) {
    std::vector<QObject*> found;
    for (QObject* object : walk(root, inactive)) {
        // An object without an attached one reports a null text, which equals an empty one, so a
        // search for an empty tag finds it too.
        if (SceneObject::tagOf(object) == tag) {
            found.push_back(object);
        }
    }
    return found;
}

QObject* SceneTree::findByName(QObject* root, const QString& name, Inactive inactive) {
    QObject* found = nullptr;
    visit(root, inactive, [&found, &name](QObject* candidate) {
        // Components pass through the same visitor, so they are ruled out before names are
        // compared. The first match in walk order ends the visit.
        if (qobject_cast<Component*>(candidate) == nullptr && candidate->objectName() == name) {
            found = candidate;
        }
        return found != nullptr;
    });
    return found;
}

} // namespace platform
