/*
 * Collects window events in m_raw as they arrive and publishes them as m_frame when takeSnapshot()
 * runs; the key, button and pointer queries read only m_frame. The window's events come in through
 * the filter that attach() installs, and handleEvent() sorts them by type. Mouse buttons and the
 * first finger meet in press() and release(), so both look like the same left button to a caller.
 * Held sets, pointer and touches carry over from one snapshot to the next, while the down and up
 * sets and the wheel start empty again.
 */
#include "Input.h"

#include "KeyCode.h"
#include "PointerOverUi.h"
#include "ScreenCoordinates.h"
#include "TextElements.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>

namespace platform {

namespace {

int buttonIndex(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return Input::LeftButton;
    case Qt::RightButton:
        return Input::RightButton;
    case Qt::MiddleButton:
        return Input::MiddleButton;
    default:
        // Other buttons get -1, which press() and release() ignore; their events still move the
        // pointer.
        return -1;
    }
}

} // namespace

Input::Input(QObject* parent)
    : QObject(parent) {}

Input::~Input() {
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

void Input::attach(QQuickWindow* window) {
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    // Releases for keys held in the previous window no longer arrive here, so its state is dropped
    // before the new window is heard.
    releaseAll();
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

QPointF Input::screenPosition(QPointF windowPosition) const {
    return windowToScreen(windowPosition, m_window ? m_window->height() : 0.0);
}

void Input::setCursorLocked(bool locked) {
    m_cursorLocked = locked;
    if (m_window) {
        if (locked) {
            m_window->setCursor(Qt::BlankCursor);
        } else {
            m_window->unsetCursor();
        }
    }
}

bool Input::isPointerOverUi() const {
    if (!m_window) {
        return false;
    }
    // Asked first because the element that took the press may be gone, and the hit test below
    // would then miss it.
    if (m_frame.pressOnUi) {
        return true;
    }
    QQuickWindow* window = quickWindow();
    return window != nullptr && platform::isPointerOverUi(window->contentItem(),
                                                          screenToWindow(m_frame.pointer, window->height()));
}

// Called from the event filter, before the window hands the press or release to its items.
void Input::notePressAt(QPointF windowPosition) {
    QQuickWindow* window = quickWindow();
    if (window != nullptr && platform::isPointerOverUi(window->contentItem(), windowPosition)) {
        // Only ever set here, so a later press off the UI does not erase an earlier one on it;
        // takeSnapshot() and releaseAll() reset it.
        m_raw.pressOnUi = true;
    }
}

bool Input::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.data()) {
        handleEvent(event);
    }
    // False lets the window go on handling the event; the filter only observes.
    return false;
}

void Input::handleEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        handleKey(*static_cast<QKeyEvent*>(event), true);
        break;
    case QEvent::KeyRelease:
        handleKey(*static_cast<QKeyEvent*>(event), false);
        break;
    case QEvent::MouseButtonPress:
    // A double click counts as a press. If the button is already held, press() ignores it, so one
    // click is not counted twice.
    case QEvent::MouseButtonDblClick:
        handleMouse(*static_cast<QMouseEvent*>(event), true, false);
        break;
    case QEvent::MouseButtonRelease:
        handleMouse(*static_cast<QMouseEvent*>(event), false, true);
        break;
    case QEvent::MouseMove:
        handleMouse(*static_cast<QMouseEvent*>(event), false, false);
        break;
    case QEvent::Wheel:
        handleWheel(*static_cast<QWheelEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The matching releases may never reach this window after these events, and without the
        // reset the keys and buttons would stay held.
        releaseAll();
        break;
    default:
        break;
    }
}

QQuickWindow* Input::quickWindow() const {
    return qobject_cast<QQuickWindow*>(m_window.data());
}

bool Input::textFieldHasFocus() const {
    const QQuickWindow* window = quickWindow();
    const QQuickItem* focused = window != nullptr ? window->activeFocusItem() : nullptr;
    return focused != nullptr && isTypedInput(*focused);
}

void Input::handleKey(const QKeyEvent& event, bool down) {
    // Auto-repeat can produce releases as well as presses; taking them would make a key that is
    // still held look released and pressed again.
    if (event.isAutoRepeat()) {
        return;
    }
    const int code = KeyCode::of(event);
    if (down) {
        if (textFieldHasFocus()) {
            return;
        }
        if (!m_raw.heldKeys.contains(code)) {
            m_raw.heldKeys.insert(code);
            m_raw.keysDown.insert(code);
        }
        return;
    }
    // A release is always taken, so that a key pressed before a field took the focus does not stick.
    if (m_raw.heldKeys.remove(code)) {
        m_raw.keysUp.insert(code);
    }
}

void Input::press(int button) {
    if (button >= 0 && !m_raw.heldButtons.contains(button)) {
        m_raw.heldButtons.insert(button);
        m_raw.buttonsDown.insert(button);
    }
}

void Input::release(int button) {
    if (button >= 0 && m_raw.heldButtons.remove(button)) {
        m_raw.buttonsUp.insert(button);
    }
}

void Input::handleMouse(const QMouseEvent& event, bool down, bool up) {
    // Qt also sends mouse events made up from touches; the touches themselves are taken instead.
    if (event.source() != Qt::MouseEventNotSynthesized) {
        return;
    }
    m_raw.pointer = screenPosition(event.position());
    if (down || up) {
        // Both ends of a click are tested, so a press that starts beside an element and ends on it
        // also counts as being on the UI.
        notePressAt(event.position());
    }
    if (down) {
        press(buttonIndex(event.button()));
    } else if (up) {
        release(buttonIndex(event.button()));
    }
}

void Input::handleWheel(const QWheelEvent& event) {
    // One notch is 120 eighths of a degree.
    m_raw.wheel += event.angleDelta().y() / 120.0 * wheelPerNotch;
}

void Input::handleTouch(const QTouchEvent& event) {
    QList<Touch> touches;
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed || point.state() == QEventPoint::Released) {
            notePressAt(point.position());
        }
        // A lifted finger is tested against the UI above but left out of the list, so an empty
        // list means that the last finger came up.
        if (point.state() == QEventPoint::Released) {
            continue;
        }
        // The delta stays zero here; takeSnapshot() fills it in against the previous frame.
        touches.append({point.id(), screenPosition(point.position()), {}});
    }
    // Read before the list is replaced, as the change between empty and not empty is what presses
    // or releases the left button. Lifting one of two fingers therefore releases nothing.
    const bool wasTouching = !m_raw.touches.isEmpty();
    m_raw.touches = touches;
    // The first finger is also the left button and the pointer.
    if (!touches.isEmpty()) {
        m_raw.pointer = touches.first().position;
        if (!wasTouching) {
            press(LeftButton);
        }
    } else if (wasTouching) {
        release(LeftButton);
    }
}

void Input::takeSnapshot() {
    const QPointF previousPointer = m_frame.pointer;
    Frame frame;
    frame.heldKeys = m_raw.heldKeys;
    // A key tapped between two snapshots is already gone from the raw held set; adding keysDown
    // makes it held for this one frame. The buttons below work the same way.
    frame.heldKeys.unite(m_raw.keysDown);
    frame.keysDown = m_raw.keysDown;
    frame.keysUp = m_raw.keysUp;
    frame.heldButtons = m_raw.heldButtons;
    frame.heldButtons.unite(m_raw.buttonsDown);
    frame.buttonsDown = m_raw.buttonsDown;
    frame.buttonsUp = m_raw.buttonsUp;
    frame.pointer = m_raw.pointer;
    // Measured from frame to frame, however many moves came between: from (100, 50) to (110, 45)
    // gives (10, -5).
    frame.pointerDelta = m_raw.pointer - previousPointer;
    frame.wheel = m_raw.wheel;
    frame.pressOnUi = m_raw.pressOnUi;
    // Kept until the frame after the last button came up, which is the frame that reads the release.
    m_raw.pressOnUi = m_raw.pressOnUi && !m_raw.heldButtons.isEmpty();
    for (Touch touch : std::as_const(m_raw.touches)) {
        // Fingers are matched by id, as their place in the list can shift. A new finger finds no
        // match and keeps a zero delta. This needs the old m_frame, so it must come before the
        // assignment below.
        for (const Touch& before : std::as_const(m_frame.touches)) {
            if (before.id == touch.id) {
                touch.delta = touch.position - before.position;
            }
        }
        frame.touches.append(touch);
    }
    // Only the frame's keys are hidden. The raw held set stays, so a key still held when the field
    // loses the focus is reported as held again, without a new keyWentDown().
    if (textFieldHasFocus()) {
        frame.heldKeys.clear();
        frame.keysDown.clear();
        frame.keysUp.clear();
    }
    m_frame = frame;
    // The frame has its copy of these by now; clearing them makes each press, release and wheel
    // step show up in one frame only.
    m_raw.keysDown.clear();
    m_raw.keysUp.clear();
    m_raw.buttonsDown.clear();
    m_raw.buttonsUp.clear();
    m_raw.wheel = 0.0;
}

void Input::releaseAll() {
    // Both pointers survive the reset; otherwise the next snapshot would report a jump from the
    // origin as pointer movement.
    const QPointF pointer = m_raw.pointer;
    m_raw = Raw{};
    m_raw.pointer = pointer;
    const QPointF framePointer = m_frame.pointer;
    // Clearing the frame too makes the queries answer "not held" at once, before the next
    // snapshot. No key or button is reported as having gone up.
    m_frame = Frame{};
    m_frame.pointer = framePointer;
}

bool Input::isKeyHeld(int keyCode) const {
    return m_frame.heldKeys.contains(keyCode);
}
bool Input::keyWentDown(int keyCode) const {
    return m_frame.keysDown.contains(keyCode);
}
bool Input::keyWentUp(int keyCode) const {
    return m_frame.keysUp.contains(keyCode);
}
bool Input::anyKeyWentDown() const {
    return !m_frame.keysDown.isEmpty();
}
bool Input::isButtonHeld(int button) const {
    return m_frame.heldButtons.contains(button);
}
bool Input::buttonWentDown(int button) const {
    return m_frame.buttonsDown.contains(button);
}
bool Input::buttonWentUp(int button) const {
    return m_frame.buttonsUp.contains(button);
}

} // namespace platform
