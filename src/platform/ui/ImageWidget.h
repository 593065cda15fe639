#pragma once

#include <QColor>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace platform {

// The state of a picture of the widget screens; its look is UIImage.qml. `fill` (0..1) shows that
// share of the picture from the left, for progress bars; without a source the widget is a plain area
// of `color`.
class ImageWidget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double fill READ fill WRITE setFill NOTIFY fillChanged)

public:
    explicit ImageWidget(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double fill() const { return m_fill; }
    // Clamped to 0..1.
    void setFill(double fill);

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void fillChanged();

private:
    QUrl m_source;
    QColor m_color{Qt::transparent};
    double m_fill = 1.0;
};

} // namespace platform
