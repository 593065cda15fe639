/*
 * Checks that the generic scene tree can walk from Qt Quick items into the nodes of a View3D and
 * back. Each test gets a fresh room from QML, and lookups start at its root item, so finding a
 * node proves that the path from the items into the 3D scene works. The last test takes the view
 * out of the item tree and expects the same walk to hold.
 */
#include "SceneNodes.h"

#include "SceneTree.h"
#include "ViewParking.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora::room {
namespace {

// A room's shape: items around a View3D whose scene has nested nodes.
constexpr const char* RoomSource = R"(
import QtQuick
import QtQuick3D
Item {
    objectName: "Room"
    Item { objectName: "Overlay" }
    View3D {
        objectName: "View"
        Node {
            objectName: "Device"
            Node { objectName: "Screen" }
        }
        PerspectiveCamera { objectName: "Camera" }
    }
}
)";

class SceneNodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before any lookup, as the tree has to know about 3D nodes first. It runs again for
        // each test in the same process, so repeated calls must be harmless.
        registerSceneNodes();
        QQmlComponent component(&engine);
        component.setData(RoomSource, QUrl());
        root.reset(component.create());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    }

    // Inactive objects are included, so a hidden node can still be found.
    QObject* named(const char* name) const {
        return platform::SceneTree::findByName(root.get(), QString::fromLatin1(name),
                                               platform::Inactive::Include);
    }

    // Declared before the root so that it is destroyed after it: the QML objects must not outlive
    // their engine.
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

TEST_F(SceneNodesTest, NodesAreSceneObjectsBelowTheirView) {
    QObject* view = named("View");
    QObject* device = named("Device");
    QObject* screen = named("Screen");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(device, nullptr) << "a search from the items reaches into the 3D scene";
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(platform::SceneTree::parentOf(screen), device);
    // The result is dropped on purpose; the call is made for the walk down, so that the parent is
    // asked for after it.
    platform::SceneTree::childrenOf(view); // as every walk from above does
    EXPECT_EQ(platform::SceneTree::parentOf(device), view) << "the view stands for its scene's root";
    EXPECT_EQ(platform::SceneTree::parentOf(view), root.get());

    const QList<QObject*> children = platform::SceneTree::childrenOf(view);
    EXPECT_TRUE(children.contains(device));
    EXPECT_TRUE(children.contains(named("Camera")));

    platform::SceneTree::setShown(device, false);
    EXPECT_FALSE(device->property("visible").toBool());
}

TEST_F(SceneNodesTest, ATemplateMadeUnderANodeOrAViewIsAdopted) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick3D\nNode { objectName: \"Placed\" }", QUrl());
    QObject* placed = component.create();
    ASSERT_NE(placed, nullptr);
    // The caller owns what create returns. A QObject parent passes that to the room, which then
    // deletes it with the rest.
    placed->setParent(root.get());
    platform::SceneTree::adopt(placed, named("Device"));
    EXPECT_EQ(platform::SceneTree::parentOf(placed), named("Device"));
    platform::SceneTree::adopt(placed, named("View"));
    EXPECT_EQ(platform::SceneTree::parentOf(placed), named("View"));
    // Moved from a node to the view itself, it must still be reachable from the room's root.
    EXPECT_EQ(named("Placed"), placed);
}

TEST_F(SceneNodesTest, AParkedViewLeavesTheItemsButNotTheScene) {
    auto* view = qobject_cast<QQuickItem*>(named("View"));
    ASSERT_NE(view, nullptr);
    // Being a local, the parking item is gone before the fixture deletes the room.
    ViewParking parking(qobject_cast<QQuickItem*>(root.get()));
    parking.setView(view);
    EXPECT_EQ(view->parentItem(), &parking);

    parking.setParked(true);
    EXPECT_EQ(view->parentItem(), nullptr) << "out of the window, the view frees its render buffers";
    EXPECT_NE(named("Screen"), nullptr) << "searches from the items still reach into the parked view's scene";
    // The item tree no longer links the two, yet the scene tree must answer the same in both
    // directions.
    EXPECT_EQ(platform::SceneTree::parentOf(view), &parking);
    EXPECT_EQ(platform::SceneTree::childrenOf(&parking), QList<QObject*>{view});

    parking.setParked(false);
    EXPECT_EQ(view->parentItem(), &parking);
    // Once back among the items, the view has no separate holder any more.
    EXPECT_EQ(ViewParking::holderOf(view), nullptr);
}

} // namespace
} // namespace pneumora::room
