/*
 * Builds a small 3D device from QML and checks how its parts are replaced by merged meshes.
 * Activating the merger groups visible parts of equal material, hides them and offers one mesh for
 * each group; deactivating it reverses that. The parts keep their own geometry while hidden, so
 * the test can compare the merged vertex and index data with the sources.
 */
#include "MergedParts.h"

#include "RoundedBoxGeometry.h"

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

// A device's shape: two parts of alike (but separate) materials, one of another colour, one textured, one
// kept apart, and a hidden one.
constexpr const char* DeviceSource = R"(
import QtQuick
import QtQuick3D
import Test.Merge
Node {
    id: device
    x: 3
    eulerRotation.y: 30
    property alias merge: merge
    MergedParts { id: merge; root: device; keep: [kept] }
    Model {
        objectName: "A"; x: 0.5
        geometry: RoundedBoxGeometry { segments: 2 }
        materials: [PrincipledMaterial { baseColor: "red"; roughness: 0.4 }]
    }
    Node {
        y: 2; eulerRotation.x: 90; scale: Qt.vector3d(1, -1, 1)
        Model {
            objectName: "B"; z: 0.25
            geometry: RoundedBoxGeometry { size: Qt.vector3d(0.2, 0.3, 0.4) }
            materials: [PrincipledMaterial { baseColor: "red"; roughness: 0.4 }]
        }
    }
    Model {
        objectName: "C"
        geometry: RoundedBoxGeometry {}
        materials: [PrincipledMaterial { baseColor: "blue" }]
    }
    Model {
        objectName: "Textured"
        geometry: RoundedBoxGeometry {}
        materials: [PrincipledMaterial { baseColorMap: Texture {} }]
    }
    Model {
        id: kept; objectName: "Kept"
        geometry: RoundedBoxGeometry {}
        materials: [PrincipledMaterial { baseColor: "red"; roughness: 0.4 }]
    }
    Model {
        objectName: "Hidden"; visible: false
        geometry: RoundedBoxGeometry {}
        materials: [PrincipledMaterial { baseColor: "red"; roughness: 0.4 }]
    }
}
)";

// A vertex is eight floats with the position in the first three, so vertex 2 starts at float 16.
// The index is not checked against the size of the data.
QVector3D vertexAt(const QQuick3DGeometry& geometry, int index) {
    const auto* data = reinterpret_cast<const float*>(geometry.vertexData().constData()) + index * 8;
    return {data[0], data[1], data[2]};
}

TEST(MergedPartsTest, MergesAlikeStillPartsIntoTheRootsSpaceAndGivesThemBack) {
    // Both types must be registered before the source is loaded, since it imports Test.Merge.
    qmlRegisterType<MergedParts>("Test.Merge", 1, 0, "MergedParts");
    qmlRegisterType<RoundedBoxGeometry>("Test.Merge", 1, 0, "RoundedBoxGeometry");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(DeviceSource, QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* merge = root->property("merge").value<MergedParts*>();
    // The search is recursive, which is how B is found below its unnamed node. An unknown name
    // gives null, and the helpers below dereference the result, so they may be asked only for
    // names in the source.
    const auto part = [&](const char* name) { return root->findChild<QObject*>(QString::fromLatin1(name)); };
    const auto visible = [&](const char* name) { return part(name)->property("visible").toBool(); };

    merge->setActive(true);
    EXPECT_TRUE(merge->meshes().isEmpty()) << "merged once the parts' own bindings have run";
    // Merging is deferred to the event loop, so the loop has to run once before the meshes exist.
    QTest::qWait(0);
    ASSERT_EQ(merge->meshes().size(), 2) << "one mesh for the two red parts, one for the blue";
    // C has no partner of its colour but still gets a mesh of its own, so it is hidden like the
    // red parts.
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_FALSE(visible(name)) << name;
    }
    for (const char* name : {"Textured", "Kept"}) {
        EXPECT_TRUE(visible(name)) << name;
    }

    const auto geometryOf = [&](const char* name) {
        return qobject_cast<QQuick3DGeometry*>(part(name)->property("geometry").value<QObject*>());
    };
    // The order of the meshes is left open, so the red one is recognised by its size in bytes,
    // which is A's and B's data together.
    const qsizetype redSize = geometryOf("A")->vertexData().size() + geometryOf("B")->vertexData().size();
    QQuick3DGeometry* red = nullptr;
    for (QObject* mesh : merge->meshes()) {
        auto* geometry = qobject_cast<MergedMesh*>(mesh);
        red = geometry->vertexData().size() == redSize ? geometry : red;
    }
    ASSERT_NE(red, nullptr) << "the red mesh holds A's and B's vertices, not the hidden part's";
    EXPECT_EQ(red->indexData().size(),
              geometryOf("A")->indexData().size() + geometryOf("B")->indexData().size());
    // Inverting the root's own transform takes out its shift of 3 and its turn of 30 degrees,
    // leaving B's placement relative to the root, including the mirroring node above it.
    const QMatrix4x4 toRoot = root->property("sceneTransform").value<QMatrix4x4>().inverted();
    const QMatrix4x4 b = toRoot * part("B")->property("sceneTransform").value<QMatrix4x4>();
    // Bytes divided by the 32 bytes of a vertex give A's vertex count. That is B's first index
    // only because A, which comes first in the scene, is also merged first.
    const int firstOfB = geometryOf("A")->vertexData().size() / (8 * 4);
    const QVector3D expected = b.map(vertexAt(*geometryOf("B"), 0));
    EXPECT_LT((vertexAt(*red, firstOfB) - expected).length(), 1e-5F)
        << "B's vertices carried into the root's space";

    merge->setActive(false);
    EXPECT_TRUE(merge->meshes().isEmpty());
    for (const char* name : {"A", "B", "C", "Textured", "Kept"}) {
        EXPECT_TRUE(visible(name)) << name << " shown again at once for the close view";
    }
    // This part was invisible before merging, so giving the parts back must not switch it on.
    EXPECT_FALSE(visible("Hidden"));
}

} // namespace
} // namespace pneumora
