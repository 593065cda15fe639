#include "FrameAnimationDriver.h"

#include "FrameLoop.h"

#include <cmath>

namespace platform {

FrameAnimationDriver::FrameAnimationDriver(const FrameLoop& loop)
    : loop_(loop) {}

qint64 FrameAnimationDriver::elapsed() const {
    return static_cast<qint64>(std::llround(loop_.time() * 1000.0));
}

} // namespace platform
