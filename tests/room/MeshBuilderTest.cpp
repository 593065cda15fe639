/*
 * Checks generated solids by their geometry rather than by stored vertex lists: each vertex is
 * measured against the surface it should lie on, and the winding of the triangles is compared with
 * the normals. The box, tube and cylinder tests share the winding check. Input that cannot form a
 * tube or a cylinder is expected to give an empty mesh.
 */
#include "MeshBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pneumora::room {
namespace {

// Every triangle faces the way its vertices' normals do, so no face of a solid is drawn inside out.
void expectFacesOutward(const MeshBuilder& mesh) {
    // The index list is read in threes. A failed assertion here leaves only this helper, and the
    // calling test carries on.
    const auto& p = mesh.positions();
    const auto& n = mesh.normals();
    const auto& index = mesh.indices();
    for (std::size_t t = 0; t < index.size(); t += 3) {
        // The cross product points to the side from which the corners run counter-clockwise. Only
        // its sign against the summed normals matters, so neither is normalised; a triangle
        // without area gives 0 and fails as well.
        const QVector3D face =
            QVector3D::crossProduct(p[index[t + 1]] - p[index[t]], p[index[t + 2]] - p[index[t]]);
        const QVector3D normal = n[index[t]] + n[index[t + 1]] + n[index[t + 2]];
        ASSERT_GT(QVector3D::dotProduct(face, normal), 0.0F) << "triangle " << t / 3;
    }
}

TEST(MeshBuilderTest, ARoundedBoxKeepsItsSizeAndRoundsOnlyItsEdges) {
    const QVector3D size(0.44F, 0.4F, 0.2F);
    const float radius = 0.035F;
    const MeshBuilder mesh = roundedBox(size, radius, 6);
    ASSERT_GT(mesh.triangleCount(), 0U);
    expectFacesOutward(mesh);

    // Starts below any absolute value, so the first vertex replaces it on each axis.
    QVector3D high(-1, -1, -1);
    // Half the size less the radius: 0.185, 0.165 and 0.065.
    const QVector3D inner = size / 2.0F - QVector3D(radius, radius, radius);
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
        const QVector3D p = mesh.positions()[v];
        for (int axis = 0; axis < 3; ++axis) {
            high[axis] = std::max(high[axis], std::abs(p[axis]));
        }
        // Each vertex lies on the surface: at the radius from the box shrunk by the radius.
        QVector3D core;
        // Clamping finds the nearest point of the shrunk box. A vertex on the flat right side has
        // x = 0.22, which clamps to 0.185 and leaves exactly the radius of 0.035.
        for (int axis = 0; axis < 3; ++axis) {
            core[axis] = std::clamp(p[axis], -inner[axis], inner[axis]);
        }
        ASSERT_NEAR((p - core).length(), radius, 1e-5F);
        ASSERT_NEAR(mesh.normals()[v].length(), 1.0F, 1e-5F);
    }
    EXPECT_NEAR(high.x(), size.x() / 2, 1e-5F);
    EXPECT_NEAR(high.y(), size.y() / 2, 1e-5F);
    EXPECT_NEAR(high.z(), size.z() / 2, 1e-5F);
}

// Half the thin side is 0.01, so a radius of 0.05 would turn the shrunk box inside out at 0.01 -
// 0.05 = -0.04.
TEST(MeshBuilderTest, ARadiusBeyondTheThinnestSideIsClamped) {
    const MeshBuilder mesh = roundedBox({0.2F, 0.02F, 0.2F}, 0.05F, 3);
    for (const QVector3D& p : mesh.positions()) {
        ASSERT_LE(std::abs(p.y()), 0.01F + 1e-6F);
    }
    expectFacesOutward(mesh);
}

TEST(MeshBuilderTest, ATubeFollowsItsPathAtItsRadius) {
    const std::vector<QVector3D> path{{0, 0, 0}, {0, -0.3F, 0.2F}, {-0.5F, -0.4F, 0.1F}};
    const float radius = 0.011F;
    const int sides = 12;
    const int samples = 8;
    const MeshBuilder mesh = tube(path, radius, sides, samples);
    // Two path segments of 8 samples share their joint, and the final end adds one ring: 2 * 8 + 1
    // = 17. Each ring has 13 vertices for 12 sides, which makes 221.
    const std::size_t rings = (path.size() - 1) * samples + 1;
    ASSERT_EQ(mesh.vertexCount(), rings * (sides + 1));
    expectFacesOutward(mesh);
    // The first and last rings are centred on the path's ends.
    for (const auto& [ring, end] :
         {std::pair{std::size_t{0}, path.front()}, std::pair{rings - 1, path.back()}}) {
        for (int around = 0; around <= sides; ++around) {
            EXPECT_NEAR((mesh.positions()[ring * (sides + 1) + around] - end).length(), radius, 1e-5F);
        }
    }
}

TEST(MeshBuilderTest, ATubeNeedsTwoPoints) {
    // A single point has no direction to sweep a ring along, so the result is empty.
    EXPECT_EQ(tube({{0, 0, 0}}, 0.01F, 12, 8).vertexCount(), 0U);
}

TEST(MeshBuilderTest, ACylinderIsClosedAtItsRadiusAndLength) {
    for (const int sides : {3, 10, 32}) {
        const float radius = 0.04F;
        const float length = 0.028F;
        const MeshBuilder mesh = cylinder(radius, length, sides);
        // The side's quads and the two caps' fans.
        ASSERT_EQ(mesh.triangleCount(), static_cast<std::size_t>(4 * sides));
        expectFacesOutward(mesh);
        // The radius is an upper bound here because a cap may also have vertices nearer the axis;
        // the side is held to the exact radius below.
        for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
            const QVector3D p = mesh.positions()[v];
            const QVector3D n = mesh.normals()[v];
            ASSERT_LE(std::hypot(p.x(), p.z()), radius + 1e-6F);
            ASSERT_NEAR(std::abs(p.y()), length / 2, 1e-6F);
            // Side normals have y near 0 and cap normals near 1 or -1, so 0.5 separates them
            // clearly.
            if (std::abs(n.y()) < 0.5F) { // the side: its normal points out from the axis
                ASSERT_NEAR(std::hypot(p.x(), p.z()), radius, 1e-6F);
                ASSERT_NEAR(n.y(), 0.0F, 1e-6F);
            } else { // a cap: flat, facing away from the middle
                ASSERT_GT(n.y() * p.y(), 0.0F);
            }
        }
    }
    // Two sides enclose no volume.
    EXPECT_EQ(cylinder(0.01F, 0.1F, 2).vertexCount(), 0U);
}

} // namespace
} // namespace pneumora::room
