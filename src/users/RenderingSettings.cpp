/*
 * Drives a scene's look from the observable graphics quality. SetView applies the probes but not
 * the quality, and a quality that arrives without a view is dropped, so the view has to be set
 * before OnEnable for the current quality to reach it.
 */
#include "RenderingSettings.h"

namespace pneumora {

RenderingPresenter::RenderingPresenter(bool useIBL, GraphicsSettingsModel& model)
    : useIBL_(useIBL)
    , model_(model) {}

RenderingPresenter::~RenderingPresenter() {
    OnDisable();
}

void RenderingPresenter::SetView(IRenderingView* view) {
    view_ = view;
    if (view_ != nullptr) {
        view_->ToggleReflectionProbes(!useIBL_);
    }
}

void RenderingPresenter::OnEnable() {
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    model_.GraphicsQualityAppSettingsObservableProperty.Value.Subscribe(
        this, &RenderingPresenter::GraphicsQualityChanged);
    // Subscribe is followed by a direct call so that the scene takes the present value without
    // waiting for a change.
    GraphicsQualityChanged(model_.GraphicsQualityAppSettingsObservableProperty.Value.Value());
}

void RenderingPresenter::OnDisable() {
    if (!subscribed_) {
        return;
    }
    // Cleared so that a later OnEnable can subscribe again.
    subscribed_ = false;
    model_.GraphicsQualityAppSettingsObservableProperty.Value.UnSubscribe(
        this, &RenderingPresenter::GraphicsQualityChanged);
}

void RenderingPresenter::GraphicsQualityChanged(int index) {
    if (view_ == nullptr) {
        return;
    }
    if (index == 0) {
        view_->SwitchToOptimizedQuality();
    } else {
        view_->SwitchToMaximizedQuality();
    }
}

} // namespace pneumora
