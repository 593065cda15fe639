/*
 * Feeds connection-quality messages to the sticky panel's indicator, steps a loading picture on
 * every frame while the bug-report panel is displayed, and shows the watermark once its manager is
 * enabled. Panels look up their child elements on demand and keep them in a QPointer, so a
 * destroyed child reads as null and is searched for again. The managers fetch their services in
 * inject, which has to run before onEnabled and onUpdate use them.
 */
#include "SmallShellPanels.h"

#include "ElementQuery.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "PneumoraConnectionIndicator.h"
#include "QualityCheckConnectionEventMessage.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

PneumoraConnectionIndicator* StickyPanel::connectionIndicator() {
    if (m_Indicator.isNull()) {
        m_Indicator = platform::findFirst<PneumoraConnectionIndicator>(this);
    }
    return m_Indicator.data();
}

void StickyPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<StickyPanel>::inject(injector);
    _qualityChecksEventManager = &injector.get<EventManager<QualityCheckEventType>>();
}

void StickyPanelManager::onEnabled() {
    SafeAreaPanelManager<StickyPanel>::onEnabled();
    if (ShowOnStart) {
        PanelManager::ShowPanel(true);
    }
    _qualityChecksEventManager->Subscribe(QualityCheckEventType::UPDATE_CONNECTION_QUALITY, this,
                                          &StickyPanelManager::OnUpdateConnectionQuality);
}

void StickyPanelManager::onDisabled() {
    SafeAreaPanelManager<StickyPanel>::onDisabled();
    _qualityChecksEventManager->Unsubscribe(QualityCheckEventType::UPDATE_CONNECTION_QUALITY, this,
                                            &StickyPanelManager::OnUpdateConnectionQuality);
}

void StickyPanelManager::OnUpdateConnectionQuality(QualityCheckConnectionEventMessage& message) {
    // With no panel, or no indicator in it, the message is dropped and not stored, so an indicator
    // that appears later waits for the next message.
    PneumoraConnectionIndicator* indicator = Panel() != nullptr ? Panel()->connectionIndicator() : nullptr;
    if (indicator == nullptr) {
        return;
    }
    // Keeps the cast below within 0 to 5: a quality of 4 stays 4, while 6 or -1 becomes 0.
    const int quality = message.Quality >= 1 && message.Quality <= 5 ? message.Quality : 0;
    indicator->setConnectionQuality(static_cast<PneumoraConnectionIndicator::ConnectionQuality>(quality));
}

QQuickItem* SendBugReportPanel::loadingSprite() {
    if (m_Sprite.isNull()) {
        m_Sprite = platform::findFirst(this, platform::ElementQuery{QStringLiteral("SpriteLoading"), {}, {}});
    }
    return m_Sprite.data();
}

void SendBugReportPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<SendBugReportPanel>::inject(injector);
    // The frame loop is optional here: onUpdate tests the pointer and leaves the picture alone
    // when it is null.
    m_Loop = injector.find<platform::FrameLoop>();
}

void SendBugReportPanelManager::onEnabled() {
    SafeAreaPanelManager<SendBugReportPanel>::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_SEND_BUG_REPORT_PANEL, static_cast<PanelManager*>(this),
                          &PanelManager::ShowPanel);
    UIEvents()->Subscribe(UIEventType::CLOSE_SEND_BUG_REPORT_PANEL, static_cast<PanelManager*>(this),
                          &PanelManager::HidePanel);
}

void SendBugReportPanelManager::onDisabled() {
    SafeAreaPanelManager<SendBugReportPanel>::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_SEND_BUG_REPORT_PANEL, static_cast<PanelManager*>(this),
                            &PanelManager::ShowPanel);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_SEND_BUG_REPORT_PANEL, static_cast<PanelManager*>(this),
                            &PanelManager::HidePanel);
}

// One full cycle takes 1 / speed seconds, whatever the count. With 4 pictures at speed 1, 0.8 s
// gives x = 3.2 and picture 3, and 1.3 s gives x = 5.2, which wraps to 1.2 and picture 1.
int SendBugReportPanelManager::SpriteIndex(int count, float speed, double seconds) {
    if (count < 1) {
        return -1;
    }
    // Wrapping into [0, n) rather than [0, n - 1): with n - 1 the last picture could never show.
    const double x = speed * seconds * count;
    // Subtracting the floored cycles keeps r non-negative for a negative speed too: x = -0.4 with
    // 4 pictures gives 3.6, clamped to 3.
    const double r = x - std::floor(x / count) * count;
    return static_cast<int>(std::floor(std::clamp(r, 0.0, static_cast<double>(count - 1))));
}

void SendBugReportPanelManager::onUpdate(double seconds) {
    SafeAreaPanelManager<SendBugReportPanel>::onUpdate(seconds);
    if (!IsPanelDisplayed() || Panel() == nullptr || Panel()->loadingSprite() == nullptr ||
        m_Loop == nullptr) {
        return;
    }
    const int index = SpriteIndex(static_cast<int>(loadingSprites.size()), animationSpeed, m_Loop->time());
    // An empty picture list yields -1, which must not reach the list access.
    if (index >= 0) {
        Panel()->loadingSprite()->setProperty("source", loadingSprites[index]);
    }
}

void WatermarkPanelManager::onEnabled() {
    PanelManagerBase<WatermarkPanel>::onEnabled();
    PanelManager::ShowPanel(true);
}

} // namespace pneumora
