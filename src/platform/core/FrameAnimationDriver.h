#pragma once

// Makes Qt's animation timer (QML animations, Behaviors, QML Timer) advance by the frame loop's time
// instead of the real clock: the loop calls `advance` once a frame.

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <memory>

namespace platform {

class FrameLoop;

class FrameAnimationDriver : public QAnimationDriver {
    Q_OBJECT

public:
    explicit FrameAnimationDriver(const FrameLoop& loop);
    ~FrameAnimationDriver() override;

    qint64 elapsed() const override;

    // Installs the driver and keeps one endless animation running under it: when only pauses run (a QML
    // Timer is one), Qt's animation timer would otherwise switch to a real-time timer.
    void installOnLoop();
    void uninstallFromLoop();

private:
    const FrameLoop& loop_;
    std::unique_ptr<QAbstractAnimation> anchor_;
};

} // namespace platform
