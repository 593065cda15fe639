/*
 * Keeps a fullscreen flag in step with the active scene and two button handlers. While enabled, it
 * follows the scene manager's scene changes: the start scene resets the stored preference to on,
 * and other scenes take the flag from the store. Changes go through setFullscreen(), which
 * announces them by signal.
 */
#include "mdlFullscreenToggle.h"

#include "Injector.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "mdlSettingsStoreManager.h"

namespace pneumora {

namespace {

// The scene the application starts with, the first of the scenes workflow.
const QString kStartScene = QStringLiteral("First");

} // namespace

void mdlFullscreenToggle::inject(platform::Injector& injector) {
    // Has to run before onEnabled(), which follows no scene changes when there is no manager.
    scenes_ = injector.find<platform::SceneManager>();
}

void mdlFullscreenToggle::onEnabled() {
    if (scenes_ != nullptr) {
        following_ = connect(scenes_, &platform::SceneManager::activeSceneChanged, this,
                             &mdlFullscreenToggle::OnActiveSceneChanged);
    }
}

void mdlFullscreenToggle::onDisabled() {
    // Ends just this one connection; if none was made, the call does nothing.
    disconnect(following_);
}

void mdlFullscreenToggle::onStarted() {
    hideButtons();
    InitDone = true;
}

void mdlFullscreenToggle::OnActiveSceneChanged(platform::Scene* scene) {
    if (scene != nullptr && scene->name() == kStartScene) {
        mdlSettingsStoreManager::Store().setInt(playerPrefKEy, 1);
        setFullscreen(true);
    } else {
        // Also taken when there is no active scene. With nothing stored the default of 1 means
        // fullscreen.
        setFullscreen(mdlSettingsStoreManager::Store().getInt(playerPrefKEy, 1) == 1);
    }
    hideButtons();
}

void mdlFullscreenToggle::OnClickEnterFullScreen() {
    // Changes the flag without storing it; the next scene change decides from the store or the
    // start scene again.
    setFullscreen(true);
    hideButtons();
}

void mdlFullscreenToggle::OnClickExitFullScreen() {
    setFullscreen(false);
    hideButtons();
}

void mdlFullscreenToggle::setFullscreen(bool on) {
    // Signals only a real change, so repeated clicks or scene changes with the same result stay
    // silent.
    if (on != IsFullscreen) {
        IsFullscreen = on;
        Q_EMIT fullscreenChanged();
    }
}

void mdlFullscreenToggle::hideButtons() {
    // Each item is optional, and an unset one is skipped.
    for (QQuickItem* item : {go_fullscreenEnter.data(), go_fullscreenExit.data(), debugText.data()}) {
        if (item != nullptr) {
            item->setVisible(false);
        }
    }
}

} // namespace pneumora
