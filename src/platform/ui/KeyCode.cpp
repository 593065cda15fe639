#include "KeyCode.h"

#include <QKeyEvent>

namespace platform::KeyCode {

int of(const QKeyEvent& event) {
    const int keypad = event.modifiers().testFlag(Qt::KeypadModifier) ? keypadBit : 0;
    // Letters arrive as upper-case keys whatever the shift state.
    return event.key() | keypad;
}

} // namespace platform::KeyCode
