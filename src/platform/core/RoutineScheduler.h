#pragma once

// Keeps the started routines of one frame loop and resumes them at their frame phases. A routine suspended
// on a wait is listed in exactly one queue; queues are filtered by frame number, so a routine that waits for
// the next frame during this frame's routine phase (or before it) resumes in the next frame, not this one.

#include "Routine.h"

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class FrameLoop;

namespace detail {

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    QPointer<QObject> owner;
    const QObject* ownerAddress = nullptr;
    std::coroutine_handle<RoutinePromise> root;
    std::coroutine_handle<> resumePoint; // the innermost suspended routine of the chain
    QMetaObject::Connection ownerConnection;
    std::vector<QMetaObject::Connection> waitConnections; // of the current signal wait
    quint64 waitSerial = 0;                               // counts suspensions, to spot stale signals
    std::vector<std::shared_ptr<RoutineState>> waiters;   // routines awaiting this one's end
    int executing = 0;
    bool stopped = false;
    bool ended = false;
};

} // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(FrameLoop& loop);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(QObject* owner, Routine routine);
    void stop(const std::shared_ptr<detail::RoutineState>& state);
    void stopOwnedBy(const QObject* owner);
    void stopAll();
    std::size_t runningCount() const;

    // Frame phases, called by the loop.
    void resumeFramePhase();
    void resumeEndOfFrame();

    // Waits, called by the awaiters.
    void waitNextFrame(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> point);
    void waitEndOfFrame(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> point);
    void waitSeconds(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> point,
                     double seconds);
    void waitUntil(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> point,
                   std::function<bool()> predicate);
    // A wait that ends when `markReady` is called with the serial it returns.
    quint64 waitReady(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> point);
    void markReady(const std::shared_ptr<detail::RoutineState>& state, quint64 serial);
    void waitEnd(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> point,
                 const std::shared_ptr<detail::RoutineState>& target);

private:
    struct Waiting {
        std::shared_ptr<detail::RoutineState> state;
        quint64 sinceFrame = 0;
        quint64 serial = 0;
        double untilTime = 0.0;
        std::function<bool()> predicate;
        bool ready = false;
    };
    using Queue = std::vector<Waiting>;

    void enqueue(Queue& queue, const std::shared_ptr<detail::RoutineState>& state,
                 std::coroutine_handle<> point, Waiting waiting);
    template <typename Due> void resumeDue(Queue& queue, Due isDue);
    void resume(const std::shared_ptr<detail::RoutineState>& state);
    void end(const std::shared_ptr<detail::RoutineState>& state);
    void destroyFrame(detail::RoutineState& state);

    FrameLoop& loop_;
    std::vector<std::shared_ptr<detail::RoutineState>> running_;
    Queue nextFrame_;
    Queue endOfFrame_;
    Queue timed_;
    Queue conditions_; // predicates and signals
};

} // namespace platform
