#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

namespace platform {

// Key codes as scenes set them (KeyCode.M, KeyCode.KeypadMinus). A key of the number pad has its own
// code: the Qt key with the keypad bit, so that keypad minus and the minus key are two keys.
namespace KeyCode {
Q_NAMESPACE
QML_NAMED_ELEMENT(KeyCode)

constexpr int keypadBit = Qt::KeypadModifier;

enum Code : int {
    None = 0,
    A = Qt::Key_A,
    B = Qt::Key_B,
    C = Qt::Key_C,
    D = Qt::Key_D,
    E = Qt::Key_E,
    F = Qt::Key_F,
    G = Qt::Key_G,
    H = Qt::Key_H,
    I = Qt::Key_I,
    J = Qt::Key_J,
    K = Qt::Key_K,
    L = Qt::Key_L,
    M = Qt::Key_M,
    N = Qt::Key_N,
    O = Qt::Key_O,
    P = Qt::Key_P,
    Q = Qt::Key_Q,
    R = Qt::Key_R,
    S = Qt::Key_S,
    T = Qt::Key_T,
    U = Qt::Key_U,
    V = Qt::Key_V,
    W = Qt::Key_W,
    X = Qt::Key_X,
    Y = Qt::Key_Y,
    Z = Qt::Key_Z,
    Alpha0 = Qt::Key_0,
    Alpha1 = Qt::Key_1,
    Alpha2 = Qt::Key_2,
    Alpha3 = Qt::Key_3,
    Alpha4 = Qt::Key_4,
    Alpha5 = Qt::Key_5,
    Alpha6 = Qt::Key_6,
    Alpha7 = Qt::Key_7,
    Alpha8 = Qt::Key_8,
    Alpha9 = Qt::Key_9,
    Minus = Qt::Key_Minus,
    Plus = Qt::Key_Plus,
    Equal = Qt::Key_Equal,
    Return = Qt::Key_Return,
    Escape = Qt::Key_Escape,
    Space = Qt::Key_Space,
    Tab = Qt::Key_Tab,
    Backspace = Qt::Key_Backspace,
    Delete = Qt::Key_Delete,
    Left = Qt::Key_Left,
    Right = Qt::Key_Right,
    Up = Qt::Key_Up,
    Down = Qt::Key_Down,
    Shift = Qt::Key_Shift,
    Control = Qt::Key_Control,
    Alt = Qt::Key_Alt,
    F1 = Qt::Key_F1,
    F2 = Qt::Key_F2,
    F3 = Qt::Key_F3,
    F4 = Qt::Key_F4,
    F5 = Qt::Key_F5,
    F6 = Qt::Key_F6,
    F7 = Qt::Key_F7,
    F8 = Qt::Key_F8,
    F9 = Qt::Key_F9,
    F10 = Qt::Key_F10,
    F11 = Qt::Key_F11,
    F12 = Qt::Key_F12,
    Keypad0 = Qt::Key_0 | keypadBit,
    Keypad1 = Qt::Key_1 | keypadBit,
    Keypad2 = Qt::Key_2 | keypadBit,
    Keypad3 = Qt::Key_3 | keypadBit,
    Keypad4 = Qt::Key_4 | keypadBit,
    Keypad5 = Qt::Key_5 | keypadBit,
    Keypad6 = Qt::Key_6 | keypadBit,
    Keypad7 = Qt::Key_7 | keypadBit,
    Keypad8 = Qt::Key_8 | keypadBit,
    Keypad9 = Qt::Key_9 | keypadBit,
    KeypadMinus = Qt::Key_Minus | keypadBit,
    KeypadPlus = Qt::Key_Plus | keypadBit,
    KeypadMultiply = Qt::Key_Asterisk | keypadBit,
    KeypadDivide = Qt::Key_Slash | keypadBit,
    KeypadPeriod = Qt::Key_Period | keypadBit,
    KeypadEnter = Qt::Key_Enter | keypadBit,
};
Q_ENUM_NS(Code)

// The code of the key that the event names, with the keypad bit for a number-pad key.
int of(const QKeyEvent& event);

} // namespace KeyCode

} // namespace platform
