#include "TileCorners.h"

#include "DevicePixels.h"

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pneumora {

namespace {

// About three device pixels of arc a wedge: its chord strays from the circle by a tenth of a pixel.
constexpr double DevicePixelsPerWedge = 3.0;

// The corners, each by its arc's centre in units of (width - radius, height - radius) from the near
// corner, and the angle its quarter starts at, clockwise from three o'clock with y down.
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

QSGGeometry::ColoredPoint2D vertex(double x, double y, const QColor& color, double alpha) {
    // Premultiplied, as the vertex colour material blends.
    const double a = color.alphaF() * alpha;
    const auto channel = [a](double value) {
        return static_cast<unsigned char>(std::lround(value * a * 255.0));
    };
    QSGGeometry::ColoredPoint2D point{};
    point.set(static_cast<float>(x), static_cast<float>(y), channel(color.redF()), channel(color.greenF()),
              channel(color.blueF()), static_cast<unsigned char>(std::lround(a * 255.0)));
    return point;
}

} // namespace

TileCorners::TileCorners(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void TileCorners::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void TileCorners::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius)) {
        return;
    }
    radius_ = radius;
    update();
    Q_EMIT radiusChanged();
}

void TileCorners::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void TileCorners::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

// Per corner: the arc's centre, then per step an inner point of the full colour and an outer one that is
// clear; a wedge of the fan and two triangles of the soft edge join each step to the next.
QSGNode* TileCorners::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const double radius = std::min({radius_, width() / 2.0, height() / 2.0});
    if (radius <= 0.0 || color_.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (node == nullptr) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const double scale = devicePixelsPerUnit(*this);
    const double halfFeather = 0.5 / scale;
    const double quarterLength = radius * scale * std::numbers::pi / 2.0;
    const int steps = std::clamp(static_cast<int>(std::ceil(quarterLength / DevicePixelsPerWedge)), 2, 32);
    const int perCorner = 1 + 2 * (steps + 1);

    QSGGeometry* geometry = node->geometry();
    geometry->allocate(4 * perCorner, 4 * steps * 9);
    QSGGeometry::ColoredPoint2D* vertices = geometry->vertexDataAsColoredPoint2D();
    quint16* indices = geometry->indexDataAsUShort();
    const double inner = std::max(0.0, radius - halfFeather);
    const double outer = radius + halfFeather;
    for (std::size_t c = 0; c < Corners.size(); ++c) {
        const Corner& corner = Corners[c];
        const double cx = corner.right ? width() - radius : radius;
        const double cy = corner.bottom ? height() - radius : radius;
        const auto first = static_cast<quint16>(c * perCorner);
        *vertices++ = vertex(cx, cy, color_, 1.0);
        for (int i = 0; i <= steps; ++i) {
            const double angle = (corner.startDegrees + 90.0 * i / steps) * std::numbers::pi / 180.0;
            const double dx = std::cos(angle);
            const double dy = std::sin(angle);
            *vertices++ = vertex(cx + dx * inner, cy + dy * inner, color_, 1.0);
            *vertices++ = vertex(cx + dx * outer, cy + dy * outer, color_, 0.0);
        }
        for (int i = 0; i < steps; ++i) {
            const auto in = static_cast<quint16>(first + 1 + 2 * i);
            const auto out = static_cast<quint16>(in + 1);
            const auto nextIn = static_cast<quint16>(in + 2);
            const auto nextOut = static_cast<quint16>(in + 3);
            for (const quint16 index : {first, in, nextIn, in, out, nextOut, in, nextOut, nextIn}) {
                *indices++ = index;
            }
        }
    }
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace pneumora
