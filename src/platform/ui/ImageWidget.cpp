/*
 * Stores a picture's source, colour and fill, and signals a change only when the stored value
 * differs, so writing the same value again triggers no updates.
 */
#include "ImageWidget.h"

#include <algorithm>

namespace platform {

ImageWidget::ImageWidget(QQuickItem* parent)
    : QQuickItem(parent) {}

void ImageWidget::setSource(const QUrl& source) {
    if (m_source != source) {
        m_source = source;
        Q_EMIT sourceChanged();
    }
}

void ImageWidget::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
    }
}

void ImageWidget::setFill(double fill) {
    const double clamped = std::clamp(fill, 0.0, 1.0);
    // Compared after clamping: with fill at 1.0, setting 1.7 signals nothing.
    if (m_fill != clamped) {
        m_fill = clamped;
        Q_EMIT fillChanged();
    }
}

} // namespace platform
