#pragma once

// What one run of the application holds of the platform core, built and torn down in the right order: the
// frame loop, the run-wide injector and the scene manager. Destroying it unloads every scene (with the
// destroy hooks) while the injector's instances still exist, then clears the injector, then the loop, so a
// test process can start and stop the application many times.

#include <QPointer>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace platform {

class FrameLoop;
class Injector;
class SceneManager;

class Runtime {
public:
    explicit Runtime(QQmlEngine& engine);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    FrameLoop& loop() { return *loop_; }
    Injector& injector() { return *injector_; }
    SceneManager& scenes() { return *scenes_; }

    // Shows scenes in the window and puts QML animations on the loop's clock. With `realTime` the loop
    // is driven by a timer; without, the caller steps it (the test driver).
    void attachWindow(QQuickWindow& window, bool realTime);

private:
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<Injector> injector_;
    std::unique_ptr<SceneManager> scenes_;
};

} // namespace platform
