/*
 * Fits a view into its parent at a wanted ratio and fills the rest with a black item. Size changes
 * of the parent lead to SetCamera, which measures the parent, lets Viewport turn the ratio into
 * fractions, and scales those back to the parent's size. The background exists only while bars are
 * needed, and SetCamera creates, resizes and drops it.
 */
#include "mdlAspectUtility.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

namespace pneumora {

namespace {

// Cuts rather than rounds, so near-equal ratios count as the same: 1366 x 768 (1.7786) and
// 1.777778 both become 1.77 and get no bars.
double truncatedToHundredths(double value) {
    return std::trunc(value * 100.0) / 100.0;
}

} // namespace

// Empty windows and ratios of zero or less give the full viewport, which also keeps the divisions
// below from a zero divisor.
QRectF mdlAspectUtility::Viewport(double width, double height, double wanted, bool landscapeOnly) {
    if (width <= 0 || height <= 0 || wanted <= 0) {
        return {0, 0, 1, 1};
    }
    const double current = width < height && landscapeOnly ? height / width : width / height;
    if (truncatedToHundredths(current) == truncatedToHundredths(wanted)) {
        return {0, 0, 1, 1};
    }
    // Too wide, so bars go left and right: 2000 x 1000 with 1.6 wanted has current 2.0, share 0.8
    // and x 0.1, which leaves 200 at each side.
    if (current > wanted) {
        const double share = wanted / current;
        return {(1.0 - share) / 2.0, 0, share, 1};
    }
    const double share = current / wanted;
    return {0, (1.0 - share) / 2.0, 1, share};
}

double mdlAspectUtility::WantedAspectRatio(double current) const {
    switch (aspectRatio) {
    case AspectRatio::None:
        return current;
    case AspectRatio::Free:
        return freeAspectRatio;
    case AspectRatio::_4_3:
        return 1.333333;
    case AspectRatio::_16_10:
        return 1.6;
    case AspectRatio::_16_9:
        break;
    }
    return 1.777778;
}

void mdlAspectUtility::onEnabled() {
    QQuickItem* view = item();
    if (view == nullptr || view->parentItem() == nullptr) {
        qWarning().noquote() << "No camera available";
        return;
    }
    // The parent follows the window; its new size is what the view is fitted into.
    m_Width = connect(view->parentItem(), &QQuickItem::widthChanged, this, &mdlAspectUtility::SetCamera);
    m_Height = connect(view->parentItem(), &QQuickItem::heightChanged, this, &mdlAspectUtility::SetCamera);
    // The signals report later changes only, so the present size has to be applied here.
    SetCamera();
}

void mdlAspectUtility::onDisabled() {
    disconnect(m_Width);
    disconnect(m_Height);
}

void mdlAspectUtility::SetCamera() {
    QQuickItem* view = item();
    QQuickItem* parent = view != nullptr ? view->parentItem() : nullptr;
    if (parent == nullptr) {
        return;
    }
    const double width = parent->width();
    const double height = parent->height();
    const double current = width < height && landscapeModeOnly ? height / width : width / height;
    m_Viewport = Viewport(width, height, WantedAspectRatio(current), landscapeModeOnly);
    view->setX(parent->width() * m_Viewport.x());
    view->setY(parent->height() * m_Viewport.y());
    view->setWidth(parent->width() * m_Viewport.width());
    view->setHeight(parent->height() * m_Viewport.height());
    const bool bars = m_Viewport != QRectF(0, 0, 1, 1);
    if (!bars && m_Background != nullptr) {
        m_Background->deleteLater();
        m_Background = nullptr;
    } else if (bars && m_Background == nullptr) {
        QQmlComponent black(qmlEngine(view));
        black.setData(
            "import QtQuick\nRectangle { objectName: \"BackgroundCam\"; color: \"black\"; z: -1000 }",
            QUrl());
        m_Background = qobject_cast<QQuickItem*>(black.create(qmlContext(view)));
        if (m_Background != nullptr) {
            // Without this the QML engine could collect the item, as no script holds it.
            QQmlEngine::setObjectOwnership(m_Background, QQmlEngine::CppOwnership);
            m_Background->setParent(parent);
            m_Background->setParentItem(parent);
        }
    }
    if (m_Background != nullptr) {
        m_Background->setSize(parent->size());
    }
    Q_EMIT viewportChanged();
}

} // namespace pneumora
