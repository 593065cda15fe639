/*
 * Feeds Qt events to Input, built by hand or sent through a QML window, and checks what it reports
 * per frame. Events collect until takeSnapshot() turns them into held, went-down and went-up
 * answers, pointer movement and wheel travel, so a test sends its events first, then takes the
 * snapshot, then asks. In the last two tests the user interface is attached to the runtime and
 * running a frame takes the snapshot. Those tests also follow clicks into QML and check whether
 * the pointer counts as over the UI.
 */
#include "Input.h"

#include "Injector.h"
#include "KeyCode.h"
#include "NavigationChannel.h"
#include "QmlHarness.h"
#include "Runtime.h"
#include "UIElement.h"
#include "UserInterfaceRun.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using platform::Input;
namespace KeyCode = platform::KeyCode;

namespace {

// Hands the event straight to handleEvent(), past any window, so a test needs no attached window
// to send keys. The event lives on the stack and is gone when this returns.
void key(Input& input, QEvent::Type type, Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {},
         bool autoRepeat = false) {
    QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
    input.handleEvent(&event);
}
void press(Input& input, Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {}) {
    key(input, QEvent::KeyPress, qtKey, modifiers);
}
void release(Input& input, Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {}) {
    key(input, QEvent::KeyRelease, qtKey, modifiers);
}

// The expected answers after one snapshot. All three can be true together, as for a tap that began
// and ended within the frame.
struct KeyFrame {
    bool held;
    bool wentDown;
    bool wentUp;
};

TEST(Input, KeysAsOneSnapshotPerFrame) {
    struct Case {
        const char* what;
        std::function<void(Input&)> between[3]; // what happens before each of three snapshots
        KeyFrame frames[3];
    };
    // For each n, between[n] runs, a snapshot is taken, and frames[n] is compared. In the held-key
    // case the press gives held and down, the repeat gives held alone, and the release gives up
    // with held already false.
    const Case cases[] = {
        {"a tap within one frame still counts",
         {[](Input& i) {
              press(i, Qt::Key_M);
              release(i, Qt::Key_M);
          },
          [](Input&) {}, [](Input&) {}},
         {{true, true, true}, {false, false, false}, {false, false, false}}},
        {"a held key is down once and held every frame, without repeats",
         {[](Input& i) { press(i, Qt::Key_M); },
          [](Input& i) { key(i, QEvent::KeyPress, Qt::Key_M, {}, true); },
          [](Input& i) { release(i, Qt::Key_M); }},
         {{true, true, false}, {true, false, false}, {false, false, true}}},
        {"the number pad's minus is another key",
         {[](Input& i) { press(i, Qt::Key_Minus, Qt::KeypadModifier); }, [](Input&) {}, [](Input&) {}},
         {{false, false, false}, {false, false, false}, {false, false, false}}},
        {"losing the focus releases everything",
         {[](Input& i) { press(i, Qt::Key_M); },
          [](Input& i) {
              // Once the focus is gone the key's release may never arrive here, so the key must be
              // dropped now. The expected row shows that this is not reported as a key going up.
              QFocusEvent focusOut(QEvent::FocusOut);
              i.handleEvent(&focusOut);
          },
          [](Input&) {}},
         {{true, true, false}, {false, false, false}, {false, false, false}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // A new Input per case, so that a key left held by one case cannot leak into the next.
        Input input;
        for (int frame = 0; frame < 3; ++frame) {
            testCase.between[frame](input);
            input.takeSnapshot();
            EXPECT_EQ(input.isKeyHeld(KeyCode::M), testCase.frames[frame].held) << "frame " << frame;
            EXPECT_EQ(input.keyWentDown(KeyCode::M), testCase.frames[frame].wentDown) << "frame " << frame;
            EXPECT_EQ(input.keyWentUp(KeyCode::M), testCase.frames[frame].wentUp) << "frame " << frame;
        }
    }
}

TEST(Input, KeypadKeysAreDistinct) {
    Input input;
    // Qt uses the same key value for both minus keys; the keypad modifier is the one difference,
    // so it must take part in the lookup.
    press(input, Qt::Key_Minus, Qt::KeypadModifier);
    press(input, Qt::Key_Enter, Qt::KeypadModifier);
    input.takeSnapshot();
    EXPECT_TRUE(input.isKeyHeld(KeyCode::KeypadMinus));
    EXPECT_FALSE(input.isKeyHeld(KeyCode::Minus));
    EXPECT_TRUE(input.keyWentDown(KeyCode::KeypadEnter));
    EXPECT_FALSE(input.keyWentDown(KeyCode::Return));
}

TEST(Input, PointerHasYUpAndTheWheelCountsTenthsPerNotch) {
    platform::test::QmlHarness harness; // a window of 1280 x 720
    Input input;
    // The window is needed because turning y upwards takes its height: a Qt y of 20 becomes 720 -
    // 20 = 700.
    input.attach(&harness.window());
    const QPointF at(100, 20);
    QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
    input.handleEvent(&down);
    // Qt reports 120 per wheel notch, so 240 is two notches and reads as 0.2.
    QWheelEvent wheel(at, at, {}, QPoint(0, 240), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    input.handleEvent(&wheel);
    input.takeSnapshot();
    EXPECT_EQ(input.pointerPosition(), QPointF(100, 700));
    EXPECT_TRUE(input.buttonWentDown(Input::LeftButton));
    EXPECT_TRUE(input.isButtonHeld(Input::LeftButton));
    EXPECT_DOUBLE_EQ(input.wheel(), 0.2);

    const QPointF moved(110, 40);
    QMouseEvent up(QEvent::MouseButtonRelease, moved, moved, Qt::LeftButton, Qt::NoButton, {});
    input.handleEvent(&up);
    input.takeSnapshot();
    // The movement between the two snapshots with y up: from (100, 700) to (110, 680). The release
    // event alone carries the new position; no move event was sent.
    EXPECT_EQ(input.pointerDelta(), QPointF(10, -20));
    EXPECT_TRUE(input.buttonWentUp(Input::LeftButton));
    EXPECT_FALSE(input.isButtonHeld(Input::LeftButton));
    // The wheel counts per snapshot, so a frame without a wheel event reads zero.
    EXPECT_EQ(input.wheel(), 0.0);
}

TEST(Input, TheFirstTouchIsTheLeftButtonAndThePointer) {
    platform::test::QmlHarness harness;
    Input input;
    input.attach(&harness.window());
    QPointingDevice* screen = QTest::createTouchDevice();
    // The touch sequence is sent when the temporary object dies at the end of the statement, so
    // the snapshot on the next line already sees it.
    QTest::touchEvent(&harness.window(), screen).press(0, QPoint(100, 20));
    input.takeSnapshot();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.buttonWentDown(Input::LeftButton));
    EXPECT_EQ(input.pointerPosition(), QPointF(100, 700));

    QTest::touchEvent(&harness.window(), screen).move(0, QPoint(130, 60)).press(1, QPoint(400, 400));
    input.takeSnapshot();
    ASSERT_EQ(input.touchCount(), 2);
    // The first finger went 30 to the right and 40 down, and down is negative here.
    EXPECT_EQ(input.touches().first().delta, QPointF(30, -40));
    // The second finger must not look like a new press of the left button.
    EXPECT_FALSE(input.buttonWentDown(Input::LeftButton));

    QTest::touchEvent(&harness.window(), screen).release(0, QPoint(130, 60)).release(1, QPoint(400, 400));
    input.takeSnapshot();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.buttonWentUp(Input::LeftButton));
}

TEST(Input, NoKeysWhileATextFieldHasTheFocus) {
    platform::test::QmlHarness harness;
    harness.load(R"(Item { TextField { objectName: "Field"; focus: true } })", "import QtQuick.Controls");
    harness.window().requestActivate();
    auto* field = harness.find<QQuickItem>("Field");
    field->forceActiveFocus();
    // Without the focus in the field, the check below would say nothing about typing.
    ASSERT_EQ(harness.window().activeFocusItem(), field);
    Input input;
    input.attach(&harness.window());
    // The event goes to Input and not to the field, so Input must find out from the attached
    // window that a text field has the focus.
    press(input, Qt::Key_S);
    input.takeSnapshot();
    EXPECT_FALSE(input.keyWentDown(KeyCode::S)) << "typing S is not the standby key";

    field->setFocus(false);
    harness.window().contentItem()->forceActiveFocus();
    // No release was sent in between: the press ignored above must not have left S marked as held,
    // so this one counts as new.
    press(input, Qt::Key_S);
    input.takeSnapshot();
    EXPECT_TRUE(input.keyWentDown(KeyCode::S));
}

TEST(UserInterfaceRun, TheFrameLoopTakesTheSnapshotAndQmlReachesTheChannel) {
    platform::test::QmlHarness harness;
    // From here the Input under test comes from the runtime's injector, and harness.run() replaces
    // the direct calls to takeSnapshot().
    platform::attachUserInterface(harness.runtime(), harness.window());
    auto& input = harness.runtime().injector().get<Input>();
    auto& channel = harness.runtime().injector().get<platform::NavigationChannel>();
    EXPECT_EQ(platform::NavigationChannel::current(), &channel);
    QStringList sent;
    channel.listenAll([&](const QString& name) { sent << name; });

    harness.load(R"(
UIElement {
    objectName: "Panel"
    width: 200; height: 100
    onClicked: Navigation.send("PanelClicked")
}
)");
    // Press and release both arrive before a frame runs.
    QTest::keyClick(&harness.window(), Qt::Key_M);
    harness.run(16);
    EXPECT_TRUE(input.keyWentDown(KeyCode::M)) << "a tap between two frames counts in the next one";
    harness.run(16);
    EXPECT_FALSE(input.keyWentDown(KeyCode::M));

    QTest::mouseMove(&harness.window(), QPoint(50, 50));
    // The frame has to run first, because the pointer state is brought up to date with it.
    harness.run(16);
    EXPECT_TRUE(input.isPointerOverUi());
    auto* panel = harness.find<platform::UIElement>("Panel");
    // The pointer reads (50, 670) with y up in a window 720 high; the conversion turns it back to
    // (50, 50) in Qt's direction.
    EXPECT_EQ(panel->screenToRoot(input.pointerPosition()), QPointF(50, 50));
    // The click is delivered within this call, so the name is in the list before another frame
    // runs.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(sent, QStringList({"PanelClicked"}));
    harness.run(16);

    QTest::mouseMove(&harness.window(), QPoint(500, 500));
    harness.run(16);
    EXPECT_FALSE(input.isPointerOverUi());
}

// A popup that closes on its own tap is gone by the frame that reads the tap: that tap still counts
// as over the UI, so it cannot reach the 3D scene that the popup covered; the frame after it does not.
TEST(UserInterfaceRun, ATapThatClosesAPopupStaysOverTheUi) {
    platform::test::QmlHarness harness;
    platform::attachUserInterface(harness.runtime(), harness.window());
    auto& input = harness.runtime().injector().get<Input>();
    harness.load(R"(
UIElement {
    objectName: "Popup"
    width: 200; height: 100
    onClicked: visible = false
}
)");
    auto* popup = harness.find<platform::UIElement>("Popup");
    // Mouse and finger reach Input as different events, so both have to keep the tap over the UI.
    for (const bool byFinger : {false, true}) {
        popup->setVisible(true);
        harness.run(16);
        if (byFinger) {
            QPointingDevice* finger = QTest::createTouchDevice();
            QTest::touchEvent(&harness.window(), finger).press(0, QPoint(50, 50));
            // No frame runs between press and release, so the popup hides itself before Input
            // takes its next snapshot.
            QTest::touchEvent(&harness.window(), finger).release(0, QPoint(50, 50));
        } else {
            QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(50, 50));
        }
        // The case exists only if the popup is already hidden before the frame that reads the tap.
        ASSERT_FALSE(popup->isVisible()) << byFinger;
        harness.run(16);
        EXPECT_TRUE(input.buttonWentUp(Input::LeftButton)) << byFinger;
        EXPECT_TRUE(input.isPointerOverUi()) << byFinger;
        harness.run(16);
        EXPECT_FALSE(input.isPointerOverUi()) << byFinger;
    }
}

} // namespace
