#pragma once

#include <QByteArray>
#include <QVector2D>
#include <QVector3D>
#include <cstdint>
#include <vector>

class QQuick3DGeometry;

namespace pneumora::room {

// Vertices (position, normal, texture coordinate) and triangles, handed to a QQuick3DGeometry in one go.
class MeshBuilder {
public:
    std::uint32_t addVertex(const QVector3D& position, const QVector3D& normal, const QVector2D& uv);
    // A triangle wound so that its front faces along `outward`.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const QVector3D& outward);

    std::size_t vertexCount() const { return m_Positions.size(); }
    std::size_t triangleCount() const { return m_Indices.size() / 3; }
    const std::vector<QVector3D>& positions() const { return m_Positions; }
    const std::vector<QVector3D>& normals() const { return m_Normals; }
    const std::vector<std::uint32_t>& indices() const { return m_Indices; }

    void applyTo(QQuick3DGeometry& geometry) const;

private:
    std::vector<QVector3D> m_Positions;
    std::vector<QVector3D> m_Normals;
    std::vector<QVector2D> m_Uvs;
    std::vector<std::uint32_t> m_Indices;
};

// The meshes themselves, kept apart from their QML types so that they can be checked without a scene.
MeshBuilder roundedBox(const QVector3D& size, float radius, int segments);
MeshBuilder tube(const std::vector<QVector3D>& path, float radius, int sides, int samplesPerSpan);
MeshBuilder cylinder(float radius, float length, int sides);

} // namespace pneumora::room
