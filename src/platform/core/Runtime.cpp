/*
 * Makes the scene manager last and destroys it first, because it is built on the loop and the
 * injector; attaching a window sets the scenes' host before the loop can start running in real
 * time.
 */
#include "Runtime.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "SceneManager.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace platform {

Runtime::Runtime(QQmlEngine& engine)
    : loop_(std::make_unique<FrameLoop>())
    , injector_(std::make_unique<Injector>())
    , scenes_(std::make_unique<SceneManager>(engine, *loop_, *injector_)) {}

Runtime::~Runtime() {
    scenes_->unloadAllNow();
    scenes_.reset();
    injector_->clear();
    injector_.reset();
    loop_.reset();
}

void Runtime::attachWindow(QQuickWindow& window, bool realTime) {
    scenes_->setHost(window.contentItem());
    loop_->installAnimationDriver();
    if (realTime) {
        loop_->startRealTime();
    }
}

} // namespace platform
