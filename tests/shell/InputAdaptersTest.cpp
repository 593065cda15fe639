/*
 * Hands Qt key, mouse and wheel events to the input and checks what four adapters publish from
 * them on the hardware bus and the input bus. A test passes in its events and then runs Frame, in
 * which the loop takes the input snapshot and the adapters publish. The recorders are cleared at
 * the start of each Frame, so their counts cover one frame, while clickCounts and swipes keep
 * growing until a test clears them. Waiting is expressed as a number of 20 ms frames.
 */
#include "../framework/services/PlatformRun.h"
#include "BusRecorder.h"
#include "EventBuses.h"
#include "GestureEventMessages.h"
#include "Input.h"
#include "MouseEventMessages.h"
#include "mdlGestureEventManager.h"
#include "mdlHardwareInputEventManager.h"
#include "mdlKeyboardEventManager.h"
#include "mdlMouseEventManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

using Hardware = HardwareInputEventType;
using InputEvent = InputEventType;

// A run whose frames take the input snapshot, with every adapter on one object and a record of what the
// two buses heard.
class InputAdaptersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The buses and the input are put into the scope before the adapters are added, so that
        // they are there for the adapters to find.
        InstallEventBuses(run.runScope);
        run.runScope.addInstance(input);
        run.loop.setInputSnapshot([this] { input.takeSnapshot(); });
        run.LoadScene("import QtQuick\nItem { objectName: \"Adapters\" }");
        QObject* object = run.scenes.findByName(QStringLiteral("Adapters"));
        run.scenes.addComponent<mdlHardwareInputEventManager>(object);
        run.scenes.addComponent<mdlKeyboardEventManager>(object);
        run.scenes.addComponent<mdlMouseEventManager>(object);
        run.scenes.addComponent<mdlGestureEventManager>(object);
        auto& inputBus = run.runScope.get<EventManager<InputEventType>>();
        hardware = std::make_unique<testing::BusRecorder<Hardware, 6>>(
            run.runScope.get<EventManager<HardwareInputEventType>>());
        events = std::make_unique<testing::BusRecorder<InputEvent, 14>>(inputBus);
        // The recorders keep only the event type, so the fixture subscribes itself to the two
        // events whose contents the tests compare.
        inputBus.Subscribe(InputEventType::MOUSE_CLICK, this, &InputAdaptersTest::OnClick);
        inputBus.Subscribe(InputEventType::SWIPE, this, &InputAdaptersTest::OnSwipe);
        run.Step();
    }

    void OnClick(MouseClickEventMessage& message) { clickCounts.push_back(message.ClickCount); }
    void OnSwipe(SwipeEventMessage& message) { swipes.push_back(message.SwipeDelta); }

    void Key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(type, key, modifiers);
        input.handleEvent(&event);
    }
    void Mouse(QEvent::Type type, QPointF at) {
        const bool press = type == QEvent::MouseButtonPress;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // A Qt mouse event carries the buttons held after it: a press includes its own button, a
        // release no longer does. A move changes nothing and passes on what is held, which makes
        // it a drag or a plain move.
        if (type != QEvent::MouseMove) {
            held = press ? Qt::LeftButton : Qt::NoButton;
        }
        QMouseEvent event(type, at, at, button, held, {});
        input.handleEvent(&event);
    }
    // One frame of 20 ms, with what the buses hear in it alone.
    void Frame() {
        hardware->Clear();
        events->Clear();
        run.Step();
    }

    // The order of these members matters, as they are destroyed from the last to the first. The
    // recorders unsubscribe while the buses in run still exist, and input outlives the run whose
    // scope and snapshot callback refer to it.
    platform::Input input;
    testing::PlatformRun run;
    std::unique_ptr<testing::BusRecorder<Hardware, 6>> hardware;
    std::unique_ptr<testing::BusRecorder<InputEvent, 14>> events;
    std::vector<int> clickCounts;
    std::vector<QVector2D> swipes;
    Qt::MouseButtons held = Qt::NoButton;
};

TEST_F(InputAdaptersTest, KnobKeysPublishWhileHeldAndTheOthersOncePerPress) {
    Key(QEvent::KeyPress, Qt::Key_A);
    Key(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier);
    Key(QEvent::KeyPress, Qt::Key_M);
    Frame();
    EXPECT_EQ(hardware->Count(Hardware::KNOB_MINUS), 2); // two held keys of one list
    EXPECT_EQ(hardware->Count(Hardware::TOGGLE_ALARM_SILENCE), 1);
    EXPECT_EQ(events->Count(InputEvent::KEYBOARD_MOVE_LEFT), 1); // A is also the showroom's left
    Frame();
    // No new key event came in between: the two held knob keys publish again, while M and the move
    // key had their one event in the frame before.
    EXPECT_EQ(hardware->Count(Hardware::KNOB_MINUS), 2);
    EXPECT_EQ(hardware->Count(Hardware::TOGGLE_ALARM_SILENCE), 0);
    EXPECT_EQ(events->Count(InputEvent::KEYBOARD_MOVE_LEFT), 0);
    Key(QEvent::KeyRelease, Qt::Key_A);
    Key(QEvent::KeyRelease, Qt::Key_Minus, Qt::KeypadModifier);
    Key(QEvent::KeyPress, Qt::Key_Escape);
    Key(QEvent::KeyPress, Qt::Key_S);
    Frame();
    // The whole list is compared, so the order counts, and a KNOB_MINUS left over from the two
    // released keys would fail here.
    EXPECT_EQ(hardware->Heard(), (std::vector{Hardware::REQUEST_STANDBY, Hardware::KNOB_CANCEL}));
    EXPECT_EQ(events->Heard(), (std::vector{InputEvent::KEYBOARD_MOVE_BACKWARD}));
}

TEST_F(InputAdaptersTest, OneNavigationKeyAFrameInItsOrder) {
    Key(QEvent::KeyPress, Qt::Key_A);
    Key(QEvent::KeyPress, Qt::Key_W);
    Frame();
    // A went down first, yet only the forward move of W is heard: the fixed order of the keys
    // decides, not the order of the presses.
    EXPECT_EQ(events->Heard(), (std::vector{InputEvent::KEYBOARD_MOVE_FORWARD}));
}

TEST_F(InputAdaptersTest, ClicksDoubleClicksAndDrags) {
    struct Case {
        const char* what;
        double secondsBetweenClicks;
        std::vector<int> counts;
    };
    for (const Case& each :
         {Case{"quick second click", 0.2, {1, 2}}, Case{"slow second click", 0.7, {1, 1}}}) {
        SCOPED_TRACE(each.what);
        clickCounts.clear();
        for (int click = 0; click < 2; ++click) {
            Mouse(QEvent::MouseButtonPress, {100, 100});
            Frame();
            Mouse(QEvent::MouseButtonRelease, {100, 100});
            Frame();
            // The wait adds about 10 frames for 0.2 s and about 35 for 0.7 s to the frames of the
            // click itself.
            for (double waited = 0; waited < each.secondsBetweenClicks; waited += 0.02) {
                Frame();
            }
        }
        // Each click is published with its place in the series: a quick pair gives 1 and then 2,
        // so the first click is not held back, and a slow pair starts again at 1.
        EXPECT_EQ(clickCounts, each.counts);
        // These 40 frames are 0.8 s, longer than the 0.7 s that separates two single clicks, so
        // the next case does not continue this series.
        for (int frame = 0; frame < 40; ++frame) {
            Frame();
        }
    }

    clickCounts.clear();
    Mouse(QEvent::MouseButtonPress, {100, 100});
    Frame();
    Mouse(QEvent::MouseMove, {109, 100}); // 9 pixels: still a click
    Frame();
    EXPECT_EQ(events->Count(InputEvent::MOUSE_BEGIN_DRAG), 0);
    Mouse(QEvent::MouseMove, {112, 100}); // 12 from the press point
    Frame();
    EXPECT_EQ(events->Count(InputEvent::MOUSE_BEGIN_DRAG), 1);
    // The frame that begins the drag also publishes its first MOUSE_DRAG.
    EXPECT_EQ(events->Count(InputEvent::MOUSE_DRAG), 1);
    Mouse(QEvent::MouseButtonRelease, {112, 100});
    Frame();
    // The end of the drag is heard one frame after the frame that sees the release.
    EXPECT_EQ(events->Count(InputEvent::MOUSE_END_DRAG), 0);
    Frame();
    EXPECT_EQ(events->Count(InputEvent::MOUSE_END_DRAG), 1);
    // A press that became a drag does not count as a click when it is let go.
    EXPECT_TRUE(clickCounts.empty());
}

TEST_F(InputAdaptersTest, ThePointerAtRestStopsOnceAndTheWheelScrollsATenthANotch) {
    Mouse(QEvent::MouseMove, {50, 50});
    Frame();
    int stops = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        // Frame clears the recorder, so the stops are added up over the 30 frames, 0.6 s, to show
        // that the event does not repeat.
        stops += events->Count(InputEvent::MOUSE_STOP);
    }
    EXPECT_EQ(stops, 1);

    float scrolled = 0.0F;
    auto& bus = run.runScope.get<EventManager<InputEventType>>();
    auto onScroll = [&scrolled](MouseScrollEventMessage& message) { scrolled = message.ScrollDelta; };
    // Subscribe takes an object and a member function, so the lambda is wrapped in a small type
    // that has one.
    struct Listener {
        std::function<void(MouseScrollEventMessage&)> call;
        void On(MouseScrollEventMessage& message) { call(message); }
    } listener{onScroll};
    bus.Subscribe(InputEventType::MOUSE_SCROLL, &listener, &Listener::On);
    // An angle delta of 120 is one notch of a common mouse wheel, which should arrive as 0.1.
    QWheelEvent wheel({50, 50}, {50, 50}, {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    input.handleEvent(&wheel);
    Frame();
    // The listener lives on the stack while the bus lives on with the run, so it has to be
    // unsubscribed before the test returns.
    bus.Unsubscribe(InputEventType::MOUSE_SCROLL, &listener, &Listener::On);
    EXPECT_FLOAT_EQ(scrolled, 0.1F);
}

TEST_F(InputAdaptersTest, AMouseFlickSwipesAndASlowOrStoppedMoveDoesNot) {
    // The pointer covers 200 pixels to the right and is let go within a few frames, hence one
    // swipe with a positive x.
    Mouse(QEvent::MouseButtonPress, {100, 100});
    Frame();
    Mouse(QEvent::MouseMove, {300, 100});
    Frame();
    Mouse(QEvent::MouseButtonRelease, {300, 100});
    Frame();
    ASSERT_EQ(swipes.size(), 1U);
    EXPECT_GT(swipes.front().x(), 0.0F);

    Mouse(QEvent::MouseButtonPress, {100, 100});
    for (int frame = 0; frame < 40; ++frame) { // 0.8 s
        Frame();
    }
    Mouse(QEvent::MouseMove, {300, 100});
    Frame();
    Mouse(QEvent::MouseButtonRelease, {300, 100});
    Frame();
    // The same 200 pixels, but 0.8 s after the press, add nothing; the one swipe is still the
    // first.
    EXPECT_EQ(swipes.size(), 1U);

    // Quick and long enough, but it came to rest before it let go, as a drag that turns a device does.
    Mouse(QEvent::MouseButtonPress, {100, 100});
    Frame();
    Mouse(QEvent::MouseMove, {300, 100});
    for (int frame = 0; frame < 7; ++frame) { // 0.14 s at rest
        Frame();
    }
    Mouse(QEvent::MouseButtonRelease, {300, 100});
    Frame();
    EXPECT_EQ(swipes.size(), 1U);
}

} // namespace
} // namespace pneumora
