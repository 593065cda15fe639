#pragma once

// The tree of scene objects and the searches over it. A scene object's children are its child items (in
// stacking order, the order of declaration); its components are its QObject children that derive from
// Component, in creation order. Other kinds of scene objects (3D nodes) plug in through `addKind`, so this
// layer needs no 3D library.
//
// Walks are depth first with the parent before its children. Searches test both scene objects and their
// components with dynamic_cast, so T may be a QObject class or a plain interface.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

class Component;

enum class Inactive {
    Skip,    // leave out inactive objects, their subtrees and their components
    Include, // visit everything
};

class SceneTree {
public:
    struct Kind {
        std::function<bool(const QObject*)> accepts;
        std::function<QObject*(const QObject*)> parent; // the scene-object parent, or nullptr
        std::function<QList<QObject*>(const QObject*)> children;
        std::function<void(QObject*, bool)> setShown;
        std::function<void(QObject*)> detach;          // takes the object out of the tree at once
        std::function<void(QObject*, QObject*)> adopt; // makes the object a child of the parent object
    };

    // Makes another kind of scene object known (the items' kind is built in). A kind added later is asked
    // first, so it may refine an earlier one (a 3D view, which is an item with 3D nodes below it).
    static void addKind(Kind kind);
    // The built-in kind of Qt Quick items, for a kind that refines it.
    static Kind itemKind();

    static bool isSceneObject(const QObject* object);
    static QObject* parentOf(const QObject* object);
    static QList<QObject*> childrenOf(const QObject* object);
    static QList<Component*> componentsOf(const QObject* object);
    static void setShown(QObject* object, bool shown);
    static void detach(QObject* object);
    // Puts `object` under `parent` as the parent's kind places its children.
    static void adopt(QObject* object, QObject* parent);

    // The scene objects of the subtree, parent before children.
    static std::vector<QObject*> walk(QObject* root, Inactive inactive);
    // The components of the subtree in walk order.
    static std::vector<Component*> componentsIn(QObject* root, Inactive inactive);

    // The scene objects and components of the subtree that are a T, in walk order.
    template <typename T> static std::vector<T*> findAll(QObject* root, Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        visit(root, inactive, [&found](QObject* candidate) {
            if (auto* match = dynamic_cast<T*>(candidate)) {
                found.push_back(match);
            }
            return false;
        });
        return found;
    }

    // The first scene object or component of the subtree that is a T.
    template <typename T> static T* find(QObject* root, Inactive inactive = Inactive::Skip) {
        T* found = nullptr;
        visit(root, inactive, [&found](QObject* candidate) {
            found = dynamic_cast<T*>(candidate);
            return found != nullptr;
        });
        return found;
    }

    static std::vector<QObject*> findByTag(QObject* root, const QString& tag,
                                           Inactive inactive = Inactive::Skip);
    static QObject* findByName(QObject* root, const QString& name, Inactive inactive = Inactive::Skip);

    // Calls `visitor` with every scene object and then each of its components, in walk order, until it
    // returns true. Returns whether it did.
    static bool visit(QObject* root, Inactive inactive, const std::function<bool(QObject*)>& visitor);
};

} // namespace platform
