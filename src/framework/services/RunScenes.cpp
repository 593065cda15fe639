/*
 * Shares one non-owning, process-wide pointer; Current() gives null before Use and after the
 * manager is destroyed.
 */
#include "RunScenes.h"

#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"

#include <QPointer>

namespace pneumora {
namespace {

QPointer<platform::SceneManager> g_scenes;

} // namespace

void RunScenes::Use(platform::SceneManager* scenes) {
    g_scenes = scenes;
}

platform::SceneManager* RunScenes::Current() {
    return g_scenes.data();
}

} // namespace pneumora
