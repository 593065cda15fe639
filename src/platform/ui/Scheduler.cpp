/*
 * Uses an endless animation as a timer for a single function. after() creates and begins it,
 * updateCurrentTime() waits for the delay, and run() stops it and makes the call. Stopping also
 * leads to its deletion, so a returned pointer is good only until the call has run or been
 * cancelled.
 */
#include "Scheduler.h"

#include "GuardedCall.h"

namespace platform {

ScheduledCall::ScheduledCall(QObject* owner, int delayMilliseconds, std::function<void()> call)
    : m_owner(owner)
    , m_hasOwner(owner != nullptr)
    , m_delayMilliseconds(delayMilliseconds < 0 ? 0 : delayMilliseconds)
    , m_call(std::move(call)) {
    if (owner != nullptr) {
        connect(owner, &QObject::destroyed, this, &ScheduledCall::cancel);
    }
}

void ScheduledCall::begin() {
    start(QAbstractAnimation::DeleteWhenStopped);
    // Armed only now: start() updates the time once synchronously, and that is not yet a tick.
    m_armed = true;
}

void ScheduledCall::cancel() {
    m_call = nullptr;
    if (state() != Stopped) {
        stop();
    }
}

void ScheduledCall::updateCurrentTime(int currentTime) {
    // With a delay of 100, a tick at 96 still waits and the one at 112 runs the call.
    if (!m_armed || currentTime < m_delayMilliseconds) {
        return;
    }
    run();
}

void ScheduledCall::run() {
    // The function is taken out first, so a cancel() made from inside the call cannot destroy it
    // while it runs.
    std::function<void()> call = std::move(m_call);
    m_call = nullptr;
    stop();
    // An owner that has gone and an owner never given both read as null; m_hasOwner tells them
    // apart, and only the first drops the call.
    if (!call || (m_hasOwner && m_owner.isNull())) {
        return;
    }
    runGuarded("scheduled call", m_owner, call);
}

namespace Scheduler {

ScheduledCall* after(QObject* owner, int delayMilliseconds, std::function<void()> call) {
    auto* scheduled = new ScheduledCall(owner, delayMilliseconds, std::move(call));
    scheduled->begin();
    return scheduled;
}

ScheduledCall* nextTick(QObject* owner, std::function<void()> call) {
    return after(owner, 0, std::move(call));
}

} // namespace Scheduler

} // namespace platform
