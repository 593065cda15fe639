/*
 * Runs started routines in steps, from one suspension to the next. start() takes the coroutine
 * frame over and runs its first step; each wait then files the state in a queue, or with the
 * routine it waits for, and a frame phase resumes the entries that are due. The scheduler runs
 * steps only through resume() and finishes routines only through end(), which reports an error,
 * destroys the frame and wakes the waiters. Each suspension raises waitSerial, so entries and
 * signals from an earlier wait no longer match.
 */
#include "RoutineScheduler.h"

#include "FrameLoop.h"

#include <algorithm>
#include <utility>

namespace platform {

using detail::RoutineState;

RoutineScheduler::RoutineScheduler(FrameLoop& loop)
    : loop_(loop) {}

RoutineScheduler::~RoutineScheduler() {
    stopAll();
}

// Takes the frame out of `routine`, so from here destroyFrame() is what frees it. An empty routine
// gives a null handle.
RoutineHandle RoutineScheduler::start(QObject* owner, Routine routine) {
    std::coroutine_handle<Routine::promise_type> root = routine.release();
    if (!root) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->scheduler = this;
    state->owner = owner;
    state->ownerAddress = owner;
    state->root = root;
    state->resumePoint = root;
    root.promise().state = state;
    if (owner != nullptr) {
        // The weak pointer keeps the connection from holding the state alive, and `loop_` as
        // context ends the connection with the loop.
        std::weak_ptr<RoutineState> weak = state;
        state->ownerConnection = QObject::connect(owner, &QObject::destroyed, &loop_, [this, weak] {
            if (auto alive = weak.lock()) {
                stop(alive);
            }
        });
    }
    // Listed before its first step, because a routine that finishes within that step is erased
    // from the list by end().
    running_.push_back(state);
    resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
    if (state->ended || state->stopped || !state->resumePoint) {
        return;
    }
    for (const QMetaObject::Connection& connection : state->waitConnections) {
        QObject::disconnect(connection);
    }
    state->waitConnections.clear();
    // The point is taken out first, so a second resume() during the step finds none and returns;
    // the step's next wait sets a new one.
    std::coroutine_handle<> point = std::exchange(state->resumePoint, {});
    ++state->executing;
    point.resume(); // exceptions stay in the promises; they never leave resume()
    --state->executing;
    if (state->executing > 0) {
        return;
    }
    if (state->stopped || state->root.done()) {
        end(state);
    }
}

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& state) {
    if (state->ended || state->stopped) {
        return;
    }
    state->stopped = true;
    // A routine that stops itself (or is stopped from code it called) goes when it next suspends.
    if (state->executing == 0) {
        end(state);
    }
}

void RoutineScheduler::end(const std::shared_ptr<RoutineState>& state) {
    if (state->ended) {
        return;
    }
    // Set before the rest runs, since destructors of the routine's locals may call stop() on this
    // same routine.
    state->ended = true;
    QObject::disconnect(state->ownerConnection);
    for (const QMetaObject::Connection& connection : state->waitConnections) {
        QObject::disconnect(connection);
    }
    state->waitConnections.clear();
    // The error lives in the promise, so it is read before the frame goes.
    if (state->root && state->root.done() && state->root.promise().error) {
        std::exception_ptr error = state->root.promise().error;
        loop_.guard("routine", state->owner, [error] { std::rethrow_exception(error); });
    }
    destroyFrame(*state);
    std::erase(running_, state);

    std::vector<std::shared_ptr<RoutineState>> waiters = std::move(state->waiters);
    for (const std::shared_ptr<RoutineState>& waiter : waiters) {
        // After a natural end the waiters go on at once, in the same frame; after a stop, in the next
        // routine phase, so that `stop` does not run other routines inside its caller.
        if (state->stopped) {
            markReady(waiter, waiter->waitSerial);
        } else {
            resume(waiter);
        }
    }
}

void RoutineScheduler::destroyFrame(RoutineState& state) {
    if (std::coroutine_handle<Routine::promise_type> root = std::exchange(state.root, {})) {
        state.resumePoint = {};
        root.destroy();
    }
}

void RoutineScheduler::stopOwnedBy(const QObject* owner) {
    // Walks a copy, because stop() can erase from running_. The raw address is compared, since the
    // QPointer already reads null while the owner's `destroyed` is being emitted.
    const auto running = running_;
    for (const std::shared_ptr<RoutineState>& state : running) {
        if (state->ownerAddress == owner) {
            stop(state);
        }
    }
}

void RoutineScheduler::stopAll() {
    const auto running = running_;
    for (const std::shared_ptr<RoutineState>& state : running) {
        stop(state);
    }
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& state) { return !state->ended; }));
}

void RoutineScheduler::enqueue(Queue& queue, const std::shared_ptr<RoutineState>& state,
                               std::coroutine_handle<> point, Waiting waiting) {
    state->resumePoint = point;
    ++state->waitSerial;
    waiting.state = state;
    waiting.serial = state->waitSerial;
    waiting.sinceFrame = loop_.frameNumber();
    queue.push_back(std::move(waiting));
}

// Resumes the entries that are due now; entries added while they run wait for a later phase.
template <typename Due> void RoutineScheduler::resumeDue(Queue& queue, Due isDue) {
    // Swapping the queue out lets routines and predicates add entries while it is walked. Every
    // entry is judged before the first routine runs, and resume() checks again in case one due
    // routine has stopped another.
    Queue current;
    current.swap(queue);
    Queue due;
    for (Waiting& waiting : current) {
        if (waiting.state->ended || waiting.state->stopped || waiting.serial != waiting.state->waitSerial) {
            continue;
        }
        if (isDue(waiting)) {
            due.push_back(std::move(waiting));
        } else {
            queue.push_back(std::move(waiting));
        }
    }
    for (const Waiting& waiting : due) {
        resume(waiting.state);
    }
}

void RoutineScheduler::resumeFramePhase() {
    const quint64 frame = loop_.frameNumber();
    const double now = loop_.time();
    constexpr double tolerance = 1e-9;
    resumeDue(nextFrame_, [frame](const Waiting& waiting) { return waiting.sinceFrame < frame; });
    // A wait of 0.5 begun at time 10.0 ends at 10.5; the tolerance lets a frame at 10.4999999995
    // count, so rounding does not cost an extra frame.
    resumeDue(timed_, [frame, now](const Waiting& waiting) {
        return waiting.sinceFrame < frame && now + tolerance >= waiting.untilTime;
    });
    resumeDue(conditions_, [this, frame](const Waiting& waiting) {
        // A fired signal needs no later frame, unlike a predicate, which await_ready has already
        // tried in the frame where the wait began.
        if (waiting.ready) {
            return true;
        }
        if (!waiting.predicate || waiting.sinceFrame >= frame) {
            return false;
        }
        bool holds = false;
        // Stays true when the predicate throws, which then stops the routine; its entry goes back
        // to the queue and is dropped at the next pass.
        bool failed = true;
        loop_.guard("routine condition", waiting.state->owner, [&] {
            holds = waiting.predicate();
            failed = false;
        });
        if (failed) {
            stop(waiting.state);
        }
        return holds;
    });
}

void RoutineScheduler::resumeEndOfFrame() {
    resumeDue(endOfFrame_, [](const Waiting&) { return true; });
}

void RoutineScheduler::waitNextFrame(const std::shared_ptr<RoutineState>& state,
                                     std::coroutine_handle<> point) {
    enqueue(nextFrame_, state, point, {});
}

void RoutineScheduler::waitEndOfFrame(const std::shared_ptr<RoutineState>& state,
                                      std::coroutine_handle<> point) {
    enqueue(endOfFrame_, state, point, {});
}

void RoutineScheduler::waitSeconds(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> point,
                                   double seconds) {
    // Zero or negative seconds still wait for a later frame, because the frame check applies as
    // well.
    Waiting waiting;
    waiting.untilTime = loop_.time() + seconds;
    enqueue(timed_, state, point, std::move(waiting));
}

void RoutineScheduler::waitUntil(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> point,
                                 std::function<bool()> predicate) {
    Waiting waiting;
    waiting.predicate = std::move(predicate);
    enqueue(conditions_, state, point, std::move(waiting));
}

quint64 RoutineScheduler::waitReady(const std::shared_ptr<RoutineState>& state,
                                    std::coroutine_handle<> point) {
    enqueue(conditions_, state, point, {});
    return state->waitSerial;
}

// Ignores a callback of an earlier wait: serial 7 arriving when the routine is at wait 8 does
// nothing.
void RoutineScheduler::markReady(const std::shared_ptr<RoutineState>& state, quint64 serial) {
    if (state->ended || state->stopped || state->waitSerial != serial || !state->resumePoint) {
        return;
    }
    for (Waiting& waiting : conditions_) {
        if (waiting.state == state) {
            waiting.ready = true;
            return;
        }
    }
    // A routine waiting through waitEnd() has no queue entry, so one is added here, already marked
    // ready.
    Waiting waiting;
    waiting.state = state;
    waiting.serial = serial;
    waiting.sinceFrame = loop_.frameNumber();
    waiting.ready = true;
    conditions_.push_back(std::move(waiting));
}

void RoutineScheduler::waitEnd(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> point,
                               const std::shared_ptr<RoutineState>& target) {
    state->resumePoint = point;
    ++state->waitSerial;
    target->waiters.push_back(state);
}

} // namespace platform
