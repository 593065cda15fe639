/*
 * Checks named navigation events, views that fade and drawers that slide, first on a bare channel
 * and then inside a QML scene. A channel becomes the current one when it is constructed, which is
 * why the fixture creates it before loading the scene. Sending a name calls its listeners within
 * the call; in the scene, events and buttons then show or hide the views they list. A view
 * announces a change through the channel's viewChanged, while harness.run() moves its animation
 * forward.
 */
#include "ButtonWidget.h"
#include "NavigationChannel.h"
#include "NavigationDrawer.h"
#include "NavigationView.h"
#include "QmlHarness.h"
#include "SceneObject.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::ButtonWidget;
using platform::NavigationChannel;
using platform::NavigationDrawer;
using platform::NavigationView;
using platform::SceneObject;
using platform::test::QmlHarness;

namespace {

TEST(NavigationChannel, DeliversSynchronouslyInOrderAndReentrantly) {
    NavigationChannel channel{nullptr};
    ASSERT_EQ(NavigationChannel::current(), &channel);
    QStringList calls;
    channel.listenAll([&](const QString& name) { calls << "all:" + name; });
    channel.listen("Outer", [&] {
        calls << "outer";
        channel.send("Inner");
        calls << "outer after inner";
    });
    channel.listen("Inner", [&] { calls << "inner"; });
    channel.listen("", [&] { calls << "empty"; });
    NavigationChannel::ListenerId removed = 0;
    // This listener runs before the one it removes, in the middle of the same send, so the removed
    // one must be skipped. The id is captured by reference because it is known only after the next
    // line has run.
    channel.listen("Outer", [&] { channel.stopListening(removed); });
    removed = channel.listen("Outer", [&] { calls << "removed during the send"; });

    channel.send("Outer");
    // Listeners for all names hear an event before those for its own name, and "Inner" is
    // delivered completely before "Outer" goes on.
    EXPECT_EQ(calls, QStringList({"all:Outer", "outer", "all:Inner", "inner", "outer after inner"}));

    calls.clear();
    channel.send("");
    EXPECT_EQ(calls, QStringList({"all:", "empty"})) << "the empty name is a name";

    channel.listen("Fails", [] { throw std::runtime_error("listener failed"); });
    EXPECT_NO_THROW(channel.send("Fails")) << "a failing listener is logged, not thrown into Qt";
}

// hotView and drawer are taken by position from the root's children, so the "Hot" and "Menu" items
// must stay first and second. They name the items that carry the view and the drawer, not the
// components themselves.
constexpr char viewScene[] = R"(
Item {
    width: 800; height: 600
    Item {
        objectName: "Hot"
        width: 400; height: 300
        NavigationView { objectName: "HotView"; name: "HotButtonView"; durationMilliseconds: 200 }
        NavigationEvent { objectName: "Listener"; name: "Ping" }
    }
    Item {
        objectName: "Menu"
        width: 300; height: 600
        NavigationDrawer { objectName: "Drawer"; edge: Qt.LeftEdge; durationMilliseconds: 100 }
    }
    NavigationEvent { name: "ShowHot"; show: [hotView] }
    NavigationEvent { name: "HideAll"; hide: [hotView, drawer]; instant: true }
    UIButton {
        objectName: "Modes"
        y: 400
        property int sceneClicks: 0
        onClicked: sceneClicks++
        NavigationButton { objectName: "ModesNavigation"; event: "SelectModeEnterProxy"; show: [hotView] }
    }
    property var hotView: children[0]
    property var drawer: children[1]
}
)";

// The member order matters: the channel is constructed before the harness and destroyed after it,
// so it exists for as long as the scene does.
struct ViewFixture {
    NavigationChannel channel{nullptr};
    QmlHarness harness;
    NavigationView* view = nullptr;
    QList<bool> messages;
    QList<double> visibilities;

    ViewFixture() {
        harness.loadScene(viewScene);
        view = harness.find<NavigationView>("HotView");
        // Subscribed after the scene has loaded, so the list holds later changes alone. The filter
        // drops messages about other views on the same channel, such as the drawer's.
        channel.viewChanged.subscribe([this](NavigationView* changed, bool shown) {
            if (changed == view) {
                messages << shown;
            }
        });
        view->onVisibility.subscribe([this](double visibility) { visibilities << visibility; });
    }
    QObject* object() const { return view->sceneObject(); }
};

TEST(NavigationView, HidesAndShowsWithOneMessagePerRealChange) {
    ViewFixture fixture;
    ASSERT_NE(fixture.view, nullptr);
    EXPECT_TRUE(fixture.view->isShown()) << "views are authored shown";

    fixture.view->hide(true);
    // Hiding a hidden view changes nothing and must not send a second message.
    fixture.view->hide(true);
    EXPECT_FALSE(SceneObject::isActiveInHierarchy(fixture.object())) << "hidden is inactive";
    EXPECT_EQ(fixture.view->visibility(), 0.0);
    EXPECT_EQ(fixture.messages, QList<bool>({false}));

    bool enabledWhenAnnounced = false;
    fixture.channel.viewChanged.subscribe([&](NavigationView*, bool shown) {
        auto* listener = fixture.harness.find<platform::Component>("Listener");
        // The listener component sits on the same object as the view, so whether it runs shows if
        // that object was active at the moment of the message.
        enabledWhenAnnounced = shown && listener->isRunning();
    });
    fixture.view->show();
    EXPECT_TRUE(SceneObject::isActiveInHierarchy(fixture.object())) << "shown is active at once";
    EXPECT_TRUE(enabledWhenAnnounced) << "the components run before the view is announced";
    // 20 frames of 16 ms make 320 ms, longer than the 200 ms fade. If each show() restarted the
    // animation, it would never reach 1.
    for (int frame = 0; frame < 20; ++frame) {
        fixture.view->show(); // a caller that shows its view every frame
        fixture.harness.run(16);
    }
    EXPECT_EQ(fixture.messages, QList<bool>({false, true}));
    EXPECT_EQ(fixture.view->visibility(), 1.0);
    ASSERT_GE(fixture.visibilities.size(), 3);
    // The first entry is the 0 of the instant hide; the next is already a step of the fade,
    // strictly between 0 and 1.
    EXPECT_EQ(fixture.visibilities.first(), 0.0);
    EXPECT_GT(fixture.visibilities.at(1), 0.0);
    EXPECT_LT(fixture.visibilities.at(1), 1.0);
    EXPECT_EQ(fixture.visibilities.last(), 1.0) << "the animation lands exactly on 1";

    fixture.view->hide();
    EXPECT_TRUE(SceneObject::isActiveInHierarchy(fixture.object())) << "active while it fades out";
    // 300 ms outlast the 200 ms fade, after which the object must be inactive.
    fixture.harness.run(300);
    EXPECT_EQ(fixture.view->visibility(), 0.0);
    EXPECT_FALSE(SceneObject::isActiveInHierarchy(fixture.object()));
    EXPECT_EQ(fixture.messages, QList<bool>({false, true, false}));
}

TEST(NavigationView, ScenesBindNamesToViewsAndButtonsNavigateWhileEnabled) {
    ViewFixture fixture;
    QStringList sent;
    fixture.channel.listenAll([&](const QString& name) { sent << name; });
    // The scene marks this event as instant, so the view and the drawer can be checked without
    // running a frame.
    fixture.channel.send("HideAll");
    EXPECT_FALSE(fixture.view->isShown());
    auto* drawer = fixture.harness.find<NavigationDrawer>("Drawer");
    EXPECT_EQ(drawer->offset(), QPointF(-300, 0)) << "a closed drawer sits off its edge";
    // The offset follows the width while the drawer is closed: with a fixed -300, 50 of the new
    // 350 pixels would stick out.
    qobject_cast<QQuickItem*>(drawer->sceneObject())->setWidth(350);
    EXPECT_EQ(drawer->offset(), QPointF(-350, 0)) << "also when its object grows";

    auto* button = fixture.harness.find<ButtonWidget>("Modes");
    // The click needs window coordinates, so the button's centre is mapped out of its own
    // coordinate system.
    const QPoint centre = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
    QTest::mouseClick(&fixture.harness.window(), Qt::LeftButton, {}, centre);
    // No event in the scene listens for this name; the view appears because the navigation button
    // lists it under show.
    EXPECT_EQ(sent, QStringList({"HideAll", "SelectModeEnterProxy"}));
    EXPECT_TRUE(fixture.view->isShown());
    EXPECT_EQ(button->property("sceneClicks").toInt(), 1);

    // Hidden by a direct call and not through the channel, so the list of sent names stays at two.
    fixture.view->hide(true);
    fixture.harness.find<platform::Component>("ModesNavigation")->setEnabled(false);
    QTest::mouseClick(&fixture.harness.window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(sent.size(), 2) << "a disabled navigation sends nothing";
    EXPECT_FALSE(fixture.view->isShown());
    EXPECT_EQ(button->property("sceneClicks").toInt(), 2) << "but the button still clicks";

    fixture.channel.send("ShowHot");
    EXPECT_TRUE(fixture.view->isShown());

    drawer->show();
    // 200 ms cover the drawer's 100 ms slide, so it has come to rest at its edge.
    fixture.harness.run(200);
    EXPECT_EQ(drawer->offset(), QPointF(0, 0));
}

} // namespace
