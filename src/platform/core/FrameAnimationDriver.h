#pragma once

// Makes Qt's animation timer (QML animations, Behaviors, QML Timer) advance by the frame loop's time
// instead of the real clock: the loop calls `advance` once a frame.

#include <QAnimationDriver>

namespace platform {

class FrameLoop;

class FrameAnimationDriver : public QAnimationDriver {
    Q_OBJECT

public:
    explicit FrameAnimationDriver(const FrameLoop& loop);

    qint64 elapsed() const override;

private:
    const FrameLoop& loop_;
};

} // namespace platform
