#pragma once

#include "Component.h"
#include "RenderingProfile.h"
#include "RenderingSettings.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class DIManager;

// A 3D scene's rendering: its environment takes the optimized or the maximized profile as the graphics
// quality says, at once when the quality changes, and its reflection probes are on unless the scenes are
// lit by image-based lighting.
class RenderingManager : public platform::Component, public IRenderingView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* postProcessVolume MEMBER postProcessVolume)
    Q_PROPERTY(QObject* reflectionProbesParent MEMBER reflectionProbesParent)
    Q_PROPERTY(pneumora::RenderingProfile* optimizedQualityProfile MEMBER optimizedQualityProfile)
    Q_PROPERTY(pneumora::RenderingProfile* maximizedQualityProfile MEMBER maximizedQualityProfile)
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY qualityApplied)

public:
    explicit RenderingManager(QObject* parent = nullptr);
    ~RenderingManager() override;

    QPointer<QObject> postProcessVolume;
    QPointer<QObject> reflectionProbesParent;
    QPointer<RenderingProfile> optimizedQualityProfile;
    QPointer<RenderingProfile> maximizedQualityProfile;

    bool isMaximized() const { return maximized_; }

    void SwitchToMaximizedQuality() override;
    void SwitchToOptimizedQuality() override;
    void ToggleReflectionProbes(bool enabled) override;

Q_SIGNALS:
    void qualityApplied();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void apply(const RenderingProfile* profile, bool maximized);

    DIManager* root_ = nullptr;
    std::unique_ptr<RenderingPresenter> presenter_;
    bool maximized_ = false;
};

} // namespace pneumora
