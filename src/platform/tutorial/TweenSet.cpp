/*
 * Moves its tweens on the loop's frameStarted event: advance adds the passed time, writes
 * interpolated values for those still running and hands the ended ones to finish, as completeAll
 * does with the whole list. Elapsed time is kept per tween, the last clock reading once for the
 * set.
 */
#include "TweenSet.h"

#include "FrameLoop.h"

#include <algorithm>
#include <utility>

namespace platform {

TweenSet::TweenSet(FrameLoop& loop)
    : loop_(loop)
    , lastTime_(loop.time()) {
    subscription_ = loop_.frameStarted.subscribe([this] { advance(); });
}

TweenSet::~TweenSet() {
    loop_.frameStarted.unsubscribe(subscription_);
}

void TweenSet::start(double from, double to, double seconds, Setter setter, Done done, const QObject* guard) {
    if (seconds <= 0.0) {
        // Without a duration the target value and the completion come before start returns, and
        // from is never written.
        setter(to);
        if (done)
            done();
        return;
    }
    if (tweens_.empty())
        lastTime_ = loop_.time();
    setter(from);
    // A destroyed guard and one never given both read as null; the last field keeps them apart.
    tweens_.push_back({from, to, seconds, 0.0, std::move(setter), std::move(done), guard, guard != nullptr});
}

void TweenSet::advance() {
    const double now = loop_.time();
    const double passed = std::max(0.0, now - lastTime_);
    lastTime_ = now;
    std::vector<Tween> ended;
    std::vector<Tween> going;
    for (Tween& tween : tweens_) {
        if (tween.guarded && tween.guard.isNull())
            continue;
        tween.elapsed += passed;
        if (tween.elapsed >= tween.seconds) {
            ended.push_back(std::move(tween));
            continue;
        }
        // From 10 to 20 over 2 seconds, 0.5 seconds elapsed give 10 + 10 * 0.25 = 12.5.
        tween.setter(tween.from + (tween.to - tween.from) * (tween.elapsed / tween.seconds));
        going.push_back(std::move(tween));
    }
    tweens_ = std::move(going);
    finish(std::move(ended));
}

void TweenSet::completeAll() {
    std::vector<Tween> ended = std::move(tweens_);
    tweens_.clear();
    finish(std::move(ended));
}

void TweenSet::stopAll() {
    tweens_.clear();
}

// Completions run after the list is consistent, so one may start new tweens.
void TweenSet::finish(std::vector<Tween> ended) {
    for (Tween& tween : ended) {
        // Checked for each tween in turn, as an earlier completion in this loop may have destroyed
        // the guard.
        if (tween.guarded && tween.guard.isNull())
            continue;
        tween.setter(tween.to);
        if (tween.done)
            tween.done();
    }
}

} // namespace platform
