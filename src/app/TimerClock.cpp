/*
 * Starts an endlessly looping one-second animation that lives as long as the object that owns it.
 */
#include "TimerClock.h"

#include <QVariantAnimation>

namespace pneumora {

TimerClock::TimerClock(QObject* parent)
    : QObject(parent)
    , idle_(new QVariantAnimation(this)) {
    idle_->setStartValue(0.0);
    idle_->setEndValue(1.0);
    idle_->setDuration(1000);
    idle_->setLoopCount(-1);
    idle_->start();
}

} // namespace pneumora
