/*
 * Connects coroutine frames to the scheduler that resumes them. A routine is created suspended and
 * handed over by startRoutine; from then on each wait's await_suspend reads the started routine's
 * shared state from the promise and files the suspended handle with that state's scheduler. Inline
 * children borrow the same state, so a chain of awaits counts as one started routine with one
 * resume point. Errors travel up the chain through the promises.
 */
#include "Routine.h"

#include "FrameLoop.h"
#include "PlatformLog.h"
#include "RoutineScheduler.h"

#include <utility>

namespace platform {

namespace detail {

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// The frame stays suspended at its end instead of freeing itself, so `done()` and the stored error
// can still be read; whoever owns the handle destroys it.
std::coroutine_handle<>
RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept {
    // An inline child hands back to its awaiter; a started routine returns to whoever resumed it.
    if (std::coroutine_handle<> continuation = self.promise().continuation) {
        return continuation;
    }
    return std::noop_coroutine();
}

} // namespace detail

Routine::Routine(Routine&& other) noexcept
    : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far would leak if the handle were simply overwritten.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<Routine::promise_type> Routine::release() noexcept {
    return std::exchange(handle_, {});
}

// Sharing the parent's state makes a wait inside the child suspend the whole chain; returning the
// child's handle runs it at once, without a nested resume().
std::coroutine_handle<>
Routine::InlineAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

// Throws the child's error at the parent's co_await, where the parent can catch it; a null child
// has nothing to report.
void Routine::InlineAwaiter::await_resume() const {
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

bool RoutineHandle::isRunning() const {
    return state_ && !state_->ended;
}

void RoutineHandle::stop() {
    if (state_ && !state_->ended) {
        state_->scheduler->stop(state_);
    }
}

bool RoutineHandle::EndAwaiter::await_ready() const noexcept {
    return !target || target->ended;
}

void RoutineHandle::EndAwaiter::await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
    const auto& state = waiter.promise().state;
    state->scheduler->waitEnd(state, waiter, target);
}

namespace {

RoutineScheduler* currentScheduler() {
    FrameLoop* loop = FrameLoop::current();
    return loop == nullptr ? nullptr : &loop->routines();
}

} // namespace

// Without a loop, `routine` is destroyed unstarted and the caller gets a null handle.
RoutineHandle startRoutine(QObject* owner, Routine routine) {
    RoutineScheduler* scheduler = currentScheduler();
    if (scheduler == nullptr) {
        qCWarning(platformLog) << "startRoutine without a frame loop; the routine does not run";
        return {};
    }
    return scheduler->start(owner, std::move(routine));
}

void stopRoutines(const QObject* owner) {
    if (RoutineScheduler* scheduler = currentScheduler()) {
        scheduler->stopOwnedBy(owner);
    }
}

void NextFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
    const auto& state = waiter.promise().state;
    state->scheduler->waitNextFrame(state, waiter);
}

void EndOfFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
    const auto& state = waiter.promise().state;
    state->scheduler->waitEndOfFrame(state, waiter);
}

void WaitSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
    const auto& state = waiter.promise().state;
    state->scheduler->waitSeconds(state, waiter, seconds);
}

// The predicate can be moved out, since await_ready has already made its call.
void WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
    const auto& state = waiter.promise().state;
    state->scheduler->waitUntil(state, waiter, std::move(predicate));
}

namespace detail {

void waitForCallback(std::coroutine_handle<RoutinePromise> waiter,
                     const std::function<QMetaObject::Connection(std::function<void()>)>& connect,
                     const QObject* sender) {
    const std::shared_ptr<RoutineState>& state = waiter.promise().state;
    RoutineScheduler* scheduler = state->scheduler;
    // The serial must exist before anything is connected, as both callbacks carry it to show which
    // wait they belong to. They hold the state weakly, so a connection does not keep it alive.
    const quint64 serial = scheduler->waitReady(state, waiter);
    std::weak_ptr<RoutineState> weak = state;
    auto fired = [scheduler, weak, serial] {
        if (auto alive = weak.lock()) {
            scheduler->markReady(alive, serial);
        }
    };
    state->waitConnections.push_back(connect(fired));
    // A sender that goes before signalling ends the wait too, so the routine can see it is gone.
    state->waitConnections.push_back(QObject::connect(sender, &QObject::destroyed, fired));
}

} // namespace detail

} // namespace platform
