#include "TileCorners.h"

#include "DevicePixels.h"
#include "SoftMesh.h"

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace pneumora {

namespace {

// About three device pixels of arc a wedge: its chord strays from the circle by a tenth of a pixel.
constexpr double DevicePixelsPerWedge = 3.0;

// The corners, each by the sides it lies on and the angle its quarter starts at, clockwise from three
// o'clock with y down.
struct Corner {
    bool right;
    bool bottom;
    double startDegrees;
};
constexpr std::array<Corner, 4> Corners{{
    {false, false, 180.0},
    {true, false, 270.0},
    {true, true, 0.0},
    {false, true, 90.0},
}};

} // namespace

TileCorners::TileCorners(QQuickItem* parent)
    : SoftShape(parent) {}

// One corner's fan: the arc's centre, then per step an inner point of the full colour and an outer one
// that is clear; a wedge of the fan and two triangles of the soft edge join each step to the next.
void TileCorners::appendCorner(const CornerFan& fan, QSGGeometry::ColoredPoint2D*& vertices,
                               quint16*& indices, quint16 first) const {
    *vertices++ = softVertex(fan.centre, color(), 1.0);
    for (int i = 0; i <= fan.steps; ++i) {
        const double angle = (fan.startDegrees + 90.0 * i / fan.steps) * std::numbers::pi / 180.0;
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF inner = fan.centre + along * fan.inner;
        const QPointF outer = fan.centre + along * fan.outer;
        *vertices++ = softVertex(inner, color(), 1.0);
        *vertices++ = softVertex(outer, color(), 0.0);
    }
    for (int i = 0; i < fan.steps; ++i) {
        const auto in = static_cast<quint16>(first + 1 + 2 * i);
        const auto out = static_cast<quint16>(in + 1);
        const auto nextIn = static_cast<quint16>(in + 2);
        const auto nextOut = static_cast<quint16>(in + 3);
        for (const quint16 index : {first, in, nextIn, in, out, nextOut, in, nextOut, nextIn}) {
            *indices++ = index;
        }
    }
}

QSGNode* TileCorners::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const double corner = std::max(0.0, std::min({radius(), width() / 2.0, height() / 2.0}));
    if (color().alpha() == 0 || (corner <= 0.0 && !filled_)) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode != nullptr ? static_cast<QSGGeometryNode*>(oldNode)
                                    : newSoftMeshNode(QSGGeometry::DrawTriangles);
    updateCorners(*node, corner);
    updateCross(*node, corner);
    return node;
}

void TileCorners::updateCorners(QSGGeometryNode& node, double radius) const {
    QSGGeometry* geometry = node.geometry();
    if (radius <= 0.0) {
        geometry->allocate(0, 0);
        node.markDirty(QSGNode::DirtyGeometry);
        return;
    }
    const double scale = devicePixelsPerUnit(*this);
    const double halfFeather = 0.5 / scale;
    const double quarterLength = radius * scale * std::numbers::pi / 2.0;
    CornerFan fan;
    fan.steps = std::clamp(static_cast<int>(std::ceil(quarterLength / DevicePixelsPerWedge)), 2, 32);
    fan.inner = std::max(0.0, radius - halfFeather);
    fan.outer = radius + halfFeather;
    const int perCorner = 1 + 2 * (fan.steps + 1);

    geometry->allocate(4 * perCorner, 4 * fan.steps * 9);
    QSGGeometry::ColoredPoint2D* vertices = geometry->vertexDataAsColoredPoint2D();
    quint16* indices = geometry->indexDataAsUShort();
    for (std::size_t c = 0; c < Corners.size(); ++c) {
        const Corner& corner = Corners[c];
        fan.centre = {corner.right ? width() - radius : radius, corner.bottom ? height() - radius : radius};
        fan.startDegrees = corner.startDegrees;
        appendCorner(fan, vertices, indices, static_cast<quint16>(c * perCorner));
    }
    node.markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

namespace {

// The filled cross: one strip across the tile, column by column, the left one between the corners, the
// middle one at the full height, the right one between the corners; the triangles where it steps from
// one column's height to the next have no area.
std::vector<QPointF> crossStrip(double w, double h, double radius) {
    return {
        {0.0, radius}, {0.0, h - radius}, {radius, radius}, {radius, h - radius}, {radius, 0.0},
        {radius, h},   {w - radius, 0.0}, {w - radius, h},  {w - radius, radius}, {w - radius, h - radius},
        {w, radius},   {w, h - radius}};
}

// A frame's four bands between the corners, as one strip: each band a quad, joined to the next by two
// repeated points, which make triangles of no area.
std::vector<QPointF> frameStrip(double w, double h, double radius, double band) {
    const std::array<QRectF, 4> bands{{
        {radius, 0.0, w - 2.0 * radius, band},
        {w - band, radius, band, h - 2.0 * radius},
        {radius, h - band, w - 2.0 * radius, band},
        {0.0, radius, band, h - 2.0 * radius},
    }};
    std::vector<QPointF> strip;
    for (const QRectF& quad : bands) {
        if (!strip.empty()) {
            strip.push_back(strip.back());
            strip.push_back(quad.topLeft());
        }
        strip.insert(strip.end(), {quad.topLeft(), quad.bottomLeft(), quad.topRight(), quad.bottomRight()});
    }
    return strip;
}

} // namespace

// The cross, or the frame's bands, as the corners' only child. A strip, as the plain rectangles are, so
// that opaque tiles and rectangles share one pipeline.
void TileCorners::updateCross(QSGGeometryNode& cornersNode, double radius) const {
    auto* cross = static_cast<QSGGeometryNode*>(cornersNode.firstChild());
    if (!filled_) {
        delete cross;
        return;
    }
    if (cross == nullptr) {
        cross = newSoftMeshNode(QSGGeometry::DrawTriangleStrip);
        cornersNode.appendChildNode(cross);
    }
    const std::vector<QPointF> strip = frameWidth_ > 0.0 ? frameStrip(width(), height(), radius, frameWidth_)
                                                         : crossStrip(width(), height(), radius);
    QSGGeometry* geometry = cross->geometry();
    geometry->allocate(static_cast<int>(strip.size()), 0);
    QSGGeometry::ColoredPoint2D* vertices = geometry->vertexDataAsColoredPoint2D();
    for (const QPointF& point : strip) {
        *vertices++ = softVertex(point, color(), 1.0);
    }
    cross->material()->setFlag(QSGMaterial::Blending, seeThrough_ || color().alpha() < 255);
    cross->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

} // namespace pneumora
