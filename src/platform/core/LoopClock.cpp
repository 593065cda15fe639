/*
 * Checks the loop pointer before using it, so a null one throws with `who` in the message.
 */
#include "LoopClock.h"

#include "FrameLoop.h"

#include <string>

namespace platform {

QDateTime loopNow(const FrameLoop* loop, const char* who) {
    if (loop == nullptr) {
        throw MissingFrameLoop(std::string(who) + " reads the time without a frame loop");
    }
    return loop->now();
}

} // namespace platform
