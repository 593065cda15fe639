#pragma once

#include "GraphicsSettings.h"

namespace pneumora {

// What a 3D scene offers the rendering presenter: its two looks and its reflection probes.
class IRenderingView {
public:
    virtual ~IRenderingView() = default;
    virtual void SwitchToMaximizedQuality() = 0;
    virtual void SwitchToOptimizedQuality() = 0;
    virtual void ToggleReflectionProbes(bool enabled) = 0;
};

// Makes a scene's look follow the graphics quality: 0 is the optimized look, any other value the
// maximized one. Reflection probes are on exactly when the scenes are not lit by image-based lighting.
class RenderingPresenter {
public:
    RenderingPresenter(bool useIBL, GraphicsSettingsModel& model);
    ~RenderingPresenter();
    RenderingPresenter(const RenderingPresenter&) = delete;
    RenderingPresenter& operator=(const RenderingPresenter&) = delete;

    // The view is set once; setting it runs the first step (the probes).
    void SetView(IRenderingView* view);
    // Follows the quality from now on, starting with the current value.
    void OnEnable();
    void OnDisable();
    void GraphicsQualityChanged(int index);

private:
    bool useIBL_;
    GraphicsSettingsModel& model_;
    IRenderingView* view_ = nullptr;
    bool subscribed_ = false;
};

} // namespace pneumora
