/*
 * Runs the state machine runner on the delivered breath mode graph over a fake machine, with a
 * frame loop stepped by hand in place of real time. Starting, stopping and pausing are read back
 * from the simulator events, the counts of the fake controller and the names sent on the
 * navigation channel.
 */
#include "BreathPhaseNodes.h"
#include "FakeBreathMachine.h"
#include "FrameLoop.h"
#include "NamedModeEvents.h"
#include "NavigationChannel.h"
#include "mdlRunner.h"

#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        auto loader = machine.loader();
        // The graph loads with a plain State_4 phase node in this place, so no maneuver controller
        // has to be built.
        loader.addNodeKind(QStringLiteral("State_Spirex"),
                           [] { return makeBreathPhaseNode(QStringLiteral("State_4")); });
        runner.SetGraph(loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json")).root,
                        &machine.context);
    }
    // The loop and the channel are declared before the runner, so they exist before it and outlive
    // it.
    platform::FrameLoop loop;
    platform::NavigationChannel channel{nullptr};
    FakeMachine machine;
    mdlRunner runner;
};

TEST_F(Runner, StartsOnTheFrameLoopAndStopsIntoStandby) {
    runner.StartFSM();
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_EQ(machine.simulator.events,
              std::vector<mdlSimulatorEventType>{mdlSimulatorEventType::StartSimulation});
    mdlEventSystemExtension::TriggerChangeMode(VentModeID::PCMV);
    // The mode starts at the end of the next frame; then one sample per 20 ms of frame time.
    for (int frame = 0; frame < 61; ++frame) {
        loop.step(1.0 / 60.0);
    }
    EXPECT_EQ(machine.controller.inspirations, 1);
    // After the starting frame, 60 frames of 1/60 s make 1 s, or about 50 periods of 20 ms.
    EXPECT_NEAR(machine.controller.samples, 49, 1);
    runner.StopFSM();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(machine.simulator.events.back(), mdlSimulatorEventType::StandbySimulation);
    const int samples = machine.controller.samples;
    // 0.1 s would be enough for several samples if the runner still followed the loop.
    loop.step(0.1);
    EXPECT_EQ(machine.controller.samples, samples);
}

TEST_F(Runner, TheFrameDurationCanBeInjectedAndTheStartIsNotRepeated) {
    runner.SetFrameDuration([] { return 0.1; });
    runner.StartFSM();
    runner.StartFSM(); // already running: no change
    mdlEventSystemExtension::TriggerChangeMode(VentModeID::PCMV);
    // The loop itself passes only 1 ms a step, less than one sample period, so the 9 samples can
    // come only from the injected 0.1 s.
    loop.step(0.001);
    loop.step(0.001);
    // 0.2 s of injected frame time: 4 + 5 periods.
    EXPECT_EQ(machine.controller.samples, 9);
    EXPECT_EQ(machine.controller.inits, 1);
}

TEST_F(Runner, PauseAndResumeAreAnnounced) {
    std::vector<QString> sent;
    channel.listenAll([&sent](const QString& name) { sent.push_back(name); });
    runner.StartFSM();
    runner.PauseFSM();
    EXPECT_TRUE(runner.IsPaused());
    runner.ResumeFSM();
    EXPECT_FALSE(runner.IsPaused());
    EXPECT_EQ(sent, (std::vector<QString>{QStringLiteral("PauseSim"), QStringLiteral("ResumeSim")}));
}

} // namespace
} // namespace pneumora::testing
