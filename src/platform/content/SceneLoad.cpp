/*
 * Takes a scene from compiling to a built tree, with at most one stage handled per advance() call,
 * so the call that finishes compiling leaves the build to a later one. activate() sets a flag
 * while compiling is still ahead or under way, and moves an already compiled scene on itself.
 * After tearDown() the component is gone and advance() does nothing.
 */
#include "SceneLoad.h"

#include "SceneHost.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <utility>

namespace platform {

SceneLoad::SceneLoad(QString address, const QUrl& file, QQmlEngine& engine, Activation activation)
    : ContentLoad(std::move(address))
    , component_(std::make_unique<QQmlComponent>(&engine))
    , file_(file)
    , activateOnLoad_(activation == Activation::OnLoad) {}

SceneLoad::~SceneLoad() = default;

void SceneLoad::activate() {
    if (stage_ == Stage::Queued || stage_ == Stage::Compiling) {
        activateOnLoad_ = true;
    } else if (stage_ == Stage::Compiled) {
        stage_ = Stage::Activating;
    }
}

void SceneLoad::whenActivated(Callback callback) {
    if (stage_ == Stage::Active || stage_ == Stage::TornDown || status() == Status::Failed) {
        callback(*this);
        return;
    }
    activated_.push_back(std::move(callback));
}

void SceneLoad::advance(SceneHost& host) {
    if (stage_ == Stage::Queued) {
        // Local files compile at once, which keeps frames of a test the same as those of a run; a file
        // that Qt fetches in the background is polled on later frames.
        stage_ = Stage::Compiling;
        component_->loadUrl(file_, QQmlComponent::PreferSynchronous);
        checkCompilation();
    } else if (stage_ == Stage::Compiling) {
        checkCompilation();
    } else if (stage_ == Stage::Activating) {
        build(host);
    }
}

void SceneLoad::checkCompilation() {
    switch (component_->status()) {
    case QQmlComponent::Loading:
        // Progress runs from 0 to 1, so 0.5 is reported as 50 of 100.
        setBytes(static_cast<qint64>(component_->progress() * 100.0), 100);
        return;
    case QQmlComponent::Ready:
        stage_ = activateOnLoad_ ? Stage::Activating : Stage::Compiled;
        succeed();
        return;
    case QQmlComponent::Error:
    case QQmlComponent::Null:
        stage_ = Stage::TornDown;
        fail(component_->errorString().trimmed());
        return;
    }
}

void SceneLoad::build(SceneHost& host) {
    root_ = host.build(*component_);
    // Set even when the root is null, so a failed build is not retried and whenActivated() then
    // calls back at once.
    stage_ = Stage::Active;
    // Moved to a local list first, so the loop does not depend on `activated_`, which tearDown()
    // clears.
    std::vector<Callback> callbacks = std::move(activated_);
    activated_.clear();
    for (Callback& callback : callbacks) {
        callback(*this);
    }
}

void SceneLoad::tearDown(SceneHost& host) {
    // The pointer is null when the tree was never built or has already been destroyed elsewhere.
    if (!root_.isNull()) {
        host.tearDown(root_);
        root_.clear();
    }
    stage_ = Stage::TornDown;
    activated_.clear();
    component_.reset();
    markReleased();
}

} // namespace platform
