#pragma once

#include <QColor>
#include <QQuickItem>
#include <QSGGeometry>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The four rounded corners of a tile, and nothing else: in each corner the quarter disc of `radius` that
// the tile's straight parts leave open, as a fan with a soft edge about a device pixel wide. A rounded
// Rectangle, or a disc in each corner, is built from many thin triangles that a software renderer shades
// block by block, most of them under the tile's straight parts; these are a few small wedges, and all the
// corners of the screen's tiles draw together in one call.
class TileCorners : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit TileCorners(QQuickItem* parent = nullptr);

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
    // One corner's quarter: where its arc's centre is, where it starts, and its radii inside and outside
    // the soft edge.
    struct CornerFan {
        QPointF centre;
        double startDegrees = 0.0;
        double inner = 0.0;
        double outer = 0.0;
        int steps = 2;
    };
    void appendCorner(const CornerFan& fan, QSGGeometry::ColoredPoint2D*& vertices, quint16*& indices,
                      quint16 first) const;

    QColor color_ = Qt::white;
    qreal radius_ = 0.0;
};

} // namespace pneumora
