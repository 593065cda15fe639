/*
 * Builds one of two flat meshes into the same geometry: a plain quad centred on the node, or a 4 x
 * 4 grid with fixed borders. The constructor and the size setters build the quad; only a call to
 * UpdateMesh() builds the grid. Each build replaces the other, so setting the width or height
 * after UpdateMesh() brings the quad back.
 */
#include "NineSliceRenderer.h"

#include <QByteArray>
#include <QVector2D>
#include <QVector3D>
#include <array>

namespace pneumora {

namespace {

// Copied to the vertex buffer byte for byte, so the order and size of the fields must match the
// attribute offsets in upload(): 12 bytes of position, 12 of normal, 8 of texture coordinate.
struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
};

void upload(QQuick3DGeometry& geometry, const std::vector<Vertex>& vertices,
            const std::vector<quint32>& indices) {
    QByteArray vertexData(reinterpret_cast<const char*>(vertices.data()),
                          static_cast<qsizetype>(vertices.size() * sizeof(Vertex)));
    QByteArray indexData(reinterpret_cast<const char*>(indices.data()),
                         static_cast<qsizetype>(indices.size() * sizeof(quint32)));
    // Drops the previous mesh's attributes before they are declared anew.
    geometry.clear();
    geometry.setStride(sizeof(Vertex));
    geometry.setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    geometry.addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0,
                          QQuick3DGeometry::Attribute::F32Type);
    geometry.addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, 12,
                          QQuick3DGeometry::Attribute::F32Type);
    geometry.addAttribute(QQuick3DGeometry::Attribute::TexCoord0Semantic, 24,
                          QQuick3DGeometry::Attribute::F32Type);
    geometry.addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0,
                          QQuick3DGeometry::Attribute::U32Type);
    geometry.setVertexData(vertexData);
    geometry.setIndexData(indexData);
    QVector3D low(1e9F, 1e9F, 1e9F);
    QVector3D high = -low;
    for (const Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex.position[axis]);
            high[axis] = std::max(high[axis], vertex.position[axis]);
        }
    }
    geometry.setBounds(low, high);
    geometry.update();
}

} // namespace

NineSliceRenderer::NineSliceRenderer(QQuick3DObject* parent)
    : QQuick3DGeometry(parent) {
    rebuildQuad();
}

// Rebuilds and signals on every write, even when the value is the same.
void NineSliceRenderer::setWidth(float width) {
    m_Width = width;
    rebuildQuad();
    Q_EMIT changed();
}

void NineSliceRenderer::setHeight(float height) {
    m_Height = height;
    rebuildQuad();
    Q_EMIT changed();
}

void NineSliceRenderer::rebuildQuad() {
    const QVector3D normal(0, 0, 1);
    const float x = m_Width / 2;
    const float y = m_Height / 2;
    upload(*this,
           {{{-x, -y, 0}, normal, {0, 0}},
            {{-x, y, 0}, normal, {0, 1}},
            {{x, -y, 0}, normal, {1, 0}},
            {{x, y, 0}, normal, {1, 1}}},
           {0, 1, 2, 3, 2, 1});
}

// The grid spans 0 to 1 in x and 0 to -1 in y, to be stretched by the object's scale. Dividing the
// border by that scale cancels the stretch: a border of 0.1 at scaleX 2 gives columns 0, 0.05,
// 0.95 and 1, which appear at 0, 0.1, 1.9 and 2. A zero scale leaves the present mesh as it is.
void NineSliceRenderer::UpdateMesh(float scaleX, float scaleY) {
    if (scaleX == 0 || scaleY == 0) {
        return;
    }
    const std::array<float, 4> columns{0, m_Border.x() / scaleX, 1 - m_Border.y() / scaleX, 1};
    const std::array<float, 4> rows{0, -m_Border.z() / scaleY, m_Border.w() / scaleY - 1, -1};
    const std::array<float, 4> us{0, m_NineSlices.x(), 1 - m_NineSlices.y(), 1};
    const std::array<float, 4> vs{1, 1 - m_NineSlices.w(), m_NineSlices.z(), 0};
    std::vector<Vertex> vertices;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({{columns[column], rows[row], 0}, {0, 0, 1}, {us[column], vs[row]}});
        }
    }
    std::vector<quint32> indices;
    for (quint32 row = 0; row < 3; ++row) {
        for (quint32 column = 0; column < 3; ++column) {
            // Vertices lie row by row, so a + 4 is the one below a. The 9 cells give 18 triangles.
            const quint32 a = row * 4 + column;
            indices.insert(indices.end(), {a, a + 1, a + 4, a + 4, a + 1, a + 5});
        }
    }
    upload(*this, vertices, indices);
}

} // namespace pneumora
