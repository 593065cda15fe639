/*
 * Collects vertices and triangles in plain arrays and packs them into the buffers of a
 * QQuick3DGeometry. The three generators (rounded box, tube, cylinder) work alike: they add
 * vertices grid by grid or ring by ring, work out indices from the order of adding, and pass each
 * triangle with a rough outward direction. addTriangle() settles the winding from that direction,
 * so the generators need not keep corner order consistent. The result is returned by value and
 * touches no scene until applyTo() is called on it.
 */
#include "MeshBuilder.h"

#include <QQuaternion>
#include <QQuick3DGeometry>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace pneumora::room {

// The three arrays run in parallel: one index names a position, a normal and a texture coordinate,
// so they must grow together. The returned index is what addTriangle() expects. Vertices are not
// merged, which lets two faces share a position yet keep different normals.
std::uint32_t MeshBuilder::addVertex(const QVector3D& position, const QVector3D& normal,
                                     const QVector2D& uv) {
    m_Positions.push_back(position);
    m_Normals.push_back(normal);
    m_Uvs.push_back(uv);
    return static_cast<std::uint32_t>(m_Positions.size() - 1);
}

// The indices must come from earlier addVertex() calls, since they are used unchecked. The cross
// product gives the side the corners face in the order given. With a (0,0,0), b (1,0,0), c (0,1,0)
// it points to +z; for an outward of -z the triangle is stored as a, c, b. Only the sign of the
// dot product counts, so outward need not be of unit length.
void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const QVector3D& outward) {
    const QVector3D face =
        QVector3D::crossProduct(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
    // Dropped triangles leave their vertices in place, so index arithmetic in the generators still
    // holds, but triangleCount() can be lower than the number of calls.
    if (face.lengthSquared() <= 0.0F) {
        return; // a sliver where rounded corners meet: nothing to draw
    }
    if (QVector3D::dotProduct(face, outward) < 0.0F) {
        std::swap(b, c);
    }
    m_Indices.insert(m_Indices.end(), {a, b, c});
}

void MeshBuilder::applyTo(QQuick3DGeometry& geometry) const {
    constexpr int floatsPerVertex = 8;
    // Each vertex takes 8 floats, 32 bytes, so 24 vertices need 768 bytes. The buffer can start
    // uninitialized because the loop below writes all of it.
    QByteArray vertices(static_cast<qsizetype>(m_Positions.size() * floatsPerVertex * sizeof(float)),
                        Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(vertices.data());
    // The bounds start inside out, so the first vertex replaces both ends on each axis. This holds
    // for coordinates within 1e9 of the origin.
    QVector3D low(1e9F, 1e9F, 1e9F);
    QVector3D high = -low;
    for (std::size_t index = 0; index < m_Positions.size(); ++index) {
        const QVector3D& p = m_Positions[index];
        const QVector3D& n = m_Normals[index];
        const QVector2D& uv = m_Uvs[index];
        const std::array<float, floatsPerVertex> vertex{p.x(), p.y(), p.z(),  n.x(),
                                                        n.y(), n.z(), uv.x(), uv.y()};
        std::copy(vertex.begin(), vertex.end(), out);
        out += floatsPerVertex;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    QByteArray indices(static_cast<qsizetype>(m_Indices.size() * sizeof(std::uint32_t)), Qt::Uninitialized);
    if (!m_Indices.empty()) { // an empty vector may hand out no storage at all
        std::memcpy(indices.data(), m_Indices.data(), static_cast<std::size_t>(indices.size()));
    }

    // Clearing first removes the attributes of an earlier build; without it, a second applyTo() on
    // the same geometry would add them again.
    geometry.clear();
    geometry.setStride(floatsPerVertex * sizeof(float));
    geometry.setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    // The offsets must follow the order of the packed floats above: position at byte 0, normal at
    // 12, texture coordinate at 24.
    geometry.addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0,
                          QQuick3DGeometry::Attribute::F32Type);
    geometry.addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, 3 * sizeof(float),
                          QQuick3DGeometry::Attribute::F32Type);
    geometry.addAttribute(QQuick3DGeometry::Attribute::TexCoord0Semantic, 6 * sizeof(float),
                          QQuick3DGeometry::Attribute::F32Type);
    geometry.addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0,
                          QQuick3DGeometry::Attribute::U32Type);
    geometry.setVertexData(vertices);
    geometry.setIndexData(indices);
    // With no vertices, low and high are still inside out and must not be handed over as bounds.
    if (!m_Positions.empty()) {
        geometry.setBounds(low, high);
    }
    geometry.update();
}

namespace {

// Grid positions along one side of a rounded box: the first rounded quarter, then its mirror.
std::vector<float> sideSteps(float half, float radius, int segments) {
    // Gives 2 * (segments + 1) values in rising order. With half 1, radius 0.2 and 2 segments they
    // are -1, -0.941, -0.8, 0.8, 0.941, 1; the wide gap in the middle is the flat part. With
    // radius 0 the first half collapses onto -half and the second onto half.
    std::vector<float> steps;
    for (int step = 0; step <= segments; ++step) {
        const float angle =
            static_cast<float>(step) / static_cast<float>(segments) * static_cast<float>(M_PI_2);
        steps.push_back(-(half - radius) - radius * std::cos(angle));
    }
    // Walks the first half backwards with the sign turned, so both ends of the side match exactly.
    // The step doubles as an index into the values already pushed.
    for (int step = segments; step >= 0; --step) {
        steps.push_back(-steps[static_cast<std::size_t>(step)]);
    }
    return steps;
}

} // namespace

// Builds six separate face grids. Each grid point starts on the sharp box, is clamped to the inner
// box that is smaller by the radius on every side, and is then pushed out from there by the
// radius. Points over the flat part keep their place, while those near an edge or corner land on
// the rounding.
MeshBuilder roundedBox(const QVector3D& size, float radius, int segments) {
    MeshBuilder mesh;
    const QVector3D half = size / 2.0F;
    const float r = std::clamp(radius, 0.0F, std::min({half.x(), half.y(), half.z()}));
    // A sharp box needs no subdivision, and at least one segment keeps sideSteps() from dividing
    // by zero. With radius 0 each face still has a 4 x 4 grid, but 8 of its 9 cells have no area
    // and are dropped, leaving 12 triangles for the box.
    const int quarter = std::max(1, r > 0.0F ? segments : 1);
    const QVector3D inner = half - QVector3D(r, r, r);
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes in cyclic order span the face: for axis 1 (y), u is z and v is x.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const std::vector<float> us = sideSteps(half[u], r, quarter);
        const std::vector<float> vs = sideSteps(half[v], r, quarter);
        for (const float sign : {-1.0F, 1.0F}) {
            QVector3D outward;
            outward[axis] = sign;
            // Each face numbers its vertices from here, as earlier faces have already added
            // theirs.
            const auto first = static_cast<std::uint32_t>(mesh.vertexCount());
            for (std::size_t j = 0; j < vs.size(); ++j) {
                for (std::size_t i = 0; i < us.size(); ++i) {
                    QVector3D onBox;
                    onBox[axis] = sign * half[axis];
                    onBox[u] = us[i];
                    onBox[v] = vs[j];
                    QVector3D core;
                    for (int k = 0; k < 3; ++k) {
                        core[k] = std::clamp(onBox[k], -inner[k], inner[k]);
                    }
                    // For a cube of side 2 with radius 0.2, the edge point (-1, 0, 1) has its core
                    // at (-0.8, 0, 0.8), so the normal is (-0.707, 0, 0.707) and the vertex lands
                    // at (-0.941, 0, 0.941). The neighbouring face computes the same point and
                    // normal, which closes the edge without a visible crease. With radius 0 the
                    // offset is zero and the face's own direction serves as the normal.
                    const QVector3D offset = onBox - core;
                    const QVector3D normal = offset.lengthSquared() > 0.0F ? offset.normalized() : outward;
                    // Taken from the grid point before rounding, so each face covers 0 to 1 in
                    // both directions.
                    const QVector2D uv((us[i] + half[u]) / size[u], (vs[j] + half[v]) / size[v]);
                    mesh.addVertex(core + normal * r, normal, uv);
                }
            }
            const auto row = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (std::uint32_t i = 0; i + 1 < row; ++i) {
                    const std::uint32_t a = first + j * row + i;
                    mesh.addTriangle(a, a + 1, a + row + 1, outward);
                    mesh.addTriangle(a, a + row + 1, a + row, outward);
                }
            }
        }
    }
    return mesh;
}

namespace {

// Catmull-Rom spline between p1 and p2: t = 0 gives p1 and t = 1 gives p2. p0 and p3 only shape
// the slopes at the ends, so neighbouring spans join smoothly.
QVector3D catmullRom(const QVector3D& p0, const QVector3D& p1, const QVector3D& p2, const QVector3D& p3,
                     float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5F * ((2.0F * p1) + (-p0 + p2) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t2 +
                   (-p0 + 3.0F * p1 - 3.0F * p2 + p3) * t3);
}

// Needs at least one point, which tube() ensures. The first and last spans have no outer neighbour
// and use their own end point twice.
std::vector<QVector3D> smoothPath(const std::vector<QVector3D>& path, int samplesPerSpan) {
    std::vector<QVector3D> points;
    const std::size_t count = path.size();
    for (std::size_t span = 0; span + 1 < count; ++span) {
        const QVector3D& p0 = path[span == 0 ? 0 : span - 1];
        const QVector3D& p3 = path[std::min(span + 2, count - 1)];
        // Each span stops short of its end, which the next span supplies as its t = 0; the last
        // point is added after the loop. Three path points with 4 samples per span give 9 points.
        for (int sample = 0; sample < samplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(samplesPerSpan);
            points.push_back(catmullRom(p0, path[span], path[span + 1], p3, t));
        }
    }
    points.push_back(path.back());
    return points;
}

} // namespace

// Rings of `sides` vertices along a smooth curve through the path's points; each ring's frame is carried
// along from the last (parallel transport), so the tube does not twist.
MeshBuilder tube(const std::vector<QVector3D>& path, float radius, int sides, int samplesPerSpan) {
    MeshBuilder mesh;
    if (path.size() < 2 || sides < 3) {
        return mesh;
    }
    const std::vector<QVector3D> points = smoothPath(path, std::max(1, samplesPerSpan));
    QVector3D tangent = (points[1] - points[0]).normalized();
    // Any direction across the tangent will do for the first ring. The y axis is the usual helper,
    // but a nearly vertical tangent would make that cross product vanish, so x takes over there.
    QVector3D side = QVector3D::crossProduct(tangent, std::abs(tangent.y()) < 0.9F ? QVector3D(0, 1, 0)
                                                                                   : QVector3D(1, 0, 0))
                         .normalized();
    // The last vertex of a ring repeats the first with u = 1 instead of 0, so the texture does not
    // run backwards across the closing strip.
    const auto ringSize = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t index = 0; index < points.size(); ++index) {
        // The direction at a ring is taken across both neighbours, and at the two ends from the
        // single one available.
        const QVector3D next = points[std::min(index + 1, points.size() - 1)];
        const QVector3D previous = points[index == 0 ? 0 : index - 1];
        const QVector3D direction = (next - previous).normalized();
        // Where the neighbours coincide there is no direction, and the ring keeps the previous
        // frame. The same goes for almost parallel tangents below, whose cross product is too
        // short to normalize reliably.
        if (direction.lengthSquared() > 0.0F) {
            const QVector3D axis = QVector3D::crossProduct(tangent, direction);
            if (axis.lengthSquared() > 1e-12F) {
                // Rounding can push the dot product just past 1, where acos gives NaN; the clamp
                // prevents that. fromAxisAndAngle() takes degrees.
                const float angle = qRadiansToDegrees(
                    std::acos(std::clamp(QVector3D::dotProduct(tangent, direction), -1.0F, 1.0F)));
                side = QQuaternion::fromAxisAndAngle(axis.normalized(), angle).rotatedVector(side);
            }
            tangent = direction;
        }
        const QVector3D up = QVector3D::crossProduct(side, tangent).normalized();
        for (int around = 0; around <= sides; ++around) {
            const float angle =
                static_cast<float>(around) / static_cast<float>(sides) * 2.0F * static_cast<float>(M_PI);
            const QVector3D normal = side * std::cos(angle) + up * std::sin(angle);
            mesh.addVertex(points[index] + normal * radius, normal,
                           {static_cast<float>(around) / static_cast<float>(sides),
                            static_cast<float>(index) / static_cast<float>(points.size() - 1)});
        }
        // The first ring has no ring before it to join.
        if (index == 0) {
            continue;
        }
        const auto ring = static_cast<std::uint32_t>(index);
        for (std::uint32_t around = 0; around < static_cast<std::uint32_t>(sides); ++around) {
            const std::uint32_t a = (ring - 1) * ringSize + around;
            const std::uint32_t b = ring * ringSize + around;
            // The normals at two opposite corners of the quad add up to a direction pointing away
            // from the tube's axis, enough to choose the winding.
            const QVector3D outward = mesh.normals()[a] + mesh.normals()[b + 1];
            mesh.addTriangle(a, b, b + 1, outward);
            mesh.addTriangle(a, b + 1, a + 1, outward);
        }
    }
    return mesh;
}

// A closed cylinder along y, centred on its node: a smooth side and two flat caps, each cap with its own
// vertices so that its edge stays sharp.
MeshBuilder cylinder(float radius, float length, int sides) {
    MeshBuilder mesh;
    if (sides < 3) {
        return mesh;
    }
    const float half = length / 2.0F;
    const auto around = [sides](int step) {
        const float angle =
            static_cast<float>(step) / static_cast<float>(sides) * 2.0F * static_cast<float>(M_PI);
        return QVector3D(std::cos(angle), 0.0F, std::sin(angle));
    };
    // As in tube(), the first vertex is repeated at the end for the texture's seam.
    const auto ring = static_cast<std::uint32_t>(sides + 1);
    for (int step = 0; step <= sides; ++step) {
        const QVector3D normal = around(step);
        const float u = static_cast<float>(step) / static_cast<float>(sides);
        // Bottom and top alternate, so step s has its bottom vertex at 2s and its top one at 2s +
        // 1. The quad of a step is therefore a, a + 1, a + 2 and a + 3.
        mesh.addVertex(normal * radius + QVector3D(0, -half, 0), normal, {u, 0.0F});
        mesh.addVertex(normal * radius + QVector3D(0, half, 0), normal, {u, 1.0F});
    }
    for (std::uint32_t step = 0; step + 1 < ring; ++step) {
        const std::uint32_t a = step * 2;
        const QVector3D outward = mesh.normals()[a] + mesh.normals()[a + 2];
        mesh.addTriangle(a, a + 1, a + 3, outward);
        mesh.addTriangle(a, a + 3, a + 2, outward);
    }
    for (const float sign : {-1.0F, 1.0F}) {
        const QVector3D normal(0.0F, sign, 0.0F);
        // The centre's index anchors the cap: its rim follows directly at centre + 1. With 16
        // sides the cylinder has 34 side and 36 cap vertices, and 64 triangles.
        const std::uint32_t centre = mesh.addVertex({0.0F, sign * half, 0.0F}, normal, {0.5F, 0.5F});
        for (int step = 0; step <= sides; ++step) {
            const QVector3D out = around(step);
            mesh.addVertex(out * radius + QVector3D(0, sign * half, 0), normal,
                           {0.5F + out.x() / 2.0F, 0.5F + out.z() / 2.0F});
        }
        for (std::uint32_t step = 0; step + 1 < ring; ++step) {
            // Both caps use the same corner order although they face opposite ways; addTriangle()
            // turns one of them round by the normal.
            mesh.addTriangle(centre, centre + 1 + step, centre + 2 + step, normal);
        }
    }
    return mesh;
}

} // namespace pneumora::room
