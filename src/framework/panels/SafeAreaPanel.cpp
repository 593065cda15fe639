#include "SafeAreaPanel.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace pneumora {

SafeAreaPanel::SafeAreaPanel(QQuickItem* parent)
    : PanelBase(parent) {
    connect(this, &UIElement::geometryChanged, this, &SafeAreaPanel::UpdateVisuals);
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
    if (surface == nullptr || surface->screen() == nullptr) {
        return;
    }
    // Qt gives no safe area of its own here: the whole screen is safe, so the insets are the distances
    // between the window and the screen's safe area in screen points (y up, origin bottom left).
    const QScreen& screen = *surface->screen();
    const QRect safeArea = screen.geometry();
    const QSizeF screenSize = screen.size();
    const QPointF leftTop(safeArea.x(), screenSize.height() - (safeArea.y() + safeArea.height()));
    const QPointF rightBottom(screenSize.width() - (safeArea.x() + safeArea.width()), safeArea.y());
    const QMarginsF insets(leftTop.x(), leftTop.y(), rightBottom.x(), rightBottom.y());
    if (m_UnsafeAreaExclusion == UsafeAreaExclusion::Padding) {
        m_padding = insets;
    } else if (m_UnsafeAreaExclusion == UsafeAreaExclusion::Margin) {
        m_margin = insets;
    } else {
        return;
    }
    Q_EMIT insetsChanged();
}

} // namespace pneumora
