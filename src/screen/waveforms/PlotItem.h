#pragma once

#include "StrokeMesh.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A Qt Quick item that draws one StrokeMesh: the shared drawing of curves, loops and maneuver graphs.
// Subclasses fill the mesh in `buildMesh`, in their own pixels with y up and the origin at the bottom
// left; the item turns that into Qt's y-down coordinates in one transform and paints the whole mesh in
// one draw call. Nothing is rebuilt or redrawn until `markDirty` is called (new samples, a new size).
//
// `rebuild` is public so that the geometry can be built and measured without a window.
class PlotItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A plot is one of the drawings built on it")

public:
    explicit PlotItem(QQuickItem* parent = nullptr);

    void rebuild();
    const StrokeMesh& mesh() const { return mesh_; }
    // Device pixels per item pixel, from the scale of the items above and the window.
    float devicePixelsPerUnit() const;

protected:
    virtual void buildMesh(StrokeMesh& mesh) = 0;
    void markDirty();

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    StrokeMesh mesh_;
    bool dirty_ = true;
};

// A plain line through points, for drawings assembled in a scene: `points` are x, y pairs in the
// item's pixels with y up.
class PolylineView : public PlotItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)

public:
    explicit PolylineView(QQuickItem* parent = nullptr);

    QList<qreal> points() const { return points_; }
    void setPoints(const QList<qreal>& points);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal lineWidth() const { return lineWidth_; }
    void setLineWidth(qreal width);

Q_SIGNALS:
    void pointsChanged();
    void colorChanged();
    void lineWidthChanged();

protected:
    void buildMesh(StrokeMesh& mesh) override;

private:
    QList<qreal> points_;
    QColor color_ = Qt::white;
    qreal lineWidth_ = 2.0;
};

MeshColor meshColor(const QColor& color);

} // namespace pneumora
