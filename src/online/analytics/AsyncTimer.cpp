#include "AsyncTimer.h"

#include "AnalyticsLog.h"
#include "Routine.h"

namespace pneumora {

namespace {

platform::Routine timerLoop(AsyncTimer& timer, double interval, platform::Event<>& elapsed) {
    while (timer.IsRunning() && !timer.IsDisposed()) {
        co_await platform::waitSeconds(interval);
        if (!timer.IsRunning()) {
            break;
        }
        bool failed = false;
        try {
            elapsed.raise();
        } catch (const std::exception& error) {
            qCCritical(analyticsLog).noquote() << QStringLiteral("Error in timer loop: %1").arg(error.what());
            failed = true;
        }
        if (failed) {
            co_await platform::waitSeconds(1.0);
        }
    }
}

} // namespace

AsyncTimer::AsyncTimer(double intervalSeconds)
    : _intervalSeconds(intervalSeconds) {}

// The loop's routine ends with its owner.
AsyncTimer::~AsyncTimer() = default;

void AsyncTimer::Start() {
    if (_isRunning || _isDisposed) {
        return;
    }
    _isRunning = true;
    Started.raise();
    platform::startRoutine(this, timerLoop(*this, _intervalSeconds, Elapsed));
}

void AsyncTimer::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isRunning = false;
    _isDisposed = true;
    platform::stopRoutines(this);
}

} // namespace pneumora
