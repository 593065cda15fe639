/*
 * Names the values of the input bus, for C++ and QML alike.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace InputEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(InputEvents)

// Pointer, touch and keyboard navigation input.
enum class InputEventType : quint8 {
    // A value-initialised InputEventType holds 0, so None keeps an unset value apart from real
    // events such as GESTURE.
    None = 0,
    GESTURE = 1,
    SWIPE = 2,
    PINCH = 3,
    MOUSE_CLICK = 4,
    MOUSE_SCROLL = 5,
    MOUSE_BEGIN_DRAG = 6,
    MOUSE_DRAG = 7,
    MOUSE_END_DRAG = 8,
    MOUSE_STOP = 9,
    KEYBOARD_MOVE_FORWARD = 10,
    KEYBOARD_MOVE_BACKWARD = 11,
    KEYBOARD_MOVE_LEFT = 12,
    KEYBOARD_MOVE_RIGHT = 13,
    KEYBOARD_MOVE_INITIAL = 14,
};
Q_ENUM_NS(InputEventType)

} // namespace InputEvents

using InputEventType = InputEvents::InputEventType;

} // namespace pneumora
