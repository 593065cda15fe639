#pragma once

#include "UIElement.h"

namespace pneumora {

// A connection quality, shown only by its style class ("pneumora-connection-quality-medium"...): the
// look (PneumoraConnectionIndicator.qml) draws the picture of each class.
class PneumoraConnectionIndicator : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraConnectionIndicatorElement)
    Q_PROPERTY(ConnectionQuality connectionQuality READ connectionQuality WRITE setConnectionQuality NOTIFY
                   connectionQualityChanged)

public:
    enum class ConnectionQuality { None = 0, VeryLow = 1, Low = 2, Medium = 3, High = 4, VeryHigh = 5 };
    Q_ENUM(ConnectionQuality)

    static inline const QString ussClassName = QStringLiteral("pneumora-connection-indicator");
    static QString QualityClass(ConnectionQuality quality);

    explicit PneumoraConnectionIndicator(QQuickItem* parent = nullptr);

    ConnectionQuality connectionQuality() const { return m_ConnectionQuality; }
    void setConnectionQuality(ConnectionQuality quality);

Q_SIGNALS:
    void connectionQualityChanged();

private:
    ConnectionQuality m_ConnectionQuality = ConnectionQuality::None;
};

} // namespace pneumora
