#pragma once

#include "EventManager.h"
#include "PanelManagerBase.h"
#include "QualityCheckEventType.h"
#include "SafeAreaPanel.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
}

namespace pneumora {

class PneumoraConnectionIndicator;
class QualityCheckConnectionEventMessage;

// The sticky connection-quality indicator: level 1 to 5 as measured, anything else as none.
class StickyPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(StickyPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;
    PneumoraConnectionIndicator* connectionIndicator();

private:
    QPointer<PneumoraConnectionIndicator> m_Indicator;
};

class StickyPanelManager : public SafeAreaPanelManager<StickyPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showOnStart MEMBER ShowOnStart)

public:
    using SafeAreaPanelManager<StickyPanel>::SafeAreaPanelManager;
    bool ShowOnStart = false;
    void OnUpdateConnectionQuality(QualityCheckConnectionEventMessage& message);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    EventManager<QualityCheckEventType>* _qualityChecksEventManager = nullptr;
};

// The busy panel while a bug report is sent: its picture steps through the loading pictures.
class SendBugReportPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendBugReportPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;
    QQuickItem* loadingSprite();

private:
    QPointer<QQuickItem> m_Sprite;
};

class SendBugReportPanelManager : public SafeAreaPanelManager<SendBugReportPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> loadingSprites MEMBER loadingSprites)
    Q_PROPERTY(float animationSpeed MEMBER animationSpeed)

public:
    using SafeAreaPanelManager<SendBugReportPanel>::SafeAreaPanelManager;
    QList<QUrl> loadingSprites;
    float animationSpeed = 1.0F;

    // The picture shown at time t: n pictures step through 0 .. n - 1 (the cycle wraps at n - 1 as the
    // pictures' arithmetic has it, so the last picture shows too).
    static int SpriteIndex(int count, float speed, double seconds);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    platform::FrameLoop* m_Loop = nullptr;
};

// The watermark over everything, shown whenever its manager is enabled.
class WatermarkPanel : public PanelBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(WatermarkPanelElement)

public:
    using PanelBase::PanelBase;
};

class WatermarkPanelManager : public PanelManagerBase<WatermarkPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    using PanelManagerBase<WatermarkPanel>::PanelManagerBase;

protected:
    void onEnabled() override;
};

} // namespace pneumora
