/*
 * Builds and destroys a runtime three times on one QML engine and checks after each run that the
 * current loop is gone, the model instance is freed and the journal holds the full life of one
 * component.
 */
#include "Runtime.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Recorder.h"
#include "SceneManager.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

int liveModels = 0;

struct Model {
    Model() { ++liveModels; }
    ~Model() { --liveModels; }
};

TEST(RuntimeTest, StartsAndStopsManyTimesInOneProcess) {
    Recorder::registerType();
    QQmlEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    for (int run = 0; run < 3; ++run) {
        Recorder::journal().clear();
        {
            // The block ends the runtime before the checks below it; the scene component is
            // declared later and so is destroyed first.
            platform::Runtime runtime(engine);
            EXPECT_EQ(platform::FrameLoop::current(), &runtime.loop());
            runtime.injector().bind<Model>();
            runtime.injector().get<Model>();
            QQmlComponent scene(&engine);
            scene.setData("import QtQuick\nimport Pneumora.Test\nItem { Recorder { label: \"c\" } }",
                          QUrl(QStringLiteral("file:///scenes/Run.qml")));
            ASSERT_NE(runtime.scenes().load(scene, {}), nullptr);
            runtime.loop().step(0.016);
            EXPECT_EQ(runtime.loop().frameNumber(), 1U);
            EXPECT_EQ(liveModels, 1);
        }
        EXPECT_EQ(platform::FrameLoop::current(), nullptr);
        EXPECT_EQ(liveModels, 0);
        // The journal is static, so it can still be read here; no update entries appear because
        // recordFrames stays false.
        EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"c:injected", "c:created", "c:enabled",
                                                                 "c:started", "c:disabled", "c:destroyed"}));
    }
}

} // namespace
