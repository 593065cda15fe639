#pragma once

// The one clock of the application. Each `step(seconds)` is one frame, in this order:
//   frame start (deferred unloads and deletions, then `started` of components enabled since the last frame)
//   fixed steps of 20 ms, accumulated across frames, each calling `fixedUpdate`
//   the input snapshot hook
//   `update` of every started, active and enabled component
//   routines waiting for the next frame, for seconds, for a predicate or a signal
//   `lateUpdate`
//   events posted since the last frame (when stepped by hand), then QML animations and timers, advanced to
//   the loop's time
//   routines waiting for the end of the frame
// One frame counts at most 1/3 s, however long it took. The window drives the loop from a timer with real
// elapsed time; tests and benchmarks call `step` themselves, so an hour of ventilation runs in seconds.
// Exceptions from hooks and routines are caught here, logged and reported by `uncaughtException`; they
// never travel through Qt. There is at most one loop at a time (`current`).

#include "Event.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Component;
class FrameAnimationDriver;
class RoutineScheduler;

class FrameLoop : public QObject {
    Q_OBJECT

public:
    static constexpr double fixedStepSeconds = 0.020;
    static constexpr double longestFrameSeconds = 1.0 / 3.0;

    explicit FrameLoop(QObject* parent = nullptr);
    ~FrameLoop() override;

    // The loop that exists now, or nullptr.
    static FrameLoop* current();

    void step(double seconds);

    // Drives `step` from a timer with the real time elapsed between ticks (the application's mode).
    void startRealTime(int intervalMilliseconds = 16);
    void stopRealTime();
    bool isRealTime() const;

    // Makes QML animations and timers run on this loop's time. Qt's scene graph may install its own
    // driver when the first window appears, so the application calls this after creating its window.
    void installAnimationDriver();
    void uninstallAnimationDriver();
    bool isAnimationDriverInstalled() const;

    double time() const { return time_; }                 // loop seconds since the loop was made
    double frameSeconds() const { return frameSeconds_; } // the current (or last) frame's duration
    quint64 frameNumber() const { return frameNumber_; }  // 1 during the first step
    bool isStepping() const { return stepping_; }

    // The wall clock moves with the loop's time from the point last set (by default the real time when
    // the loop was made).
    QDateTime now() const;
    void setWallClock(const QDateTime& dateTime);

    // Called once a frame between the fixed steps and `update`.
    void setInputSnapshot(std::function<void()> takeSnapshot);

    RoutineScheduler& routines() { return *routines_; }

    // Raised first thing in each frame, before the components enabled since the last frame start.
    Event<> frameStarted;

    // Deletes the object at the start of the next frame (or at once when the loop goes).
    void disposeAtNextFrame(QObject* object);

    // Runs `work`, logging and reporting an exception instead of letting it through. `where` and `who`
    // name the hook and object in the log line.
    template <typename Work> void guard(const char* where, const QObject* who, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            report(where, who, QString::fromUtf8(error.what()));
        } catch (...) {
            report(where, who, QStringLiteral("unknown exception"));
        }
    }

    // For the component lifecycle: `started` runs at the next frame start; started components get updates.
    void queueStart(Component* component);

Q_SIGNALS:
    void uncaughtException(const QString& message);

private:
    void report(const char* where, const QObject* who, const QString& message);
    void startFrame();
    void runStarts();
    void runFixedSteps(double seconds);
    void runUpdates(void (*hook)(Component&, double), double seconds, const char* where);
    void tick();

    static FrameLoop* current_;

    double time_ = 0.0;
    double frameSeconds_ = 0.0;
    double fixedAccumulator_ = 0.0;
    quint64 frameNumber_ = 0;
    bool stepping_ = false;
    QDateTime wallClockBase_;
    double wallClockBaseTime_ = 0.0;
    std::function<void()> inputSnapshot_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<FrameAnimationDriver> animationDriver_;
    std::vector<QPointer<Component>> pendingStarts_;
    std::vector<QPointer<Component>> started_;
    std::vector<QPointer<QObject>> disposals_;
    bool animationDriverInstalled_ = false;
    QTimer realTimeTimer_;
    QElapsedTimer realTimeClock_;
};

} // namespace platform
