/*
 * Drives the frame loop with hand-picked frame lengths and checks phase order, time keeping,
 * exception handling, and animations that follow loop time. Scenes with recording components write
 * their hooks to a journal, and a routine writes to the same journal, so one list shows how they
 * interleave. Nothing waits for real time: the loop moves on by the seconds passed to step().
 */
#include "FrameLoop.h"

#include "Lifecycle.h"
#include "Recorder.h"
#include "Routine.h"
#include "Scene.h"
#include "SceneFixture.h"

#include <QDateTime>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTimeZone>
#include <QVariantAnimation>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Journal = std::vector<std::string>;

namespace {

// Waits once for each of the two routine phases per round, so a frame leaves one entry during the
// update part and one at its end.
platform::Routine recordPhases() {
    for (;;) {
        co_await platform::nextFrame();
        Recorder::journal().push_back("routine:frame");
        co_await platform::endOfFrame();
        Recorder::journal().push_back("routine:end");
    }
}

class FrameLoopTest : public SceneFixture {};

TEST_F(FrameLoopTest, RunsThePhasesInOrder) {
    ASSERT_NE(loadQml("Phases", R"(import QtQuick
        import Pneumora.Test
        Item { Recorder { label: "c"; recordFrames: true } })"),
              nullptr);
    loop->setInputSnapshot([] { Recorder::journal().push_back("input"); });
    // This frame gets the component started before the measured one. It also leaves 16 ms toward
    // the next 20 ms fixed step, so the 20 ms frame below makes 36 ms and runs exactly one
    // fixedUpdate.
    loop->step(0.016);
    platform::startRoutine(nullptr, recordPhases());
    takeJournal();
    loop->step(0.020);
    EXPECT_EQ(takeJournal(), (Journal{"c:fixedUpdate", "input", "c:update", "routine:frame", "c:lateUpdate",
                                      "routine:end"}));
}

TEST_F(FrameLoopTest, CapsLongFramesAndMovesTheWallClockWithLoopTime) {
    // Frame lengths are clamped: 5 s counts as a third of a second and -1 as zero. The NaN frame
    // must add nothing either, or the loop time would stay NaN from then on.
    loop->step(5.0);
    EXPECT_DOUBLE_EQ(loop->frameSeconds(), 1.0 / 3.0);
    loop->step(-1.0);
    EXPECT_DOUBLE_EQ(loop->frameSeconds(), 0.0);
    loop->step(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(loop->time(), 1.0 / 3.0);

    const QDateTime start(QDate(2024, 3, 7), QTime(9, 5, 30), QTimeZone::utc());
    loop->setWallClock(start);
    // 240 frames of 0.25 s make 60 s. The length lies under the cap and is exact in binary, so the
    // sum has no rounding error. With the three frames above, the frame number reaches 243.
    for (int frame = 0; frame < 240; ++frame) {
        loop->step(0.25);
    }
    EXPECT_EQ(loop->now(), start.addSecs(60));
    EXPECT_EQ(loop->frameNumber(), 243U);
}

// Throws from update to show the frame goes on without it.
class Throwing : public platform::Component {
public:
    using Component::Component;

protected:
    void onUpdate(double) override { throw std::runtime_error("broken sensor"); }
};

TEST_F(FrameLoopTest, CatchesExceptionsAtTheFrameBoundary) {
    platform::Scene* scene = loadQml("Throwing", R"(import QtQuick
        import Pneumora.Test
        Item { Recorder { label: "after"; recordFrames: true } })");
    ASSERT_NE(scene, nullptr);
    auto* throwing = new Throwing(scene->root());
    throwing->setObjectName(QStringLiteral("Sensor"));
    scenes->addComponent<Throwing>(scene->root());             // one added through the manager ...
    platform::Lifecycle::attach(*throwing, scene->injector()); // ... and one attached by hand
    QSignalSpy reported(loop.get(), &platform::FrameLoop::uncaughtException);
    loop->step(0.016);
    takeJournal();
    loop->step(0.016);
    // Two throwing components over two frames give four reports. The named one was attached
    // second, so it is the second report of the first frame, at index 1.
    EXPECT_EQ(reported.count(), 4);
    EXPECT_TRUE(reported.last().at(0).toString().contains(QStringLiteral("broken sensor")));
    EXPECT_TRUE(reported.at(1).at(0).toString().contains(QStringLiteral("\"Sensor\"")));
    // The second 16 ms frame brings the total to 32 ms, enough for one fixed step. The recorder
    // still gets its hooks although two components throw in the same frame.
    EXPECT_EQ(takeJournal(), (Journal{"after:fixedUpdate", "after:update", "after:lateUpdate"}));
}

TEST_F(FrameLoopTest, AnimationsAndQmlTimersRunOnLoopTime) {
    // Installed before the animation and the timer start, so both are measured in loop time from
    // their beginning.
    loop->installAnimationDriver();
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(100.0);
    animation.setDuration(1000);
    animation.start();

    QQmlComponent component(engine.get());
    component.setData(R"(import QtQuick
        Timer { property int fired: 0; interval: 1000; repeat: true; running: true; onTriggered: fired++ })",
                      QUrl(QStringLiteral("file:///scenes/Timer.qml")));
    std::unique_ptr<QObject> timer(component.create());
    ASSERT_NE(timer, nullptr);

    // Ten frames of 0.05 s reach 0.5 s: half of the animation's range, and too early for the 1 s
    // timer. The 20 frames of 0.1 s below bring the total to 2.5 s, past the animation's end and
    // the timer's ticks at 1 s and 2 s.
    for (int frame = 0; frame < 10; ++frame) {
        loop->step(0.05);
    }
    EXPECT_NEAR(animation.currentValue().toDouble(), 50.0, 2.0);
    EXPECT_EQ(timer->property("fired").toInt(), 0);
    for (int frame = 0; frame < 20; ++frame) {
        loop->step(0.1);
    }
    EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(timer->property("fired").toInt(), 2);
    // An installed driver times the animations of the whole thread, so it must not stay behind for
    // later tests.
    loop->uninstallAnimationDriver();
}

} // namespace
