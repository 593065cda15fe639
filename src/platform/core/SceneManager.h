#pragma once

// Loads QML scenes by address and keeps the loaded ones. A load builds the scene's tree at once and, unless
// asked not to, takes it into the component lifecycle (see Lifecycle.h); several scenes may be loaded side by
// side (additive). A load that is not additive unloads the other scenes. Unloading is never synchronous: it
// happens at the next frame start, with the destroy hooks, then `sceneUnloaded`. Objects made persistent
// move to a scene of their own that no load unloads.
//
// Components that QML makes later inside an activated scene (a Repeater's delegates, a Loader's item) are
// taken into that scene's lifecycle at the next frame start.
//
// Searches run over the activated scenes (the persistent one included), in load order. Templates (QML
// components) are instantiated synchronously and taken into the lifecycle of the scene they join.
//
// The manager takes an address or a ready QQmlComponent: content addressing and progress sit on top.

#include "Scene.h"
#include "SceneTree.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace platform {

class Component;
class FrameLoop;
class Injector;

class SceneManager : public QObject {
    Q_OBJECT

public:
    struct LoadOptions {
        bool additive = false;
        bool activate = true;
    };

    // Registers itself, the loop and the engine in `runScope` as run-time instances.
    SceneManager(QQmlEngine& engine, FrameLoop& loop, Injector& runScope, QObject* parent = nullptr);
    ~SceneManager() override;

    // Scene roots that are items are shown under `host` (the window's content item).
    void setHost(QQuickItem* host);

    // Builds the scene; nullptr (with the errors logged under the address) when it cannot be built.
    Scene* load(const QUrl& address, LoadOptions options);
    Scene* load(QQmlComponent& component, LoadOptions options);
    Scene* load(const QUrl& address) { return load(address, LoadOptions{}); }
    // Takes a scene loaded without activation into the lifecycle.
    void activate(Scene* scene);
    // Unloads at the next frame start.
    void unload(Scene* scene);
    // Destroys every scene now, the persistent one too (at shutdown).
    void unloadAllNow();

    QList<Scene*> scenes() const; // loaded and not unloading, in load order; the persistent one last
    Scene* sceneOf(const QObject* object) const;
    Scene* findScene(const QString& name) const;

    Scene* activeScene() const { return activeScene_; }
    void setActiveScene(Scene* scene);

    // Moves a root-level object (or the object's root) into the persistent scene, out of reach of unloads.
    void keepAcrossLoads(QObject* object);

    // Instantiates a template under `parent` with `properties` set before completion, and takes it into
    // the lifecycle of the scene of `parent`. nullptr (logged) on failure.
    QObject* instantiate(QQmlComponent& component, QObject* parent, const QVariantMap& properties = {});
    // A new empty scene object with that name, in the persistent scene when `persistent`, else in the active
    // one.
    QQuickItem* createObject(const QString& name, bool persistent = false);
    // Adds a component of type T to a scene object and takes it into its scene's lifecycle.
    template <typename T> T* addComponent(QObject* object) {
        auto* component = new T(object);
        attachComponent(*component);
        return component;
    }

    template <typename T> std::vector<T*> findAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (QObject* root : roots()) {
            auto part = SceneTree::findAll<T>(root, inactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }
    template <typename T> T* find(Inactive inactive = Inactive::Skip) const {
        for (QObject* root : roots()) {
            if (T* match = SceneTree::find<T>(root, inactive)) {
                return match;
            }
        }
        return nullptr;
    }
    std::vector<QObject*> findByTag(const QString& tag, Inactive inactive = Inactive::Skip) const;
    QObject* findByName(const QString& name, Inactive inactive = Inactive::Skip) const;

    // Raises `quitRequested` once; the application quits on it.
    void quit();
    bool isQuitting() const { return quitting_; }

Q_SIGNALS:
    void sceneLoaded(platform::Scene* scene);
    void sceneUnloaded(const QUrl& address, const QString& name);
    void activeSceneChanged(platform::Scene* scene);
    void quitRequested();

private:
    void attachComponent(Component& component);
    void startFrame();
    void noteCompleted(Component* component);
    void attachLateComponents();
    void destroyScene(Scene* scene);
    Scene* persistentScene();
    void showUnderHost(Scene& scene);
    std::vector<QObject*> roots() const;

    QQmlEngine& engine_;
    FrameLoop& loop_;
    Injector& runScope_;
    QPointer<QQuickItem> host_;
    std::vector<Scene*> scenes_;
    std::vector<QPointer<Component>> completed_;
    Scene* persistent_ = nullptr;
    QPointer<Scene> activeScene_;
    bool quitting_ = false;
    // When the memory the last scenes held goes back to the system (loop seconds); negative: nothing due.
    double returnFreedMemoryAt_ = -1.0;
};

} // namespace platform
