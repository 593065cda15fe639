#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <cmath>

namespace pneumora {

// The pieces of the style's coloured-vertex meshes, which fade their edges through the vertices'
// alpha rather than through a smoothing material.

// A vertex of the colour at the given share of its alpha, premultiplied, as the vertex colour material
// blends.
inline QSGGeometry::ColoredPoint2D softVertex(const QPointF& at, const QColor& color, double alpha) {
    const double a = color.alphaF() * alpha;
    const auto channel = [a](double value) {
        return static_cast<unsigned char>(std::lround(value * a * 255.0));
    };
    QSGGeometry::ColoredPoint2D point{};
    point.set(static_cast<float>(at.x()), static_cast<float>(at.y()), channel(color.redF()),
              channel(color.greenF()), channel(color.blueF()),
              static_cast<unsigned char>(std::lround(a * 255.0)));
    return point;
}

// A node of one coloured-vertex mesh with 16-bit indices, blended unless told otherwise.
inline QSGGeometryNode* newSoftMeshNode(QSGGeometry::DrawingMode mode) {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                     QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(mode);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

} // namespace pneumora
