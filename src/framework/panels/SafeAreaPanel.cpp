/*
 * Turns the screen area that the desktop leaves free into four insets and stores them as the
 * panel's padding or margin. UpdateVisuals runs again on a geometry change, a new window, a screen
 * change or a new exclusion mode. It feeds DesktopSafeArea, which flips to a bottom-left origin,
 * into SafeAreaInsets, which flips back and converts to panel coordinates.
 */
#include "SafeAreaPanel.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

namespace pneumora {

SafeAreaPanel::SafeAreaPanel(QQuickItem* parent)
    : PanelBase(parent) {
    connect(this, &UIElement::geometryChanged, this, &SafeAreaPanel::UpdateVisuals);
    // A window moved to another screen meets another safe area.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* surface) {
        if (surface != nullptr) {
            // Unique, because a panel that returns to an earlier window would otherwise be
            // connected to it twice.
            connect(surface, &QWindow::screenChanged, this, &SafeAreaPanel::UpdateVisuals,
                    Qt::UniqueConnection);
        }
        UpdateVisuals();
    });
}

void SafeAreaPanel::setUnsafeAreaExclusion(UsafeAreaExclusion exclusion) {
    if (m_UnsafeAreaExclusion == exclusion) {
        return;
    }
    m_UnsafeAreaExclusion = exclusion;
    UpdateVisuals();
    update();
    Q_EMIT unsafeAreaExclusionChanged();
}

void SafeAreaPanel::UpdateVisuals() {
    QQuickWindow* surface = window();
    // A panel can be resized before it is in a window; windowChanged brings the update later.
    if (surface == nullptr || surface->screen() == nullptr || surface->contentItem() == nullptr) {
        return;
    }
    const QScreen& screen = *surface->screen();
    const QRect geometry = screen.geometry();
    QQuickItem& root = *surface->contentItem();
    // Screen points are the screen's own, from its top left; the window's content is the panel surface.
    const QMarginsF insets = SafeAreaInsets(
        DesktopSafeArea(geometry, screen.availableGeometry()), geometry.size(),
        [&](QPointF point) { return root.mapFromGlobal(point + QPointF(geometry.topLeft())); });
    QMarginsF* applied = m_UnsafeAreaExclusion == UsafeAreaExclusion::Padding  ? &m_padding
                         : m_UnsafeAreaExclusion == UsafeAreaExclusion::Margin ? &m_margin
                                                                               : nullptr;
    if (applied == nullptr || *applied == insets) {
        return;
    }
    *applied = insets;
    Q_EMIT insetsChanged();
}

QRectF DesktopSafeArea(const QRect& screenGeometry, const QRect& availableGeometry) {
    const QRect available = availableGeometry.intersected(screenGeometry);
    // For a 1920x1080 screen at 0,0 with 1920x1010 available from y 30, top is 30 and the result's
    // y is 1080 - (30 + 1010) = 40, the strip left at the bottom.
    const double top = available.y() - screenGeometry.y();
    return {static_cast<double>(available.x() - screenGeometry.x()),
            screenGeometry.height() - (top + available.height()), static_cast<double>(available.width()),
            static_cast<double>(available.height())};
}

QMarginsF SafeAreaInsets(const QRectF& safeArea, const QSizeF& screenSize,
                         const std::function<QPointF(QPointF)>& screenToPanel) {
    // With that area and a window filling the screen, the corner's y is 1080 - (40 + 1010) = 30,
    // giving insets of 30 at the top and 40 at the bottom. A window starting at y 100 gets 30 -
    // 100 = -70 for the top, which is raised to 0.
    const QPointF leftTop =
        screenToPanel({safeArea.x(), screenSize.height() - (safeArea.y() + safeArea.height())});
    const QPointF rightBottom =
        screenToPanel({screenSize.width() - (safeArea.x() + safeArea.width()), safeArea.y()});
    return {std::max(0.0, leftTop.x()), std::max(0.0, leftTop.y()), std::max(0.0, rightBottom.x()),
            std::max(0.0, rightBottom.y())};
}

} // namespace pneumora
