/*
 * Connects a scene's environment and reflection probes to the graphics quality. Injection supplies
 * the root, creation asks it for a presenter with this object as the view, and enabling or
 * disabling is passed on to that presenter. The presenter answers through the view methods, which
 * end in apply or in switching the probes.
 */
#include "RenderingManager.h"

#include "DIManager.h"
#include "Injector.h"
#include "RenderingProfile.h"
#include "SceneObject.h"

namespace pneumora {

RenderingManager::RenderingManager(QObject* parent)
    : platform::Component(parent) {}

RenderingManager::~RenderingManager() = default;

void RenderingManager::inject(platform::Injector& injector) {
    root_ = &injector.get<DIManager>();
}

void RenderingManager::onCreated() {
    // The second condition keeps an existing presenter if creation is reported again.
    if (root_ != nullptr && !presenter_) {
        presenter_ = root_->ResolvePostProcessPresenter();
        presenter_->SetView(this);
    }
}

void RenderingManager::onEnabled() {
    if (presenter_) {
        presenter_->OnEnable();
    }
}

void RenderingManager::onDisabled() {
    if (presenter_) {
        presenter_->OnDisable();
    }
}

void RenderingManager::SwitchToMaximizedQuality() {
    apply(maximizedQualityProfile, true);
}

void RenderingManager::SwitchToOptimizedQuality() {
    apply(optimizedQualityProfile, false);
}

void RenderingManager::ToggleReflectionProbes(bool enabled) {
    if (reflectionProbesParent) {
        platform::SceneObject::setActive(reflectionProbesParent, enabled);
    }
}

void RenderingManager::apply(const RenderingProfile* profile, bool maximized) {
    // Without a profile the environment keeps its values, but the flag and the signal still go
    // ahead.
    if (profile != nullptr) {
        profile->ApplyTo(postProcessVolume);
    }
    // Set before the signal, so that a binding on maximized reads the new value.
    maximized_ = maximized;
    Q_EMIT qualityApplied();
}

} // namespace pneumora
