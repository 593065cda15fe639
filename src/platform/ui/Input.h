#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QWindow>

class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace platform {

// One finger on the screen, as the frame saw it.
struct Touch {
    int id = 0;
    QPointF position; // screen pixels, origin at the bottom left
    QPointF delta;    // movement since the previous frame, y up
};

// What the keyboard, mouse and touch screen did, as one snapshot per frame: the frame loop takes it
// before the frame's updates, and every query of that frame answers from it. A key or button that went
// down and up again between two frames still counts as down (and held) in the next frame; held keys do
// not repeat. Keys are not reported while a text field has the focus, and everything is released when
// the window loses the focus. Positions have y up, with the origin at the bottom left of the window.
class Input : public QObject {
    Q_OBJECT

public:
    static constexpr double wheelPerNotch = 0.1;
    enum MouseButton { LeftButton = 0, RightButton = 1, MiddleButton = 2 };

    explicit Input(QObject* parent = nullptr);
    ~Input() override;

    // Listens to the window's events from now on; one window at a time.
    void attach(QQuickWindow* window);
    QQuickWindow* window() const { return quickWindow(); }

    // Turns what happened since the previous snapshot into this frame's state.
    void takeSnapshot();
    // Forgets every held key, button and touch (focus loss).
    void releaseAll();

    bool isKeyHeld(int keyCode) const;
    bool keyWentDown(int keyCode) const;
    bool keyWentUp(int keyCode) const;
    bool anyKeyWentDown() const;

    bool isButtonHeld(int button) const;
    bool buttonWentDown(int button) const;
    bool buttonWentUp(int button) const;

    QPointF pointerPosition() const { return m_frame.pointer; }
    QPointF pointerDelta() const { return m_frame.pointerDelta; }
    double wheel() const { return m_frame.wheel; }
    QList<Touch> touches() const { return m_frame.touches; }
    int touchCount() const { return static_cast<int>(m_frame.touches.size()); }

    // The application's request that the pointer be locked (while a camera is turned): Qt cannot hold
    // the pointer in place, so the window hides the cursor and the mouse adapters start no drag.
    bool isCursorLocked() const { return m_cursorLocked; }
    void setCursorLocked(bool locked);

    // Whether the pointer is over a UI element of the window now (see PointerOverUi.h), or the press
    // held or ended in this frame went down or up on one: a popup that closes on its button's tap has
    // gone by the frame that reads the tap, and the tap must not reach what lay behind it.
    bool isPointerOverUi() const;

    // Feeds one event as the window would; used by the event filter and by tests.
    void handleEvent(QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Raw {
        QSet<int> heldKeys;
        QSet<int> keysDown;
        QSet<int> keysUp;
        QSet<int> heldButtons;
        QSet<int> buttonsDown;
        QSet<int> buttonsUp;
        QPointF pointer;
        double wheel = 0.0;
        QList<Touch> touches;
        bool pressOnUi = false;
    };
    struct Frame {
        QSet<int> heldKeys;
        QSet<int> keysDown;
        QSet<int> keysUp;
        QSet<int> heldButtons;
        QSet<int> buttonsDown;
        QSet<int> buttonsUp;
        QPointF pointer;
        QPointF pointerDelta;
        double wheel = 0.0;
        QList<Touch> touches;
        bool pressOnUi = false;
    };

    bool textFieldHasFocus() const;
    void handleKey(const QKeyEvent& event, bool down);
    void handleMouse(const QMouseEvent& event, bool down, bool up);
    void handleWheel(const QWheelEvent& event);
    void handleTouch(const QTouchEvent& event);
    void press(int button);
    void release(int button);
    void notePressAt(QPointF windowPosition);
    QPointF screenPosition(QPointF windowPosition) const;

    QQuickWindow* quickWindow() const;

    // Held as a plain QWindow: events still reach the filter while the window is torn down, when it is no
    // longer a QQuickWindow, and a QPointer<QQuickWindow> would then cast to the wrong type.
    QPointer<QWindow> m_window;
    Raw m_raw;
    Frame m_frame;
    bool m_cursorLocked = false;
};

} // namespace platform
