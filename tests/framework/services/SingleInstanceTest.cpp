#include "Lifecycle.h"
#include "PlatformRun.h"
#include "Yield.h"
#include "mdlSingleton.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace pneumora {

class ProbeManager : public mdlSingleton<ProbeManager> {
    Q_OBJECT

public:
    using mdlSingleton::mdlSingleton;
};

namespace {

using testing::PlatformRun;

TEST(SingleInstanceTest, CreatesOnePersistentInstanceWhenTheScenesHaveNone) {
    PlatformRun run;
    run.LoadScene("import QtQuick\nItem {}");
    ProbeManager* instance = ProbeManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->sceneObject()->objectName(), QStringLiteral("ProbeManager (mdlSingleton)"));
    EXPECT_TRUE(run.scenes.sceneOf(instance->sceneObject())->isPersistent());
    EXPECT_EQ(ProbeManager::Instance(), instance);

    // A later load does not take it away.
    run.LoadScene("import QtQuick\nItem {}");
    run.Step();
    EXPECT_EQ(ProbeManager::Instance(), instance);
}

TEST(SingleInstanceTest, TakesTheInstanceOfTheSceneAndAnotherOnceItIsGone) {
    PlatformRun run;
    platform::Scene* scene = run.LoadScene("import QtQuick\nItem { Item { objectName: \"Holder\" } }");
    auto* holder = run.scenes.findByName(QStringLiteral("Holder"));
    auto* own = run.scenes.addComponent<ProbeManager>(holder);
    EXPECT_EQ(ProbeManager::Instance(), own);

    run.scenes.unload(scene);
    run.Step();
    ProbeManager* next = ProbeManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->sceneObject(), holder);
}

TEST(SingleInstanceTest, AnswersNoneAfterQuitUntilASceneUnloads) {
    PlatformRun run;
    platform::Scene* scene = run.LoadScene("import QtQuick\nItem {}");
    ASSERT_NE(ProbeManager::Instance(), nullptr);
    run.scenes.quit();
    EXPECT_EQ(ProbeManager::Instance(), nullptr);

    run.scenes.unload(scene);
    run.Step();
    EXPECT_NE(ProbeManager::Instance(), nullptr);
}

platform::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await platform::nextFrame();
    }
}

TEST(RoutineRunnerTest, RunsRoutinesUntilStoppedAndNoneOnceDestroyed) {
    PlatformRun run;
    run.LoadScene("import QtQuick\nItem {}");
    int frames = 0;
    auto handle = Yield::Run(CountFrames(frames));
    EXPECT_EQ(frames, 1); // the first step runs inside the call
    run.Step();
    EXPECT_EQ(frames, 2);
    Yield::Stop(handle);
    Yield::Stop({});
    run.Step();
    EXPECT_EQ(frames, 2);

    int others = 0;
    Yield::Run(CountFrames(others));
    Yield::StopAll();
    run.Step();
    EXPECT_EQ(others, 1);

    QObject* runner = run.scenes.findByName(QStringLiteral("Yield (singleton)"));
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(run.scenes.sceneOf(runner)->isPersistent());
    platform::Lifecycle::destroy(runner);
    run.Step();
    int late = 0;
    EXPECT_TRUE(Yield::Run(CountFrames(late)).isNull());
    EXPECT_EQ(late, 0);
}

TEST(RoutineRunnerTest, ANewRunMakesANewRunner) {
    PlatformRun run;
    run.LoadScene("import QtQuick\nItem {}");
    int frames = 0;
    EXPECT_FALSE(Yield::Run(CountFrames(frames)).isNull());
}

} // namespace
} // namespace pneumora

#include "SingleInstanceTest.moc"
