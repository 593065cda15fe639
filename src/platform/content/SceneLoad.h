#pragma once

#include "ContentLoad.h"

#include <QPointer>
#include <QUrl>
#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;

namespace platform {

class SceneHost;

// A scene (a QML file under content/) loaded by address. Loading compiles it on the next frame;
// activation, asked for at once or later, builds its tree in the scene host on the frame after. Until then
// the scene costs memory only, so the next scene can be fetched while the current one is still on screen.
class SceneLoad : public ContentLoad {
public:
    enum class Activation { OnLoad, Later };

    SceneLoad(QString address, const QUrl& file, QQmlEngine& engine, Activation activation);
    ~SceneLoad() override;

    // Asks for the tree to be built on the next frame; callbacks of `whenActivated` follow.
    // Does nothing for a scene that failed or is already active.
    void activate();
    bool isActive() const { return !root_.isNull(); }
    // The root of the built tree; nullptr before activation or when building failed.
    QObject* root() const { return root_; }

    // Called once the activation was carried out (root() is nullptr when building failed); at once
    // when it already was.
    void whenActivated(Callback callback);

private:
    friend class ContentLoader;
    enum class Stage { Queued, Compiling, Compiled, Activating, Active, TornDown };

    // One frame of work: notice the end of compilation, or carry out an activation.
    void advance(SceneHost& host);
    void checkCompilation();
    void build(SceneHost& host);
    void tearDown(SceneHost& host);

    std::unique_ptr<QQmlComponent> component_;
    QUrl file_;
    Stage stage_ = Stage::Queued;
    bool activateOnLoad_;
    QPointer<QObject> root_;
    std::vector<Callback> activated_;
};

} // namespace platform
