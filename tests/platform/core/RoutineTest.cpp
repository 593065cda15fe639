/*
 * Checks coroutine routines against a frame loop that the tests step by hand. Small routines push
 * text into the shared steps vector when they begin, resume, end or are destroyed, and the tests
 * compare that list with the order they expect. Since a routine runs up to its first wait inside
 * startRoutine, the first entries exist before any loop.step, and later ones come from stepping
 * the loop, stopping a handle or destroying an owner.
 */
#include "Routine.h"

#include "FrameLoop.h"
#include "RoutineScheduler.h"

#include <QObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::FrameLoop;
using platform::Routine;
using platform::RoutineHandle;

namespace {

std::vector<std::string> steps;

// Notes its end when destroyed, to show that a stopped routine cleans up.
struct Cleanup {
    std::string name;
    // Runs when the coroutine body is left or when its suspended frame is destroyed, so the entry
    // appears on both paths.
    ~Cleanup() { steps.push_back(name + " cleaned up"); }
};

Routine countFrames(int frames) {
    Cleanup cleanup{"counter"};
    for (int frame = 0; frame < frames; ++frame) {
        steps.push_back("frame " + std::to_string(frame));
        co_await platform::nextFrame();
    }
    steps.push_back("counted");
}

Routine child() {
    steps.push_back("child begins");
    co_await platform::endOfFrame();
    steps.push_back("child ends");
}

// The loop is held by reference across the wait, so it must outlive the routine.
Routine parent(FrameLoop& loop) {
    steps.push_back("parent begins");
    co_await child();
    steps.push_back("parent goes on in frame " + std::to_string(loop.frameNumber()));
}

Routine waitFor(double seconds, FrameLoop& loop) {
    co_await platform::waitSeconds(seconds);
    steps.push_back("waited until " + std::to_string(loop.frameNumber()));
}

Routine failing() {
    co_await platform::nextFrame();
    throw std::runtime_error("routine failed");
}

Routine catchesChild() {
    try {
        co_await failing();
    } catch (const std::runtime_error& error) {
        steps.push_back(error.what());
    }
}

Routine awaitOther(RoutineHandle other) {
    co_await other;
    steps.push_back("other ended");
}

// The reference names the caller's variable, which is assigned only after startRoutine returns.
// The first wait is therefore needed: by the next frame self holds this routine's handle, and stop
// acts on it.
Routine stopsItself(RoutineHandle& self) {
    Cleanup cleanup{"self"};
    co_await platform::nextFrame();
    self.stop();
    steps.push_back("still running after stop");
    // The deferred stop takes effect at this wait, so the line after it is not reached.
    co_await platform::nextFrame();
    steps.push_back("never");
}

class RoutineTest : public testing::Test {
protected:
    // The vector outlives each test, so entries of the previous one must go.
    void SetUp() override { steps.clear(); }
    FrameLoop loop;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndNextFrameMeansTheNextOne) {
    RoutineHandle handle = platform::startRoutine(nullptr, countFrames(2));
    EXPECT_EQ(steps, std::vector<std::string>{"frame 0"});
    EXPECT_TRUE(handle.isRunning());
    loop.step(0.016);
    // countFrames(2) waits twice: the first step logs frame 1, the second only leaves the loop and
    // logs the end.
    loop.step(0.016);
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 0", "frame 1", "counted", "counter cleaned up"}));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(loop.routines().runningCount(), 0U);
}

TEST_F(RoutineTest, InlineRoutineHandsBackInTheSameFrame) {
    platform::startRoutine(nullptr, parent(loop));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
    // One step both ends the child and resumes the parent, hence frame 1 and not 2.
    loop.step(0.016);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                               "parent goes on in frame 1"}));
}

TEST_F(RoutineTest, WaitsLoopSeconds) {
    platform::startRoutine(nullptr, waitFor(0.1, loop));
    for (int frame = 0; frame < 10; ++frame) {
        loop.step(0.02);
    }
    // 0.1 s is reached in the fifth frame.
    EXPECT_EQ(steps, std::vector<std::string>{"waited until 5"});
}

TEST_F(RoutineTest, StopsByHandleAndWithOwnerAndCleansUp) {
    RoutineHandle byHandle = platform::startRoutine(nullptr, countFrames(10));
    byHandle.stop();
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 0", "counter cleaned up"}));
    EXPECT_FALSE(byHandle.isRunning());
    // A handle may be stopped again after its routine has ended.
    byHandle.stop();

    steps.clear();
    auto owner = std::make_unique<QObject>();
    RoutineHandle owned = platform::startRoutine(owner.get(), countFrames(10));
    loop.step(0.016);
    owner.reset();
    EXPECT_FALSE(owned.isRunning());
    // A further step shows that no frame 2 follows once the owner is gone.
    loop.step(0.016);
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 0", "frame 1", "counter cleaned up"}));
}

TEST_F(RoutineTest, StoppingItselfIsDeferredUntilItSuspends) {
    RoutineHandle self;
    self = platform::startRoutine(nullptr, stopsItself(self));
    loop.step(0.016);
    loop.step(0.016);
    EXPECT_EQ(steps, (std::vector<std::string>{"still running after stop", "self cleaned up"}));
    EXPECT_FALSE(self.isRunning());
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    RoutineHandle counter = platform::startRoutine(nullptr, countFrames(2));
    platform::startRoutine(nullptr, awaitOther(counter));
    loop.step(0.016);
    // The counter ends in this second step, and its waiter resumes before the step returns.
    loop.step(0.016);
    EXPECT_EQ(steps.back(), "other ended");

    // A stopped routine also releases its waiters, at the next routine phase.
    steps.clear();
    RoutineHandle stopped = platform::startRoutine(nullptr, countFrames(5));
    platform::startRoutine(nullptr, awaitOther(stopped));
    stopped.stop();
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 0", "counter cleaned up"}));
    loop.step(0.016);
    EXPECT_EQ(steps.back(), "other ended");
}

TEST_F(RoutineTest, ExceptionsReachTheAwaiterOrAreReported) {
    platform::startRoutine(nullptr, catchesChild());
    QSignalSpy reported(&loop, &FrameLoop::uncaughtException);
    platform::startRoutine(nullptr, failing());
    // Both runs of failing() throw in this step: the awaited one lands in the catch block, the one
    // started directly has no awaiter and goes out through the signal.
    loop.step(0.016);
    EXPECT_EQ(steps, std::vector<std::string>{"routine failed"});
    ASSERT_EQ(reported.count(), 1);
    EXPECT_TRUE(reported.at(0).at(0).toString().contains(QStringLiteral("routine failed")));
    EXPECT_EQ(loop.routines().runningCount(), 0U);
}

TEST_F(RoutineTest, WaitsForPredicatesAndSignals) {
    bool ready = false;
    // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame, so
    // the closure is a named local that outlives the wait.
    auto untilReady = [&ready]() -> Routine {
        co_await platform::waitUntil([&ready] { return ready; });
        steps.push_back("ready");
    };
    platform::startRoutine(nullptr, untilReady());
    loop.step(0.016);
    EXPECT_TRUE(steps.empty());
    ready = true;
    loop.step(0.016);
    EXPECT_EQ(steps, std::vector<std::string>{"ready"});

    steps.clear();
    QObject reply;
    auto untilSignal = [&reply]() -> Routine {
        co_await platform::waitForSignal(&reply, &QObject::objectNameChanged);
        steps.push_back("signalled");
    };
    RoutineHandle waiting = platform::startRoutine(nullptr, untilSignal());
    loop.step(0.016);
    reply.setObjectName(QStringLiteral("finished"));
    EXPECT_TRUE(steps.empty()); // resumed on the frame, not inside the signal
    loop.step(0.016);
    EXPECT_EQ(steps, std::vector<std::string>{"signalled"});
    EXPECT_FALSE(waiting.isRunning());
}

} // namespace
