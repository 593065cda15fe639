#pragma once

#include "FrameLoop.h"
#include "Injector.h"
#include "RunScenes.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace pneumora::testing {

// One run of the platform without a window: a loop the test steps, the run-wide injector and the scene
// manager, known to the class-wide look-ups while the run lasts.
struct SceneRun {
    SceneRun() { RunScenes::Use(&scenes); }
    ~SceneRun() {
        scenes.unloadAllNow();
        RunScenes::Use(nullptr);
    }
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    platform::Scene* LoadScene(const QByteArray& qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/Test.qml")));
        return scenes.load(component, {});
    }
    void Step(double seconds = 0.02) { loop.step(seconds); }

    QQmlEngine engine;
    platform::FrameLoop loop;
    platform::Injector runScope;
    platform::SceneManager scenes{engine, loop, runScope};
};

} // namespace pneumora::testing
