#include "FrameLoop.h"
#include "Injector.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <benchmark/benchmark.h>

namespace {

// The cost of one frame of the loop itself: one empty scene loaded, nothing to update.
void frameLoopStepWithAnEmptyScene(benchmark::State& state) {
    platform::FrameLoop loop;
    platform::Injector runScope;
    QQmlEngine engine;
    platform::SceneManager scenes(engine, loop, runScope);
    QQmlComponent scene(&engine);
    scene.setData("import QtQuick\nItem {}\n", QUrl::fromLocalFile(QStringLiteral("/bench/Empty.qml")));
    if (scenes.load(scene, {}) == nullptr) {
        state.SkipWithError("the empty scene cannot be loaded");
        return;
    }
    for (auto _ : state) {
        loop.step(1.0 / 60.0);
    }
    scenes.unloadAllNow();
}
BENCHMARK(frameLoopStepWithAnEmptyScene);

} // namespace
