/*
 * Turns a step into one pass over the components, routines and animations. The clamped frame
 * length moves the loop's clock first, so whatever runs later in the frame reads the new time.
 * Components come in through queueStart, wait in a pending list until a frame starts, then join
 * the started list that the fixed, normal and late updates walk. These lists hold QPointers, which
 * turn null when an object is deleted elsewhere, so entries are checked before use. Real-time mode
 * adds a timer that measures the elapsed time and calls the same step.
 */
#include "FrameLoop.h"

#include "Component.h"
#include "FrameAnimationDriver.h"
#include "PlatformLog.h"
#include "RoutineScheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <exception>

namespace platform {

FrameLoop* FrameLoop::current_ = nullptr;

FrameLoop::FrameLoop(QObject* parent)
    : QObject(parent)
    , wallClockBase_(QDateTime::currentDateTime())
    , routines_(std::make_unique<RoutineScheduler>(*this))
    , animationDriver_(std::make_unique<FrameAnimationDriver>(*this)) {
    if (current_ != nullptr) {
        qCWarning(platformLog) << "A second frame loop replaces the current one";
    }
    current_ = this;
    realTimeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&realTimeTimer_, &QTimer::timeout, this, &FrameLoop::tick);
}

FrameLoop::~FrameLoop() {
    stopRealTime();
    uninstallAnimationDriver();
    routines_->stopAll();
    // An object deleted along with its parent earlier in this list reads as null here, and
    // deleting null does nothing.
    for (const QPointer<QObject>& object : disposals_) {
        delete object.data();
    }
    // A newer loop may have taken over current_; it must stay reachable after this one goes.
    if (current_ == this) {
        current_ = nullptr;
    }
}

FrameLoop* FrameLoop::current() {
    return current_;
}

void FrameLoop::step(double seconds) {
    if (stepping_) {
        qCWarning(platformLog) << "FrameLoop::step called from inside a frame; ignored";
        return;
    }
    // Clears the flag on every way out of step. If an exception left it set, all later steps would
    // be ignored as nested ones.
    struct SteppingMark {
        bool& stepping;
        explicit SteppingMark(bool& flag)
            : stepping(flag) {
            stepping = true;
        }
        ~SteppingMark() { stepping = false; }
    } mark(stepping_);
    // A NaN would poison the clock for good; it counts as no time.
    frameSeconds_ = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, longestFrameSeconds);
    // The clamp keeps time_ from running backwards: a length of -1 adds 0, and a stall of 2 s adds
    // 1/3 s.
    time_ += frameSeconds_;
    ++frameNumber_;

    startFrame();
    runFixedSteps(frameSeconds_);
    // An empty hook is skipped, since calling it would throw and report an error in each frame.
    if (inputSnapshot_) {
        guard("input snapshot", nullptr, inputSnapshot_);
    }
    runUpdates([](Component& component, double dt) { component.onUpdate(dt); }, frameSeconds_, "update");
    routines_->resumeFramePhase();
    runUpdates([](Component& component, double dt) { component.onLateUpdate(dt); }, frameSeconds_,
               "lateUpdate");
    if (!isRealTime()) {
        // Qt starts animations and QML timers through posted events; with no event loop between frames
        // (tests, benchmarks) deliver what is posted here, so they run on this frame's time. Deferred
        // deletions stay for the event loop.
        QCoreApplication::sendPostedEvents();
    }
    if (animationDriver_->isRunning()) {
        guard("animations", nullptr, [this] { animationDriver_->advance(); });
    }
    routines_->resumeEndOfFrame();
}

void FrameLoop::startFrame() {
    guard("frame start", nullptr, [this] { frameStarted.raise(); });
    std::vector<QPointer<QObject>> disposals;
    // A destructor may ask for further disposals. The swap keeps the list being walked unchanged,
    // and the new entries wait for the next frame.
    disposals.swap(disposals_);
    for (const QPointer<QObject>& object : disposals) {
        delete object.data();
    }
    runStarts();
}

// Components enabled by another component's `started` start in the same frame start.
void FrameLoop::runStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<QPointer<Component>> pending;
        pending.swap(pendingStarts_);
        for (const QPointer<Component>& component : pending) {
            if (component.isNull()) {
                continue;
            }
            // Cleared before the checks below, so a component that was disabled while it waited
            // can be queued again when it is next enabled.
            component->startQueued_ = false;
            if (!component->running_ || component->started_ || component->destroyed_) {
                continue;
            }
            component->started_ = true;
            // Joins the update list before its hook runs, so it gets this frame's updates even if
            // onStarted throws.
            started_.push_back(component);
            guard("started", component, [&component] { component->onStarted(); });
        }
    }
}

void FrameLoop::runFixedSteps(double seconds) {
    fixedAccumulator_ += seconds;
    // A small tolerance keeps 0.02 + 0.02 + ... from losing a step to rounding.
    constexpr double tolerance = 1e-9;
    // A frame of 0.05 s on an empty accumulator runs two steps and leaves 0.01 s for the next
    // frame. The longest frame, 1/3 s, runs 16 and leaves about 0.013 s.
    while (fixedAccumulator_ + tolerance >= fixedStepSeconds) {
        fixedAccumulator_ -= fixedStepSeconds;
        runUpdates([](Component& component, double dt) { component.onFixedUpdate(dt); }, fixedStepSeconds,
                   "fixedUpdate");
    }
    // The tolerance can let a step run a hair early: 0.0199999995 s passes the test and leaves a
    // tiny negative rest, which is dropped here.
    fixedAccumulator_ = std::max(fixedAccumulator_, 0.0);
}

// Entries that are gone are only noted during the walk and erased after it, so indexes hold while
// hooks run. Components that aren't running stay listed but get no call until they run again.
void FrameLoop::runUpdates(void (*hook)(Component&, double), double seconds, const char* where) {
    const std::size_t count = started_.size();
    bool anyGone = false;
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = started_[index].data();
        if (component == nullptr || component->destroyed_) {
            anyGone = true;
            continue;
        }
        if (component->running_) {
            guard(where, component, [hook, component, seconds] { hook(*component, seconds); });
        }
    }
    if (anyGone) {
        std::erase_if(started_, [](const QPointer<Component>& component) {
            return component.isNull() || component->destroyed_;
        });
    }
}

// A component that has started or is already waiting gets no second entry, however often it is
// disabled and enabled.
void FrameLoop::queueStart(Component* component) {
    if (component->started_ || component->startQueued_) {
        return;
    }
    component->startQueued_ = true;
    pendingStarts_.emplace_back(component);
}

void FrameLoop::disposeAtNextFrame(QObject* object) {
    if (object != nullptr) {
        disposals_.emplace_back(object);
    }
}

void FrameLoop::report(const char* where, const QObject* who, const QString& message) {
    const QString origin =
        who == nullptr ? QString()
                       : QStringLiteral(" of %1 \"%2\"")
                             .arg(QString::fromLatin1(who->metaObject()->className()), who->objectName());
    // All three texts go into one arg call, so a "%1" inside the exception's message is not taken
    // for a place to fill in.
    const QString line =
        QStringLiteral("Uncaught exception in %1%2: %3").arg(QString::fromLatin1(where), origin, message);
    qCCritical(platformLog).noquote() << line;
    Q_EMIT uncaughtException(line);
}

// With the wall clock set to 08:00:00 at loop time 10 s, a loop time of 12.5 s gives 08:00:02.500.
QDateTime FrameLoop::now() const {
    return wallClockBase_.addMSecs(std::llround((time_ - wallClockBaseTime_) * 1000.0));
}

void FrameLoop::setWallClock(const QDateTime& dateTime) {
    wallClockBase_ = dateTime;
    wallClockBaseTime_ = time_;
}

void FrameLoop::setInputSnapshot(std::function<void()> takeSnapshot) {
    inputSnapshot_ = std::move(takeSnapshot);
}

void FrameLoop::startRealTime(int intervalMilliseconds) {
    realTimeClock_.start();
    realTimeTimer_.start(intervalMilliseconds);
}

void FrameLoop::stopRealTime() {
    realTimeTimer_.stop();
}

bool FrameLoop::isRealTime() const {
    return realTimeTimer_.isActive();
}

void FrameLoop::tick() {
    // The step gets the measured time, so a tick that comes after 40 ms steps 0.04 s whatever the
    // timer's interval. Restarting the clock before the step makes the time spent in it count
    // towards the next frame.
    const qint64 nanoseconds = realTimeClock_.nsecsElapsed();
    realTimeClock_.restart();
    step(static_cast<double>(nanoseconds) / 1e9);
}

void FrameLoop::installAnimationDriver() {
    if (!animationDriverInstalled_) {
        animationDriver_->installOnLoop();
        animationDriverInstalled_ = true;
    }
}

void FrameLoop::uninstallAnimationDriver() {
    // Does nothing when the driver isn't installed, so the destructor can call this without asking
    // first.
    if (animationDriverInstalled_) {
        animationDriver_->uninstallFromLoop();
        animationDriverInstalled_ = false;
    }
}

bool FrameLoop::isAnimationDriverInstalled() const {
    return animationDriverInstalled_;
}

} // namespace platform
