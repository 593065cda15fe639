/*
 * Gives Qt's animations the frame loop's time in whole milliseconds and holds one unending
 * animation for as long as the driver is installed.
 */
#include "FrameAnimationDriver.h"

#include "FrameLoop.h"

#include <cmath>

namespace platform {

namespace {

class EndlessAnimation : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

} // namespace

FrameAnimationDriver::FrameAnimationDriver(const FrameLoop& loop)
    : loop_(loop) {}

FrameAnimationDriver::~FrameAnimationDriver() = default;

qint64 FrameAnimationDriver::elapsed() const {
    // Rounds to the nearest millisecond: a loop time of 0.0166 s reads as 17, where plain
    // truncation would give 16.
    return static_cast<qint64>(std::llround(loop_.time() * 1000.0));
}

void FrameAnimationDriver::installOnLoop() {
    install();
    anchor_ = std::make_unique<EndlessAnimation>();
    anchor_->start();
}

void FrameAnimationDriver::uninstallFromLoop() {
    anchor_.reset();
    uninstall();
}

} // namespace platform
