/*
 * Turns a connection quality into exactly one style class out of a fixed set. A change stores the
 * quality, switches the matching class on and the others off, then asks for a repaint and emits
 * the signal.
 */
#include "PneumoraConnectionIndicator.h"

namespace pneumora {

namespace {

using Quality = PneumoraConnectionIndicator::ConnectionQuality;

// Must list every enumerator: a quality left out would keep its class switched on after the next
// change.
constexpr Quality qualities[] = {Quality::None,   Quality::VeryLow, Quality::Low,
                                 Quality::Medium, Quality::High,    Quality::VeryHigh};

} // namespace

QString PneumoraConnectionIndicator::QualityClass(ConnectionQuality quality) {
    switch (quality) {
    case Quality::None:
        return QStringLiteral("pneumora-connection-quality-none");
    case Quality::VeryLow:
        return QStringLiteral("pneumora-connection-quality-very-low");
    case Quality::Low:
        return QStringLiteral("pneumora-connection-quality-low");
    case Quality::Medium:
        return QStringLiteral("pneumora-connection-quality-medium");
    case Quality::High:
        return QStringLiteral("pneumora-connection-quality-high");
    case Quality::VeryHigh:
        return QStringLiteral("pneumora-connection-quality-very-high");
    }
    return {};
}

PneumoraConnectionIndicator::PneumoraConnectionIndicator(QQuickItem* parent)
    : UIElement(parent) {
    addClass(ussClassName);
}

void PneumoraConnectionIndicator::setConnectionQuality(ConnectionQuality quality) {
    if (m_ConnectionQuality == quality) {
        return;
    }
    m_ConnectionQuality = quality;
    const QString chosen = QualityClass(quality);
    // A number outside the enum has no class name; it is stored and signalled, but the classes
    // stay as they were. For a change from Low to High, the loop switches low off and high on.
    if (!chosen.isEmpty()) {
        for (const Quality each : qualities) {
            enableClass(QualityClass(each), each == quality);
        }
    }
    update();
    Q_EMIT connectionQualityChanged();
}

} // namespace pneumora
