#include "PlotItem.h"

#include "DevicePixels.h"

#include <QQuickWindow>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGTransformNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pneumora {

static_assert(sizeof(MeshVertex) == sizeof(QSGGeometry::ColoredPoint2D),
              "a mesh vertex is copied as the scene graph's coloured point");

MeshColor meshColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue()), static_cast<std::uint8_t>(rgb.alpha())};
}

PlotItem::PlotItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

float PlotItem::devicePixelsPerUnit() const {
    return static_cast<float>(pneumora::devicePixelsPerUnit(*this));
}

void PlotItem::rebuild() {
    mesh_.clear();
    // About one device pixel of fade on each side of a line, whatever the screen's scale.
    const float unitsPerPixel = 1.0F / devicePixelsPerUnit();
    mesh_.setFeather(unitsPerPixel);
    // Under half a device pixel, well inside the line's soft edge: the left-out points are out of sight,
    // and fewer, longer segments leave a software renderer fewer small triangles to shade.
    mesh_.setSimplifyTolerance(0.4F * unitsPerPixel);
    buildMesh(mesh_);
    dirty_ = false;
}

void PlotItem::markDirty() {
    dirty_ = true;
    update();
}

void PlotItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        markDirty();
    }
}

void PlotItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        markDirty();
    }
}

namespace {

// The mesh's geometry, with 16-bit indices wherever they reach every vertex: the renderer merges only
// geometry of those into a batch, and merged and unmerged drawing each need pipelines of their own.
QSGGeometry* newMeshGeometry(QSGGeometry::Type indexType) {
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, indexType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    return geometry;
}

QSGGeometry::Type indexTypeFor(std::size_t vertices) {
    return vertices <= std::numeric_limits<quint16>::max() ? QSGGeometry::UnsignedShortType
                                                           : QSGGeometry::UnsignedIntType;
}

void copyIndices(const std::vector<std::uint32_t>& indices, QSGGeometry& geometry) {
    if (geometry.indexType() == QSGGeometry::UnsignedIntType) {
        std::memcpy(geometry.indexData(), indices.data(), indices.size() * sizeof(std::uint32_t));
        return;
    }
    std::transform(indices.begin(), indices.end(), geometry.indexDataAsUShort(),
                   [](std::uint32_t index) { return static_cast<quint16>(index); });
}

} // namespace

QSGNode* PlotItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (dirty_) {
        rebuild();
    }
    const auto& vertices = mesh_.vertices();
    const auto& indices = mesh_.indices();
    const QSGGeometry::Type indexType = indexTypeFor(vertices.size());
    auto* flip = static_cast<QSGTransformNode*>(oldNode);
    QSGGeometryNode* node = nullptr;
    if (flip == nullptr) {
        flip = new QSGTransformNode;
        node = new QSGGeometryNode;
        node->setGeometry(newMeshGeometry(indexType));
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
        flip->appendChildNode(node);
    } else {
        node = static_cast<QSGGeometryNode*>(flip->firstChild());
        if (node->geometry()->indexType() != indexType) {
            node->setGeometry(newMeshGeometry(indexType));
        }
    }
    // The drawing has y up from the bottom edge; Qt has y down from the top.
    QMatrix4x4 matrix;
    matrix.translate(0.0F, static_cast<float>(height()));
    matrix.scale(1.0F, -1.0F);
    flip->setMatrix(matrix);

    QSGGeometry* geometry = node->geometry();
    geometry->allocate(static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
    if (!vertices.empty()) {
        std::memcpy(geometry->vertexData(), vertices.data(), vertices.size() * sizeof(MeshVertex));
    }
    copyIndices(indices, *geometry);
    node->markDirty(QSGNode::DirtyGeometry);
    return flip;
}

PolylineView::PolylineView(QQuickItem* parent)
    : PlotItem(parent) {}

void PolylineView::setPoints(const QList<qreal>& points) {
    if (points_ == points) {
        return;
    }
    points_ = points;
    markDirty();
    Q_EMIT pointsChanged();
}

void PolylineView::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    markDirty();
    Q_EMIT colorChanged();
}

void PolylineView::setLineWidth(qreal width) {
    if (lineWidth_ == width) {
        return;
    }
    lineWidth_ = width;
    markDirty();
    Q_EMIT lineWidthChanged();
}

void PolylineView::buildMesh(StrokeMesh& mesh) {
    mesh.beginLine(static_cast<float>(lineWidth_), meshColor(color_));
    for (qsizetype i = 0; i + 1 < points_.size(); i += 2) {
        mesh.addPoint(static_cast<float>(points_[i]), static_cast<float>(points_[i + 1]));
    }
    mesh.endLine();
}

} // namespace pneumora
