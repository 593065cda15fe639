/*
 * Grows the splash frame by frame, then hands its fade to a separate helper object and reports the
 * end of the growth. OnBootstrapStart fills the texts and the picture and starts SplashRoutine,
 * which calls OnStartupFadeOut once waitTime has passed. The fade runs as a routine of the
 * mdlUtilUI instance, not of the splash manager, so it doesn't depend on the manager's own
 * routines. The file-level statics hold that instance and the last fade with its target.
 */
#include "mdlBootstrapManager.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Routine.h"
#include "RunScenes.h"
#include "SceneManager.h"

#include <QQuickItem>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace pneumora {

namespace {

std::mutex s_Lock;
// A QPointer, so an instance deleted with its scenes reads as null and Instance looks for a new
// one.
QPointer<mdlUtilUI> s_Instance;
platform::RoutineHandle s_LastFade;
QPointer<QQuickItem> s_LastFadeTarget;

// Both pointers are guarded because the objects may go while the routine waits for a frame. The
// start opacity is read when the routine begins, so a fade that replaces another goes on from the
// opacity reached.
platform::Routine FadeRoutine(QPointer<mdlUtilUI> runner, QPointer<QQuickItem> target, float duration,
                              float targetAlpha, bool blocksRaycast, bool interactable) {
    if (target == nullptr) {
        co_return;
    }
    float timer = 0.0F;
    const auto startAlpha = static_cast<float>(target->opacity());
    target->setEnabled(interactable);
    while (timer < duration) {
        co_await platform::nextFrame();
        // The target can be deleted between two frames, so it is checked after each wait and
        // before it is touched.
        if (target == nullptr) {
            co_return;
        }
        timer += runner != nullptr ? static_cast<float>(runner->FrameSeconds()) : 0.0F;
        const float t = timer / duration;
        // Smootherstep: t 0.25 gives about 0.10 and t 0.5 gives 0.5. The last frame usually
        // overshoots the duration, and the clamp then makes the opacity end exactly at
        // targetAlpha.
        const float s = std::clamp(t * t * t * (t * (6.0F * t - 15.0F) + 10.0F), 0.0F, 1.0F);
        target->setOpacity(startAlpha + s * (targetAlpha - startAlpha));
    }
    // The property is optional; without this check setProperty would add a dynamic one to items
    // that don't declare it.
    if (target->metaObject()->indexOfProperty("blocksRaycasts") >= 0) {
        target->setProperty("blocksRaycasts", blocksRaycast);
    }
}

} // namespace

mdlUtilUI* mdlUtilUI::Instance() {
    const std::lock_guard lock(s_Lock);
    // An instance already marked destroyed may still be in memory, so a null test alone would hand
    // it out.
    if (s_Instance.isNull() || s_Instance->isDestroyed()) {
        platform::SceneManager* scenes = RunScenes::Current();
        if (scenes == nullptr) {
            return nullptr;
        }
        // A component that is already in the scenes is taken before a new one is made, which keeps
        // it to one instance.
        s_Instance = scenes->find<mdlUtilUI>();
        if (s_Instance.isNull()) {
            // Fades run on across scene loads: the splash fades while the first scene may already go.
            QQuickItem* object = scenes->createObject(QStringLiteral("mdlUtilUI (Singleton)"), true);
            s_Instance = scenes->addComponent<mdlUtilUI>(object);
        }
    }
    return s_Instance.data();
}

void mdlUtilUI::FadeTargetGroup_SmootherStep(QQuickItem* target, float duration, float targetAlpha,
                                             bool blocksRaycast, bool interactable, bool unscaledTime) {
    Q_UNUSED(unscaledTime) // the frame loop has one clock
    if (target == s_LastFadeTarget && s_LastFade.isRunning()) {
        s_LastFade.stop();
    }
    // Null when no run has scenes; the target then keeps its opacity and its enabled flag.
    mdlUtilUI* runner = Instance();
    if (runner == nullptr) {
        return;
    }
    s_LastFade =
        runner->startRoutine(FadeRoutine(runner, target, duration, targetAlpha, blocksRaycast, interactable));
    s_LastFadeTarget = target;
}

void mdlUtilUI::inject(platform::Injector& injector) {
    m_Loop = injector.find<platform::FrameLoop>();
}

// Zero without a frame loop, so a fade then makes no progress.
double mdlUtilUI::FrameSeconds() const {
    return m_Loop != nullptr ? m_Loop->frameSeconds() : 0.0;
}

void mdlBootstrapManager::inject(platform::Injector& injector) {
    m_Loop = injector.find<platform::FrameLoop>();
}

void mdlBootstrapManager::onStarted() {
    if (AutoStart) {
        OnBootstrapStart(str_header);
    }
}

void mdlBootstrapManager::OnBootstrapStart(const QString& header) {
    if (LoadingText != nullptr) {
        LoadingText->setProperty("text", str_loading);
    }
    if (toolbar != nullptr) {
        toolbar->setVisible(false);
    }
    // Set before the routine starts, since SplashRoutine reads the start scale from it.
    go_splashScreen = cgr_splashScreen;
    if (imageCenter != nullptr) {
        const QUrl picture = bootstrapScene == BootstrapScene::Trainer     ? training
                             : bootstrapScene == BootstrapScene::Simulator ? simulator
                                                                           : showRoom;
        imageCenter->setProperty("source", picture);
    }
    if (HeaderText != nullptr) {
        HeaderText->setProperty("text", header);
    }
    m_Running = true;
    Q_EMIT runningChanged();
    startRoutine(SplashRoutine());
}

// With the default waitTime of 3 seconds the fade takes 1.98 seconds. The group stops being
// interactable as soon as the fade begins.
void mdlBootstrapManager::OnStartupFadeOut() {
    mdlUtilUI::FadeTargetGroup_SmootherStep(cgr_splashScreen, waitTime * 0.66F, 0.0F, false, false, false);
}

platform::Routine mdlBootstrapManager::SplashRoutine() {
    float timer = 0.0F;
    v3startSize = go_splashScreen != nullptr
                      ? QVector3D(1, 1, 1) * static_cast<float>(go_splashScreen->scale())
                      : QVector3D(1, 1, 1);
    while (timer < waitTime) {
        timer += m_Loop != nullptr ? static_cast<float>(m_Loop->frameSeconds()) : 0.0F;
        // The sine rises from 0 to 1 over a quarter wave, fast first and slow at the end. Halfway,
        // at 1.5 of 3 seconds, it is 0.707, so a scale going from 1 to 1.1 stands at about 1.07.
        const float a = std::clamp(std::sin(timer / waitTime * std::numbers::pi_v<float> / 2.0F), 0.0F, 1.0F);
        const QVector3D scale = v3startSize + (v3TargetSize - v3startSize) * a;
        if (go_splashScreen != nullptr) {
            // An item has one scale for both directions, so only x of the target size has an
            // effect.
            go_splashScreen->setScale(scale.x());
        }
        co_await platform::nextFrame();
    }
    OnStartupFadeOut();
    Q_EMIT triggered();
    // Listeners of triggered still see running as true; it drops one frame later.
    co_await platform::nextFrame();
    m_Running = false;
    Q_EMIT runningChanged();
}

} // namespace pneumora
