#pragma once

// A run in miniature for tests: a QML engine that finds the platform module, a frame loop, a run-wide
// injector and a scene manager. Scenes are given as QML text.

#include "FrameLoop.h"
#include "Injector.h"
#include "SceneManager.h"

#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class SceneFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a scene from QML text; `name` becomes the scene's address "file:///scenes/<name>.qml".
    platform::Scene* loadQml(const char* name, const char* qml, platform::SceneManager::LoadOptions options);
    platform::Scene* loadQml(const char* name, const char* qml) { return loadQml(name, qml, {}); }

    // The journal since the last call, and cleared.
    std::vector<std::string> takeJournal();

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<platform::FrameLoop> loop;
    std::unique_ptr<platform::Injector> runScope;
    std::unique_ptr<platform::SceneManager> scenes;
};
