#include "RoundedMark.h"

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

// About three device pixels of arc a wedge, as on the tiles' corners.
constexpr double DevicePixelsPerWedge = 3.0;

// The outline's directions and the corner centres they leave from, clockwise from the top left corner,
// with y down: per corner, the arc's points at the given radius around the corner's centre.
struct Outline {
    std::vector<QPointF> centres;
    std::vector<QPointF> directions;
};

Outline outline(double width, double height, double radius, int steps) {
    struct Corner {
        double x;
        double y;
        double startDegrees;
    };
    const std::array<Corner, 4> corners{{
        {radius, radius, 180.0},
        {width - radius, radius, 270.0},
        {width - radius, height - radius, 0.0},
        {radius, height - radius, 90.0},
    }};
    Outline result;
    for (const Corner& corner : corners) {
        for (int i = 0; i <= steps; ++i) {
            const double angle = (corner.startDegrees + 90.0 * i / steps) * std::numbers::pi / 180.0;
            result.centres.emplace_back(corner.x, corner.y);
            result.directions.emplace_back(std::cos(angle), std::sin(angle));
        }
    }
    return result;
}

// The middle, then per outline point one of the full colour half a device pixel inside the outline and
// a clear one half a pixel outside; a wedge of the fan and two triangles of the soft edge join each point
// to the next, the last to the first.
void fillMark(QSGGeometry& geometry, const Outline& around, const QPointF& middle, double corner,
              double halfFeather, const QColor& color) {
    const auto points = static_cast<int>(around.centres.size());
    geometry.allocate(1 + 2 * points, 9 * points);
    QSGGeometry::ColoredPoint2D* vertices = geometry.vertexDataAsColoredPoint2D();
    quint16* indices = geometry.indexDataAsUShort();
    *vertices++ = softVertex(middle, color, 1.0);
    for (int i = 0; i < points; ++i) {
        const QPointF& centre = around.centres[static_cast<std::size_t>(i)];
        const QPointF& along = around.directions[static_cast<std::size_t>(i)];
        *vertices++ = softVertex(centre + along * std::max(0.0, corner - halfFeather), color, 1.0);
        *vertices++ = softVertex(centre + along * (corner + halfFeather), color, 0.0);
    }
    for (int i = 0; i < points; ++i) {
        const auto in = static_cast<quint16>(1 + 2 * i);
        const auto out = static_cast<quint16>(in + 1);
        const auto nextIn = static_cast<quint16>(1 + 2 * ((i + 1) % points));
        const auto nextOut = static_cast<quint16>(nextIn + 1);
        for (const quint16 index : {quint16{0}, in, nextIn, in, out, nextOut, in, nextOut, nextIn}) {
            *indices++ = index;
        }
    }
}

} // namespace

RoundedMark::RoundedMark(QQuickItem* parent)
    : SoftShape(parent) {}

QSGNode* RoundedMark::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (width() <= 0.0 || height() <= 0.0 || color().alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode != nullptr ? static_cast<QSGGeometryNode*>(oldNode)
                                    : newSoftMeshNode(QSGGeometry::DrawTriangles);
    const double scale = devicePixelsPerUnit(*this);
    const double halfFeather = 0.5 / scale;
    // Corners rounder than the soft edge itself would leave a sharp one; at half a device pixel they are
    // still square to the eye.
    const double corner = std::clamp(std::max(radius(), halfFeather), 0.0, std::min(width(), height()) / 2.0);
    const double quarterLength = (corner + halfFeather) * scale * std::numbers::pi / 2.0;
    const int steps = std::clamp(static_cast<int>(std::ceil(quarterLength / DevicePixelsPerWedge)), 1, 16);
    fillMark(*node->geometry(), outline(width(), height(), corner, steps),
             QPointF(width() / 2.0, height() / 2.0), corner, halfFeather, color());
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace pneumora
