#pragma once

// Value tweens that advance on the frame loop's clock: each frame start moves every running tween by the
// loop time passed since the last frame, so stepped, paused or sped-up time moves them alike. A tween
// writes its value through a setter, ends exactly on its target and then calls its completion once.
// `completeAll` sets every running tween to its target at once (a new animation finishing the one it
// replaces); `stopAll` leaves them where they are. A set lives no longer than its loop.

#include "Event.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class FrameLoop;

class TweenSet {
public:
    using Setter = std::function<void(double)>;
    using Done = std::function<void()>;

    explicit TweenSet(FrameLoop& loop);
    ~TweenSet();
    TweenSet(const TweenSet&) = delete;
    TweenSet& operator=(const TweenSet&) = delete;

    // Starts a tween from `from` to `to` over `seconds` (0 or less: at once). An optional guard object
    // ends the tween silently when it is destroyed.
    void start(double from, double to, double seconds, Setter setter, Done done = {},
               const QObject* guard = nullptr);

    void completeAll();
    void stopAll();
    int running() const { return static_cast<int>(tweens_.size()); }

private:
    struct Tween {
        double from;
        double to;
        double seconds;
        double elapsed;
        Setter setter;
        Done done;
        QPointer<const QObject> guard;
        bool guarded;
    };

    void advance();
    void finish(std::vector<Tween> ended);

    FrameLoop& loop_;
    Event<>::SubscriptionId subscription_ = 0;
    double lastTime_;
    std::vector<Tween> tweens_;
};

} // namespace platform
