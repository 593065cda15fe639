/*
 * Checks how the rendering presenter turns the graphics quality of a settings model into calls on
 * a view. A recording view notes the calls in order, and a graphics service without effect lets
 * the real model run without a display. The presenter must get its view before it is enabled, and
 * it reacts to quality changes until it is disabled.
 */
#include "RenderingSettings.h"

#include "UserSettingsMock.h"

#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// A scene's looks, as the presenter switches them.
class RecordedView final : public IRenderingView {
public:
    void SwitchToMaximizedQuality() override { looks.push_back("maximized"); }
    void SwitchToOptimizedQuality() override { looks.push_back("optimized"); }
    void ToggleReflectionProbes(bool enabled) override { probes.push_back(enabled); }
    std::vector<std::string> looks;
    std::vector<bool> probes;
};

// Applies nothing: the presenter only reads the model's quality.
class NoGraphicsService final : public IGraphicsService {
public:
    void ApplyFullScreen(bool) override {}
    void ApplyVSync(bool) override {}
    void ApplyDisplayResolutionForIndex(int, bool) override {}
    QStringList GetResolutions() const override { return {QStringLiteral("1920x1080")}; }
    QString GetJsonResolutionDataForIndex(int) const override { return {}; }
    int GetCurrentIndexFromJsonResolutionData(const QString&) const override { return 0; }
};

// Holds what the presenter refers to. Tests declare it before the presenter, so the model and the
// view outlive it.
struct Fixture {
    GraphicsSettingsModel model{std::make_shared<UserSettingsMock>(QHash<mdlUserSettingType, int>{}),
                                std::make_shared<NoGraphicsService>(), false};
    RecordedView view;
};

TEST(RenderingPresenterTest, TheLookFollowsTheQualityWhileEnabled) {
    Fixture scene;
    // Set before the presenter exists: the first "optimized" below is this starting value, not a
    // change.
    scene.model.GraphicsQualityAppSettingsObservableProperty.Value.SetValue(0);
    RenderingPresenter presenter(false, scene.model);
    presenter.SetView(&scene.view);
    presenter.OnEnable();
    // 0 is optimized; 1 and any other value maximized.
    for (const int quality : {1, 0, 2}) {
        scene.model.GraphicsQualityAppSettingsObservableProperty.Value.SetValue(quality);
    }
    presenter.OnDisable();
    // The quality was 2, so 0 is a real change and would add a fifth look if the presenter still
    // listened.
    scene.model.GraphicsQualityAppSettingsObservableProperty.Value.SetValue(0);
    EXPECT_EQ(scene.view.looks,
              (std::vector<std::string>{"optimized", "maximized", "optimized", "maximized"}));
}

TEST(RenderingPresenterTest, ReflectionProbesAreOnExactlyWithoutImageBasedLighting) {
    for (const bool useIBL : {false, true}) {
        Fixture scene;
        RenderingPresenter presenter(useIBL, scene.model);
        presenter.SetView(&scene.view);
        // Handing over the view is enough, without OnEnable, and the probes are switched exactly
        // once: on for false, off for true.
        EXPECT_EQ(scene.view.probes, std::vector<bool>{!useIBL}) << useIBL;
    }
}

} // namespace
