#pragma once

// Routines: C++20 coroutines that run on the frame loop.
//
//   platform::Routine blink(QQuickItem* item) {
//       for (;;) {
//           item->setOpacity(1.0 - item->opacity());
//           co_await platform::waitSeconds(0.5);
//       }
//   }
//   RoutineHandle handle = platform::startRoutine(component, blink(item));
//
// A `Routine` does nothing until it is started (or awaited); `startRoutine` runs its first step inside the
// call, up to its first wait. A routine can wait for the next frame, the end of the frame, loop seconds,
// a predicate, a Qt signal, another started routine (its handle), or a routine awaited inline, which runs
// at once and hands back in the same frame when it ends. A routine stops when it returns, when its handle's
// `stop` is called, or when its owner goes (a QObject destroyed, a component destroyed; deactivation does
// not stop it); a stopped routine's frame is destroyed, so its locals clean up, but never while it is
// itself running: then the destruction waits until it next suspends. An exception that leaves a started
// routine is logged and ends it.

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Routine;
class RoutineScheduler;
class RoutineHandle;

namespace detail {

struct RoutineState;

struct RoutinePromise {
    std::shared_ptr<RoutineState> state;  // the started routine this one runs in
    std::coroutine_handle<> continuation; // the routine awaiting this one inline, if any
    std::exception_ptr error;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

} // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle)
        : handle_(handle) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool isNull() const { return !handle_; }

    // Awaiting a routine runs it inside the awaiting one; the awaiter goes on when it ends, in the same
    // frame.
    struct InlineAwaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume() const;
    };
    InlineAwaiter operator co_await() const& noexcept { return {handle_}; }

private:
    friend class RoutineScheduler;
    std::coroutine_handle<promise_type> release() noexcept;

    std::coroutine_handle<promise_type> handle_;
};

// Refers to a started routine. Copies refer to the same routine; a default handle refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state)
        : state_(std::move(state)) {}

    bool isNull() const { return !state_; }
    bool isRunning() const; // started, not yet ended or stopped
    void stop();            // a null or ended handle is ignored

    // Waiting for a started routine resumes the waiter when that routine ends or is stopped.
    struct EndAwaiter {
        std::shared_ptr<detail::RoutineState> target;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter);
        void await_resume() const noexcept {}
    };
    EndAwaiter operator co_await() const noexcept { return {state_}; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// Starts `routine` on the current frame loop; it stops when `owner` is destroyed (when `owner` is a
// Component, when the component is destroyed). The first step runs before this returns.
RoutineHandle startRoutine(QObject* owner, Routine routine);
// Stops every routine whose owner is `owner`.
void stopRoutines(const QObject* owner);

// Waits until the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter);
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
    return {};
}

// Waits until the end of the current frame (after late update and animations); from inside the end of a
// frame, until the end of the next one.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter);
    void await_resume() const noexcept {}
};
inline EndOfFrame endOfFrame() {
    return {};
}

// Waits for loop seconds: resumes in the routine phase of the first later frame whose time reaches the end.
struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter);
    void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}

// Goes on at once when the predicate holds, else in the routine phase of the first frame where it holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter);
    void await_resume() const noexcept {}
};
inline WaitUntil waitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

namespace detail {
// Resumes `state` in the next routine phase once `connect` has fired its callback (or the sender went).
void waitForCallback(std::coroutine_handle<RoutinePromise> waiter,
                     const std::function<QMetaObject::Connection(std::function<void()>)>& connect,
                     const QObject* sender);
} // namespace detail

// Waits for a signal of `sender` (a reply's `finished`, say). Resumes in the routine phase after the
// signal, or after the sender is destroyed. Check for a reply that finished already before waiting.
template <typename Sender, typename Signal> struct WaitForSignal {
    const Sender* sender;
    Signal signal;
    bool await_ready() const noexcept { return sender == nullptr; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> waiter) {
        const Sender* source = sender;
        Signal which = signal;
        detail::waitForCallback(
            waiter,
            [source, which](std::function<void()> fired) {
                return QObject::connect(source, which, [fired = std::move(fired)] { fired(); });
            },
            source);
    }
    void await_resume() const noexcept {}
};
template <typename Sender, typename Signal>
WaitForSignal<Sender, Signal> waitForSignal(const Sender* sender, Signal signal) {
    return {sender, signal};
}

} // namespace platform
