#include "AlarmLight.h"
#include "AppDriver.h"
#include "CameraEventType.h"
#include "DeviceScreen.h"
#include "EventManager.h"
#include "GlassInset.h"
#include "Injector.h"
#include "NodeAccess.h"
#include "PointerOverUi.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SimulatorSteps.h"
#include "mdlCameraManager.h"
#include "mdlSimulatorConnector.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The simulator opens in the intensive-care room with the device at the bed; asked to, the camera flies
// to the device's screen, which is then shown flat and sharp and takes taps, as it does on the device.

namespace {

using support::stepUntil;

using pneumora::mdlCameraManager;

// A control dropped on the ventilator screen's canvas that counts its taps, for taps on the screen
// wherever it is shown.
constexpr const char* TapProbeSource = R"(
import QtQuick
Rectangle {
    objectName: "TapProbe"
    property int taps: 0
    x: 700; y: 300; width: 240; height: 120
    color: "#2FB8C6"
    MouseArea { anchors.fill: parent; onClicked: parent.taps++ }
}
)";

class RoomJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil(
            driver,
            [&] {
                QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
                return loading != nullptr && !loading->isVisible() &&
                       scenes().find<mdlCameraManager>() != nullptr;
            },
            20.0));
        camera = scenes().find<mdlCameraManager>();
        ASSERT_NE(camera, nullptr);
    }

    platform::SceneManager& scenes() { return driver.application().scenes(); }

    // The screen's canvas, wherever it is shown: the device's screen holds it while it is lent.
    QQuickItem* canvas() {
        auto* screen = scenes().find<pneumora::DeviceScreen>();
        return screen != nullptr ? screen->canvas() : nullptr;
    }

    QQuickItem* addTapProbe() {
        QQmlComponent component(qmlEngine(canvas()));
        component.setData(TapProbeSource, QUrl());
        auto* probe = qobject_cast<QQuickItem*>(component.create(qmlContext(canvas())));
        probe->setParent(canvas());
        probe->setParentItem(canvas());
        return probe;
    }

    // Where a point of the canvas shows in the room view, through the screen's glass on the device.
    QPointF roomPointOf(QPointF canvasPoint) {
        QQuickItem* view = driver.item(QStringLiteral("RoomView"));
        QObject* glass = scenes().findByName(QStringLiteral("VentilatorScreenGlass"));
        // The glass is the built-in rectangle, 100 units square, the canvas's top at +y.
        const QVector3D local(static_cast<float>((canvasPoint.x() / canvas()->width() - 0.5) * 100.0),
                              static_cast<float>((0.5 - canvasPoint.y() / canvas()->height()) * 100.0), 0.0F);
        QVector3D onView;
        QMetaObject::invokeMethod(view, "mapFrom3DScene", Qt::DirectConnection,
                                  Q_RETURN_ARG(QVector3D, onView),
                                  Q_ARG(QVector3D, pneumora::room::mapToScene(glass, local)));
        return {onView.x(), onView.y()};
    }

    // A real mouse click at a window point, then a frame.
    void clickAt(QPointF point) {
        QTest::mouseClick(&driver.window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
        driver.stepFrames(1);
    }

    support::AppDriver driver;
    mdlCameraManager* camera = nullptr;
};

TEST_F(RoomJourney, FliesFromTheRoomToASharpScreenAndBackByATapOnTheDevice) {
    // The room: the device stands at its marker with the live screen on it, and nothing flat covers it.
    QObject* device = scenes().findByName(QStringLiteral("VentilatorModel"));
    QObject* marker = scenes().findByName(QStringLiteral("VentilatorPosition"));
    ASSERT_NE(device, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(device->property("position"), marker->property("position"));
    EXPECT_EQ(device->property("rotation"), marker->property("rotation"));
    EXPECT_EQ(camera->cullingMask(), 1);
    EXPECT_TRUE(driver.item(QStringLiteral("RoomView"))->isVisible());
    EXPECT_FALSE(driver.item(QStringLiteral("VentilatorScreen"))->isVisible());
    ASSERT_NE(canvas(), nullptr);
    EXPECT_NE(canvas()->parentItem(), driver.item(QStringLiteral("VentilatorScreen")));
    driver.stepFrames(3);
    driver.saveScreenshot(QStringLiteral("room"));
    // The live screen draws in a small view of its own that lies on the glass, not over the whole room.
    auto* inset = scenes().find<pneumora::GlassInset>();
    ASSERT_NE(inset, nullptr);
    EXPECT_TRUE(inset->isPlaced());
    const QRectF over = inset->item()->mapRectToScene(inset->item()->boundingRect());
    EXPECT_TRUE(over.contains(roomPointOf(QPointF(0, 0))));
    EXPECT_TRUE(over.contains(roomPointOf(QPointF(canvas()->width(), canvas()->height()))));
    EXPECT_LT(over.width() * over.height(), 1920.0 * 1080.0 / 20.0);

    QQuickItem* probe = addTapProbe();
    driver.stepFrames(2);

    // The flight: under way after half a second, at the screen after the second.
    // The patient panel's Start closes it and sends the camera to the device.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonStart")));
    driver.stepSeconds(0.45);
    EXPECT_TRUE(camera->isFlying());
    driver.saveScreenshot(QStringLiteral("flight"));
    // Asked again on the way, it flies on from where it is and still arrives.
    driver.application().runScope().get<pneumora::EventManager<pneumora::CameraEventType>>().Publish(
        pneumora::CameraEventType::ANIMATE_TO_VENTILATOR);
    driver.stepSeconds(0.85);
    EXPECT_TRUE(camera->isFlying());
    driver.saveScreenshot(QStringLiteral("device-close"));
    driver.stepSeconds(0.3);
    EXPECT_FALSE(camera->isFlying());
    EXPECT_EQ(camera->cullingMask(), 2);

    // There the screen is flat, as wide as the window beside the side menu allows, and takes taps directly.
    // The 3D view draws its last frames at a pixel, then leaves the window, so it neither draws nor keeps
    // its render buffers.
    const auto roomView = [&] {
        return support::findItem(driver.window().contentItem(), QStringLiteral("RoomView"));
    };
    if (QQuickItem* leaving = roomView()) {
        EXPECT_EQ(leaving->size(), QSizeF(1, 1));
    }
    EXPECT_TRUE(stepUntil(
        driver, [&] { return roomView() == nullptr; }, 1.0));
    QQuickItem* host = driver.item(QStringLiteral("VentilatorScreen"));
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(canvas()->parentItem(), host);
    const QRectF area = host->mapRectToScene(host->boundingRect());
    const QRectF flat = canvas()->mapRectToScene(canvas()->boundingRect());
    EXPECT_EQ(area.right(), 1920.0);
    EXPECT_GT(area.left(), 0.0) << "beside the side menu";
    EXPECT_NEAR(flat.width(), area.width(), 0.5);
    EXPECT_NEAR(flat.width() / flat.height(), 1920.0 / 1080.0, 0.001);
    EXPECT_NEAR(flat.center().y(), area.center().y(), 0.5);
    driver.saveScreenshot(QStringLiteral("screen"));
    ASSERT_TRUE(driver.tap(QStringLiteral("TapProbe")));
    EXPECT_EQ(probe->property("taps").toInt(), 1);

    // Back to the room by the side menu: the room is drawn at once and the screen is back on the device.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRoom")));
    EXPECT_EQ(camera->cullingMask(), 1);
    driver.stepSeconds(1.2);
    EXPECT_FALSE(camera->isFlying());
    EXPECT_TRUE(driver.item(QStringLiteral("RoomView"))->isVisible());
    EXPECT_EQ(driver.item(QStringLiteral("RoomView"))->size(), QSizeF(1920, 1080)) << "back at its full size";
    EXPECT_FALSE(driver.item(QStringLiteral("VentilatorScreen"))->isVisible());
    EXPECT_TRUE(inset->isPlaced());

    // In the room the small screen takes no taps: a tap on its glass (nothing flat covers the device with
    // the patient panel closed) reaches no control of the screen, and flies the camera back to it instead.
    // (The driver's own tap refuses here: the room's tap area lies over the view, and the lent canvas is
    // drawn only into the device's texture.)
    const QPointF onGlass = roomPointOf(probe->mapToItem(canvas(), QPointF(120, 60)));
    // The side menu slides away in its own time: tap once nothing flat lies over the glass, as a user would.
    EXPECT_TRUE(support::stepUntil(
        driver, [&] { return !platform::isPointerOverUi(driver.window().contentItem(), onGlass); }, 3.0));
    // A tap picks what the room last drew; under load the last drawn frame can lag the camera's way home,
    // so the room is drawn as it stands first.
    (void)driver.window().grabWindow();
    clickAt(onGlass);
    EXPECT_EQ(probe->property("taps").toInt(), 1);
    EXPECT_TRUE(camera->isFlying());
    driver.stepSeconds(1.2);
    EXPECT_EQ(camera->cullingMask(), 2);
    driver.saveScreenshot(QStringLiteral("back-from-the-device"));

    // A tap on the bed beside the device stays in the room; the side menu's Ventilator flies back too.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRoom")));
    driver.stepSeconds(1.2);
    ASSERT_FALSE(camera->isFlying());
    // A tap picks what the room last drew: the picture is taken first, so that it shows the camera home.
    driver.saveScreenshot(QStringLiteral("room-again"));
    clickAt(QPointF(1000, 760)); // the bed
    EXPECT_FALSE(camera->isFlying());
    EXPECT_EQ(camera->cullingMask(), 1);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonVentilator")));
    EXPECT_TRUE(camera->isFlying());
    driver.stepSeconds(1.2);
    EXPECT_EQ(camera->cullingMask(), 2);
    ASSERT_TRUE(driver.tap(QStringLiteral("TapProbe")));
    EXPECT_EQ(probe->property("taps").toInt(), 2);
}

TEST_F(RoomJourney, TheAlarmLampLightsWhileAnAlarmIsActive) {
    auto* lamp = scenes().find<pneumora::AlarmLight>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->isLit());
    ASSERT_TRUE(support::startVentilation(driver));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale4x")));
    driver.stepSeconds(32.0); // past the two minutes of alarm silence after the start
    EXPECT_FALSE(lamp->isLit());

    // An upper volume limit below the patient's breaths starts an alarm, and the lamp glows.
    pneumora::mdlSimulatorConnector::Instance()->setParameter(QStringLiteral("Vt_high"), 100.0);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return lamp->isLit(); }, 5.0));
    driver.stepSeconds(0.3);
    driver.saveScreenshot(QStringLiteral("alarm"));
}

} // namespace
