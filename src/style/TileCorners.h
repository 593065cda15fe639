#pragma once

#include "SoftShape.h"

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The four rounded corners of a tile, and nothing else: in each corner the quarter disc of `radius` that
// the tile's straight parts leave open, as a fan with a soft edge about a device pixel wide. A rounded
// Rectangle, or a disc in each corner, is built from many thin triangles that a software renderer shades
// block by block, most of them under the tile's straight parts; these are a few small wedges, and all the
// corners of the screen's tiles draw together in one call.
//
// With `filled` it is the whole tile: the cross between the corners is one more mesh that does not
// overlap them, so each pixel is filled once, and it draws as opaque while the colour is, the corners
// alone blending. `seeThrough` blends the cross too, for a tile that is faded. With a `frameWidth` as
// well, the cross is only the four bands of that width between the corners: the frame of a tile.
class TileCorners : public SoftShape {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)
    Q_PROPERTY(bool seeThrough READ seeThrough WRITE setSeeThrough NOTIFY seeThroughChanged)
    Q_PROPERTY(qreal frameWidth READ frameWidth WRITE setFrameWidth NOTIFY frameWidthChanged)

public:
    explicit TileCorners(QQuickItem* parent = nullptr);

    bool filled() const { return filled_; }
    void setFilled(bool filled) { assign(filled_, filled, &TileCorners::filledChanged); }
    bool seeThrough() const { return seeThrough_; }
    void setSeeThrough(bool seeThrough) { assign(seeThrough_, seeThrough, &TileCorners::seeThroughChanged); }
    qreal frameWidth() const { return frameWidth_; }
    void setFrameWidth(qreal frameWidth) { assign(frameWidth_, frameWidth, &TileCorners::frameWidthChanged); }

Q_SIGNALS:
    void filledChanged();
    void seeThroughChanged();
    void frameWidthChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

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
    void updateCorners(QSGGeometryNode& node, double radius) const;
    void updateCross(QSGGeometryNode& cornersNode, double radius) const;

    bool filled_ = false;
    bool seeThrough_ = false;
    qreal frameWidth_ = 0.0;
};

} // namespace pneumora
