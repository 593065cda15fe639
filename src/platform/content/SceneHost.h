#pragma once

class QObject;
class QQmlComponent;

namespace platform {

// Where the content loader puts the scenes it activates. The application hands in the scene manager,
// which builds the tree with its lifecycle hooks; PlainSceneHost serves tests of the loader alone.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    // Builds the scene's tree from its compiled file; nullptr when that failed (and was logged).
    virtual QObject* build(QQmlComponent& scene) = 0;
    // Tears a built scene down; called on a frame after the unload was asked for, never inside it.
    virtual void tearDown(QObject* root) = 0;
};

// Creates the tree with QQmlComponent::create and deletes it later; no lifecycle hooks.
class PlainSceneHost : public SceneHost {
public:
    QObject* build(QQmlComponent& scene) override;
    void tearDown(QObject* root) override;
};

} // namespace platform
