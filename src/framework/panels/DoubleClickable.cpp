/*
 * Detects double clicks from the time between two releases.
 */
#include "DoubleClickable.h"

namespace pneumora {

DoubleClickable::DoubleClickable(std::function<void()> clickHandler) {
    if (clickHandler) {
        clicked.subscribe(std::move(clickHandler));
    }
}

void DoubleClickable::ProcessUpEvent(qint64 now) {
    // The limit is inclusive: after a release at 10000, one at 10300 counts, one at 10301 doesn't.
    if (now - lastClickTime <= clickInterval) {
        doubleClicked.raise();
    }
    lastClickTime = now;
}

} // namespace pneumora
