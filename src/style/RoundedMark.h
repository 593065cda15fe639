#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A small filled rectangle with rounded corners and a soft edge about a device pixel wide all round, as
// one coloured-vertex mesh: a fan from the middle to its outline and a thin band that fades out beyond
// it. It looks as an antialiased Rectangle does, but under a rotation that Rectangle's smoothing needs
// the full matrix and draws apart, with a program of its own, while this mesh merges with the others.
// For the turned ticks on the dials.
class RoundedMark : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedMark(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QColor color_ = Qt::white;
    qreal radius_ = 0.0;
};

} // namespace pneumora
