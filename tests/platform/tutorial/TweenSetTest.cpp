/*
 * Steps a frame loop by hand to check how tweens advance, finish, jump to their end and stop.
 */
#include "TweenSet.h"

#include "FrameLoop.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

using platform::FrameLoop;
using platform::TweenSet;

TEST(TweenSet, MovesWithTheLoopAndEndsExactlyOnTheTarget) {
    FrameLoop loop;
    TweenSet tweens(loop);
    double value = -1.0;
    int done = 0;
    tweens.start(
        0.0, 1.0, 0.5, [&](double v) { value = v; }, [&] { ++done; });
    // start() applies the first value at once, before a frame has run.
    EXPECT_DOUBLE_EQ(value, 0.0);
    loop.step(0.1);
    // 0.1 s of 0.5 s is a fifth of the way, so progress is linear.
    EXPECT_NEAR(value, 0.2, 1e-9);
    for (int frame = 0; frame < 4; ++frame)
        loop.step(0.1);
    // An exact comparison: the last step must deliver the target itself, not a sum with rounding
    // errors.
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.running(), 0);
}

TEST(TweenSet, CompleteAllJumpsEveryTweenToItsEnd) {
    FrameLoop loop;
    TweenSet tweens(loop);
    double alpha = 0.0;
    double scale = 0.0;
    int done = 0;
    tweens.start(
        0.0, 0.75, 2.0, [&](double v) { alpha = v; }, [&] { ++done; });
    tweens.start(
        1.0, 1.3, 2.0, [&](double v) { scale = v; }, [&] { ++done; });
    loop.step(0.1);
    tweens.completeAll();
    EXPECT_EQ(alpha, 0.75);
    EXPECT_EQ(scale, 1.3);
    EXPECT_EQ(done, 2);
    // Another step shows that completed tweens are gone and do not report done twice.
    loop.step(0.1);
    EXPECT_EQ(done, 2);
}

TEST(TweenSet, StopAllAndADestroyedGuardLeaveValuesWhereTheyAre) {
    FrameLoop loop;
    TweenSet tweens(loop);
    double value = 0.0;
    auto guard = std::make_unique<QObject>();
    int done = 0;
    tweens.start(
        0.0, 1.0, 1.0, [&](double v) { value = v; }, [&] { ++done; }, guard.get());
    loop.step(0.1);
    loop.step(0.1);
    const double reached = value;
    // Destroying the guard ends its tween without a last value and without the done callback.
    guard.reset();
    loop.step(0.5);
    EXPECT_EQ(value, reached);

    tweens.start(
        0.0, 1.0, 1.0, [&](double v) { value = v; }, [&] { ++done; });
    tweens.stopAll();
    loop.step(2.0);
    // The second start() reset the value to 0.0, and stopAll() keeps it there although the step
    // would outlast the tween.
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(done, 0);
}
