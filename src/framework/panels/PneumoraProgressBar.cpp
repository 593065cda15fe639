/*
 * Converts a value into the distance between the fill's right edge and that of the background.
 * Each input that matters (value, range, background, geometry) leads to SetProgress, which clamps,
 * measures and emits fillChanged only when the offset moves.
 */
#include "PneumoraProgressBar.h"

#include <QVariantList>
#include <cmath>

namespace pneumora {

PneumoraProgressBar::PneumoraProgressBar(QQuickItem* parent)
    : UIElement(parent) {
    connect(this, &UIElement::geometryChanged, this, [this] { SetProgress(m_Value); });
}

void PneumoraProgressBar::setValue(double value) {
    if (m_Value == value) {
        return;
    }
    const double previous = m_Value;
    m_Value = value;
    // Runs before the signal, so handlers of valueChanged already read the new offset.
    SetProgress(value);
    Q_EMIT valueChanged();
    if (isAttached()) {
        sendNotification(QStringLiteral("valueChanged"), QVariantList{previous, value});
    }
}

// Skips only the notification with the old and new value; the Qt signal still goes out for
// bindings.
void PneumoraProgressBar::SetValueWithoutNotify(double value) {
    m_Value = value;
    SetProgress(value);
    Q_EMIT valueChanged();
}

void PneumoraProgressBar::setLowValue(double value) {
    m_lowValue = value;
    SetProgress(m_Value);
    Q_EMIT rangeChanged();
}

void PneumoraProgressBar::setHighValue(double value) {
    m_highValue = value;
    SetProgress(m_Value);
    Q_EMIT rangeChanged();
}

void PneumoraProgressBar::setTitle(const QString& title) {
    if (m_title == title) {
        return;
    }
    m_title = title;
    Q_EMIT titleChanged();
}

void PneumoraProgressBar::setBackground(QQuickItem* background) {
    m_Background = background;
    if (background != nullptr) {
        connect(background, &QQuickItem::widthChanged, this, [this] { SetProgress(m_Value); });
    }
    SetProgress(m_Value);
    Q_EMIT partsChanged();
}

void PneumoraProgressBar::SetProgress(double progress) {
    const double clamped =
        progress < m_lowValue ? m_lowValue : (progress > m_highValue ? m_highValue : progress);
    const double offset = CalculateProgressWidth(clamped);
    // A negative offset is the sign that no fraction could be computed, so the last one is kept.
    if (offset >= 0 && offset != m_fillRightOffset) {
        m_fillRightOffset = offset;
        Q_EMIT fillChanged();
    }
}

double PneumoraProgressBar::CalculateProgressWidth(double progressValue) const {
    if (m_Background.isNull() || std::isnan(m_Background->width())) {
        return 0;
    }
    const double width = m_Background->width();
    // With width 200 and high value 100, a value of 25 leaves 200 - 50 = 150. A negative value
    // would exceed the width, hence the cap below: -50 gives 300, cut to 200.
    const double rest = width - width * progressValue / m_highValue;
    if (std::isnan(rest)) {
        // A high value of 0 gives no fraction: the fill stays as it was.
        return -1;
    }
    return rest < 0 ? 0 : std::min(width, rest);
}

} // namespace pneumora
