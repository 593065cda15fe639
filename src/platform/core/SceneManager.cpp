/*
 * Builds scenes from QML, shows them under the host item and attaches their components to the
 * lifecycle. A scene passes through load, activate and unload; unload only sets a mark, and
 * startFrame, subscribed to the loop's frame start, destroys the marked scenes and then attaches
 * components that QML made by itself. One persistent scene, made on demand, holds objects that
 * outlast ordinary loads. The flags on each Scene decide what other methods see: object lookups by
 * name or tag skip scenes that are unloading or not yet activated.
 */
#include "SceneManager.h"

#include "Component.h"
#include "FrameLoop.h"
#include "FreedMemory.h"
#include "Injector.h"
#include "Lifecycle.h"
#include "PlatformLog.h"
#include "Scene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <algorithm>

namespace platform {

namespace {

constexpr double kReturnFreedMemoryAfterSeconds = 2.0;

QString describe(const QList<QQmlError>& errors) {
    QStringList lines;
    for (const QQmlError& error : errors) {
        lines.append(error.toString());
    }
    return lines.join(QStringLiteral("; "));
}

} // namespace

SceneManager::SceneManager(QQmlEngine& engine, FrameLoop& loop, Injector& runScope, QObject* parent)
    : QObject(parent)
    , engine_(engine)
    , loop_(loop)
    , runScope_(runScope) {
    runScope_.addInstance<SceneManager>(*this);
    // Added only when missing, so an instance registered earlier stays in force.
    if (runScope_.find<FrameLoop>() == nullptr) {
        runScope_.addInstance<FrameLoop>(loop_);
    }
    if (runScope_.find<QQmlEngine>() == nullptr) {
        runScope_.addInstance<QQmlEngine>(engine_);
    }
    loop_.frameStarted.subscribe(this, &SceneManager::startFrame);
    Component::completions().subscribe(this, &SceneManager::noteCompleted);
}

// Unsubscribes before the scenes go, so that neither callback reaches the manager during teardown.
// If unloadAllNow() was already called from outside, the call here finds an empty list.
SceneManager::~SceneManager() {
    loop_.frameStarted.unsubscribe(this, &SceneManager::startFrame);
    Component::completions().unsubscribe(this, &SceneManager::noteCompleted);
    unloadAllNow();
}

void SceneManager::setHost(QQuickItem* host) {
    host_ = host;
    for (Scene* scene : scenes_) {
        if (scene->activated_) {
            showUnderHost(*scene);
        }
    }
}

Scene* SceneManager::load(const QUrl& address, LoadOptions options) {
    // The component is a local, so a load that goes on in the background could not outlive this
    // call; it is refused instead.
    QQmlComponent component(&engine_, address, QQmlComponent::PreferSynchronous);
    if (component.isLoading()) {
        qCWarning(platformLog).noquote() << "Scene" << address.toString() << "cannot be loaded synchronously";
        return nullptr;
    }
    return load(component, options);
}

// Works in a fixed order: build the tree, mark the scenes it replaces, list the new one, announce
// it, activate it. Replacing A with B therefore leaves A's tree in existence until the next frame
// starts, while B is already activated.
Scene* SceneManager::load(QQmlComponent& component, LoadOptions options) {
    const QUrl address = component.url();
    if (component.isLoading()) {
        qCWarning(platformLog).noquote() << "Scene" << address.toString() << "is still loading";
        return nullptr;
    }
    if (component.isError() || !component.isReady()) {
        qCWarning(platformLog).noquote()
            << "Scene" << address.toString() << "has errors:" << describe(component.errors());
        return nullptr;
    }
    QObject* root = component.create(engine_.rootContext());
    if (root == nullptr) {
        qCWarning(platformLog).noquote()
            << "Scene" << address.toString() << "could not be built:" << describe(component.errors());
        return nullptr;
    }
    // Keeps the root out of reach of the JavaScript garbage collector; destroyScene() deletes it.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    auto* scene = new Scene(address, root, runScope_, this);
    if (!options.additive) {
        // Marked first, so that the new scene's hooks no longer find the old scenes' objects.
        for (Scene* other : scenes_) {
            if (!other->persistent_) {
                other->unloading_ = true;
            }
        }
        setActiveScene(options.activate ? scene : nullptr);
    }
    scenes_.push_back(scene);
    Q_EMIT sceneLoaded(scene);
    if (options.activate) {
        activate(scene);
    }
    return scene;
}

void SceneManager::activate(Scene* scene) {
    if (scene == nullptr || scene->activated_ || scene->unloading_) {
        return;
    }
    // Set before attaching, because a hook that creates objects comes back through instantiate()
    // or attachComponent(), and both put off attaching in a scene that is not activated.
    scene->activated_ = true;
    showUnderHost(*scene);
    if (activeScene_.isNull()) {
        setActiveScene(scene);
    }
    Lifecycle::attach(scene->root(), scene->injector());
}

void SceneManager::showUnderHost(Scene& scene) {
    auto* item = qobject_cast<QQuickItem*>(scene.root());
    if (item != nullptr && !host_.isNull() && item->parentItem() != host_) {
        item->setParentItem(host_);
    }
}

// Only marks the scene, so code running inside it can unload it without its objects vanishing
// underneath. If it was active, the earliest loaded activated scene takes over: with A active, B
// not activated and C activated, unloading A makes C active.
void SceneManager::unload(Scene* scene) {
    if (scene == nullptr || scene->unloading_) {
        return;
    }
    scene->unloading_ = true;
    if (activeScene_ == scene) {
        Scene* next = nullptr;
        for (Scene* other : scenes_) {
            if (!other->unloading_ && !other->persistent_ && other->activated_) {
                next = other;
                break;
            }
        }
        setActiveScene(next);
    }
}

void SceneManager::startFrame() {
    // A separate list, since destroyScene() erases from scenes_.
    std::vector<Scene*> leaving;
    std::copy_if(scenes_.begin(), scenes_.end(), std::back_inserter(leaving),
                 [](Scene* scene) { return scene->unloading_; });
    for (Scene* scene : leaving) {
        destroyScene(scene);
    }
    if (!leaving.empty()) {
        // Once the scene that follows has built up and drawn its first frames, which take more memory
        // for a moment than they keep.
        returnFreedMemoryAt_ = loop_.time() + kReturnFreedMemoryAfterSeconds;
    }
    // A negative time means nothing is due. Scenes destroyed at 10.0 set it to 12.0; if more go at
    // 11.0 it moves to 13.0, so a quick run of scene changes is collected once, after the last.
    if (returnFreedMemoryAt_ >= 0.0 && loop_.time() >= returnFreedMemoryAt_) {
        // The gone scenes' script objects are collected and the memory they held goes back to the system,
        // so that scene loads do not pile up.
        returnFreedMemoryAt_ = -1.0;
        engine_.collectGarbage();
        ReturnFreedMemory();
    }
    attachLateComponents();
}

void SceneManager::noteCompleted(Component* component) {
    completed_.emplace_back(component);
}

// Components of a scene load or a template are attached by then; what is left was made by QML on its own.
void SceneManager::attachLateComponents() {
    // The list is swapped out, so components completed during attaching wait for the next frame.
    std::vector<QPointer<Component>> completed;
    completed.swap(completed_);
    for (const QPointer<Component>& component : completed) {
        if (component.isNull() || component->isAttached() || component->isDestroyed()) {
            continue;
        }
        Scene* scene = sceneOf(component->sceneObject());
        // A scene not yet activated is passed over, because activate() attaches its whole tree.
        if (scene != nullptr && scene->activated_ && !scene->unloading_) {
            Lifecycle::attach(*component, scene->injector());
        }
    }
}

// Address and name are copied because the signal goes out after the scene is deleted. The destroy
// hooks run while the scene is still listed, so sceneOf() finds it from them; a scene that was
// never activated runs none.
void SceneManager::destroyScene(Scene* scene) {
    const QUrl address = scene->address();
    const QString name = scene->name();
    if (scene->activated_ && scene->root() != nullptr) {
        Lifecycle::runDestroyHooks(scene->root());
    }
    std::erase(scenes_, scene);
    if (scene == persistent_) {
        persistent_ = nullptr;
    }
    if (activeScene_ == scene) {
        setActiveScene(nullptr);
    }
    // The root is read afresh: it can be null, as after keepAcrossLoads() moved it away.
    if (QObject* root = scene->root()) {
        SceneTree::detach(root);
        delete root;
    }
    delete scene;
    Q_EMIT sceneUnloaded(address, name);
}

void SceneManager::unloadAllNow() {
    // Newest first, the persistent scene last, so that what was loaded later goes first.
    while (!scenes_.empty()) {
        auto newest = std::find_if(scenes_.rbegin(), scenes_.rend(),
                                   [this](Scene* scene) { return scene != persistent_; });
        destroyScene(newest != scenes_.rend() ? *newest : scenes_.back());
    }
}

// Lists the scenes in load order with the persistent one last, wherever it stands in scenes_: A,
// persistent, B unloading, C gives A, C, persistent.
QList<Scene*> SceneManager::scenes() const {
    QList<Scene*> loaded;
    for (Scene* scene : scenes_) {
        if (!scene->unloading_ && scene != persistent_) {
            loaded.append(scene);
        }
    }
    if (persistent_ != nullptr) {
        loaded.append(persistent_);
    }
    return loaded;
}

Scene* SceneManager::sceneOf(const QObject* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    // A scene's root may itself lie under the host item, so the nearest ancestor that is a scene's root
    // decides, not the outermost one.
    for (const QObject* ancestor = object; ancestor != nullptr; ancestor = SceneTree::parentOf(ancestor)) {
        for (Scene* scene : scenes_) {
            if (scene->root() == ancestor) {
                return scene;
            }
        }
    }
    return nullptr;
}

Scene* SceneManager::findScene(const QString& name) const {
    for (Scene* scene : scenes()) {
        if (scene->name() == name) {
            return scene;
        }
    }
    return nullptr;
}

void SceneManager::setActiveScene(Scene* scene) {
    if (activeScene_ == scene) {
        return;
    }
    activeScene_ = scene;
    Q_EMIT activeSceneChanged(scene);
}

Scene* SceneManager::persistentScene() {
    if (persistent_ == nullptr) {
        auto* root = new QQuickItem();
        root->setObjectName(QStringLiteral("Persistent"));
        persistent_ = new Scene(QUrl(QStringLiteral("persistent:Persistent")), root, runScope_, this);
        // The flags are set by hand because activate() would also make this the active scene when
        // there is none.
        persistent_->persistent_ = true;
        persistent_->activated_ = true;
        scenes_.push_back(persistent_);
        showUnderHost(*persistent_);
        // Objects moved here keep laying themselves out against the window, as under their scene root.
        if (!host_.isNull()) {
            QQuickItem* host = host_.data();
            const auto follow = [root, host] { root->setSize(host->size()); };
            follow();
            // `root` is the connections' context, so they end with it; as `host` is the sender,
            // the lambda is not called after the host is gone.
            connect(host, &QQuickItem::widthChanged, root, follow);
            connect(host, &QQuickItem::heightChanged, root, follow);
        }
    }
    return persistent_;
}

void SceneManager::keepAcrossLoads(QObject* object) {
    if (object == nullptr) {
        return;
    }
    Scene* from = sceneOf(object);
    if (from != nullptr && from->persistent_) {
        return;
    }
    Scene* persistent = persistentScene();
    QObject* persistentRoot = persistent->root();
    object->setParent(persistentRoot);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(qobject_cast<QQuickItem*>(persistentRoot));
    }
    if (from != nullptr && from->root() == object) {
        // A whole scene root moved: its scene is left empty and goes.
        from->root_ = nullptr;
        // With root_ cleared, destroyScene() neither runs hooks on the moved tree nor deletes it.
        unload(from);
    }
}

// Creation is split in two, so that parent and properties are in place before completeCreate()
// finishes the bindings and runs the completion handlers. The object uses its parent's QML context
// if there is one, else the engine's root context.
QObject* SceneManager::instantiate(QQmlComponent& component, QObject* parent, const QVariantMap& properties) {
    if (!component.isReady()) {
        qCWarning(platformLog).noquote()
            << "Template" << component.url().toString() << "is not ready:" << describe(component.errors());
        return nullptr;
    }
    QQmlContext* context = parent != nullptr ? qmlContext(parent) : nullptr;
    QObject* object = component.beginCreate(context != nullptr ? context : engine_.rootContext());
    if (object == nullptr) {
        qCWarning(platformLog).noquote() << "Template" << component.url().toString()
                                         << "could not be built:" << describe(component.errors());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    SceneTree::adopt(object, parent);
    for (auto property = properties.cbegin(); property != properties.cend(); ++property) {
        object->setProperty(property.key().toUtf8().constData(), property.value());
    }
    component.completeCreate();
    Scene* scene = sceneOf(object);
    // In a scene not yet activated the object waits for activate(); outside any scene it is
    // attached with the run-wide injector.
    if (scene == nullptr || scene->activated_) {
        Lifecycle::attach(object, scene != nullptr ? scene->injector() : runScope_);
    }
    return object;
}

// Falls back to the persistent scene when no scene is active, so the item still gets a parent.
QQuickItem* SceneManager::createObject(const QString& name, bool persistent) {
    Scene* scene = persistent || activeScene_.isNull() ? persistentScene() : activeScene_.data();
    auto* item = new QQuickItem();
    item->setObjectName(name);
    item->setParent(scene->root());
    item->setParentItem(qobject_cast<QQuickItem*>(scene->root()));
    return item;
}

void SceneManager::attachComponent(Component& component) {
    Scene* scene = sceneOf(component.sceneObject());
    if (scene != nullptr && !scene->activated_) {
        return; // taken in when its scene is activated
    }
    Lifecycle::attach(component, scene != nullptr ? scene->injector() : runScope_);
}

std::vector<QObject*> SceneManager::roots() const {
    std::vector<QObject*> found;
    for (Scene* scene : scenes()) {
        if (scene->activated_ && scene->root() != nullptr) {
            found.push_back(scene->root());
        }
    }
    return found;
}

std::vector<QObject*> SceneManager::findByTag(const QString& tag, Inactive inactive) const {
    std::vector<QObject*> found;
    for (QObject* root : roots()) {
        auto part = SceneTree::findByTag(root, tag, inactive);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

// The persistent scene is searched last, so an object of an ordinary scene hides a persistent one
// of the same name.
QObject* SceneManager::findByName(const QString& name, Inactive inactive) const {
    for (QObject* root : roots()) {
        if (QObject* match = SceneTree::findByName(root, name, inactive)) {
            return match;
        }
    }
    return nullptr;
}

// Only asks: nothing is unloaded here. The flag is set before the signal, so a slot that calls
// quit() again does not repeat it.
void SceneManager::quit() {
    if (quitting_) {
        return;
    }
    quitting_ = true;
    Q_EMIT quitRequested();
}

} // namespace platform
