#include "BreathPhaseNodes.h"
#include "FakeBreathMachine.h"
#include "LogCapture.h"
#include "NamedModeEvents.h"

#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

// The delivered graphs on stand-in neighbours, started and switched to a mode, stepped frame by frame.
class BreathGraphRun : public ::testing::Test {
protected:
    void SetUp() override {
        auto loader = machine.loader();
        loader.addNodeKind(QStringLiteral("State_Spirex"),
                           [] { return makeBreathPhaseNode(QStringLiteral("State_4")); });
        auto result = loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json"));
        ASSERT_TRUE(result.errors.isEmpty());
        root = std::move(result.root);
    }

    void start(VentModeID mode, double frameSeconds = 0.016) {
        root->OnStartSimulation(frameSeconds);
        mdlEventSystemExtension::TriggerChangeMode(mode);
    }

    void frames(int count, double frameSeconds = 0.016) {
        for (int frame = 0; frame < count; ++frame) {
            root->Advance(frameSeconds);
        }
    }

    void seconds(double realSeconds, double frameSeconds = 0.016) {
        frames(static_cast<int>(realSeconds / frameSeconds + 0.5), frameSeconds);
    }

    QString activeName() const {
        return root->activeNode == nullptr ? QString() : root->activeNode->NodeName;
    }

    FakeMachine machine;
    std::unique_ptr<mdlVentilatorGraph> root;
};

TEST_F(BreathGraphRun, SixteenMillisecondFramesGiveOneSampleForEachTwentyMilliseconds) {
    start(VentModeID::PCMV);
    std::vector<int> perFrame;
    for (int frame = 0; frame < 6; ++frame) {
        const int before = machine.controller.samples;
        root->Advance(0.016);
        perFrame.push_back(machine.controller.samples - before);
    }
    // The first frame enters the mode and its inspiration (16 ms, none); then 32, 28, 24, 20 (none), 36.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(activeName(), QStringLiteral("Inspiration Mandatory"));
    EXPECT_EQ(machine.controller.inits, 1);
    EXPECT_EQ(machine.controller.loads, 1);
    EXPECT_EQ(machine.controller.inspirations, 1);
}

TEST_F(BreathGraphRun, SpeedZeroConsumesTimeWithoutSamples) {
    machine.simulator.speed = 0;
    start(VentModeID::PCMV, 0.020);
    frames(100, 0.020);
    EXPECT_EQ(machine.controller.samples, 0);
    EXPECT_EQ(root->activeNode->PhaseCurrentTime_ms, 0.0f);
    // 20 ms are left over (not more than a period); one more frame makes one period due: four samples.
    machine.simulator.speed = 4;
    frames(1, 0.020);
    EXPECT_EQ(machine.controller.samples, 4);
}

// The sequence of samples (the controller's phase times and the breath starts between them) is the same
// whatever the frame rate and speed; only how much real time it takes differs.
TEST_F(BreathGraphRun, TheSimulatedSequenceDoesNotDependOnFrameRateOrSpeed) {
    auto run = [](double frameSeconds, int speed) {
        FakeMachine machine;
        auto loader = machine.loader();
        loader.addNodeKind(QStringLiteral("State_Spirex"),
                           [] { return makeBreathPhaseNode(QStringLiteral("State_4")); });
        auto root = loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json")).root;
        machine.simulator.speed = speed;
        std::vector<float> sequence;
        machine.controller.onInspiration = [&sequence] { sequence.push_back(-1.0f); };
        machine.controller.onSample = [&sequence, &machine] {
            sequence.push_back(machine.controller.sampleTimes.back());
        };
        root->OnStartSimulation(frameSeconds);
        mdlEventSystemExtension::TriggerChangeMode(VentModeID::PCMV);
        while (sequence.size() < 3000) {
            root->Advance(frameSeconds);
        }
        sequence.resize(3000);
        return sequence;
    };
    const auto reference = run(1.0 / 30.0, 1);
    EXPECT_EQ(run(1.0 / 144.0, 1), reference);
    EXPECT_EQ(run(1.0 / 30.0, 16), reference);
    EXPECT_EQ(run(1.0 / 144.0, 16), reference);
    // 4 s breaths of 1 s inspiration: 200 samples a breath.
    EXPECT_EQ(std::count(reference.begin(), reference.end(), -1.0f), 15);
}

TEST_F(BreathGraphRun, AModeChangeEndsThePhaseWithoutItsSuccessor) {
    start(VentModeID::PCMV);
    seconds(0.5);
    ASSERT_EQ(activeName(), QStringLiteral("Inspiration Mandatory"));
    const int samples = machine.controller.samples;
    mdlEventSystemExtension::TriggerChangeMode(VentModeID::CMV);
    EXPECT_EQ(root->VentilationModeGraph->name, QStringLiteral("CMV"));
    frames(1, 0.040);
    // One sample of the old phase, then the new mode from its start, whose first step takes the same frame.
    ASSERT_EQ(machine.controller.samples, samples + 2);
    EXPECT_GT(machine.controller.sampleTimes[samples], 0.0f);
    EXPECT_EQ(machine.controller.sampleTimes[samples + 1], 0.0f);
    EXPECT_EQ(machine.controller.inits, 2);
    EXPECT_EQ(machine.controller.inspirations, 2);
    EXPECT_EQ(activeName(), QStringLiteral("Inspiration mandatory flow controlled"));
    seconds(20.0);
    EXPECT_GE(machine.controller.inspirations, 6);
}

TEST_F(BreathGraphRun, EveryModeSwitchKeepsBreathing) {
    machine.patient.active = true;
    machine.controller.cycleSpn = 3000;
    start(VentModeID::PCMV);
    for (const auto& graph : root->subGraphs()) {
        for (const auto& next : root->subGraphs()) {
            mdlEventSystemExtension::TriggerChangeMode(static_cast<VentModeID>(graph->VentilationMode));
            seconds(1.0);
            const int before = machine.controller.inspirations;
            mdlEventSystemExtension::TriggerChangeMode(static_cast<VentModeID>(next->VentilationMode));
            // The spontaneous modes need the patient's cycle to run out.
            machine.controller.timerCycleSpn = 3000;
            machine.controller.phase = 500;
            seconds(9.0, 0.05);
            EXPECT_GE(machine.controller.inspirations - before, 2)
                << graph->name.toStdString() << " -> " << next->name.toStdString();
        }
    }
}

TEST_F(BreathGraphRun, AStopEndsHoldsAndTheManeuverWithoutExitWork) {
    start(VentModeID::PCMV);
    machine.settings.inspHold = true;
    seconds(2.0);
    ASSERT_EQ(activeName(), QStringLiteral("Insp. Hold Controlled Manually"));
    machine.settings.spirex = true;
    machine.settings.expHold = true;
    root->OnStopSimulation();
    EXPECT_FALSE(machine.settings.inspHold);
    EXPECT_FALSE(machine.settings.expHold);
    EXPECT_FALSE(machine.settings.spirex);
    EXPECT_EQ(machine.simulator.maneuverAborts, 1);
    EXPECT_EQ(root->activeNode, nullptr);
    frames(10);
    EXPECT_EQ(machine.simulator.maneuvers,
              (std::vector<mdlVentilatorManeuver>{mdlVentilatorManeuver::HoldManeuverStarted}));
}

TEST_F(BreathGraphRun, AnInspiratoryHoldFreezesForItsTimeThenBreathingGoesOn) {
    start(VentModeID::PCMV, 0.020);
    machine.settings.inspHold = true;
    while (activeName() != QStringLiteral("Insp. Hold Controlled Manually")) {
        frames(1, 0.020);
    }
    // It begins at the end of the inspiration; one hold sample a 20-ms frame, no breath samples.
    EXPECT_EQ(machine.controller.sampleTimes.back(), 980.0f);
    const int samples = machine.controller.samples;
    frames(250, 0.020);
    EXPECT_FLOAT_EQ(machine.settings.progress, 0.5f);
    frames(252, 0.020);
    EXPECT_EQ(machine.controller.holdSamples, 500);
    EXPECT_EQ(machine.controller.samples, samples + 1); // the rest of the expiration has begun
    EXPECT_FALSE(machine.settings.inspHold);
    EXPECT_FLOAT_EQ(machine.settings.progress, 1.0f);
    EXPECT_EQ(machine.controller.expirations, 1);
    EXPECT_EQ(machine.simulator.maneuvers,
              (std::vector<mdlVentilatorManeuver>{mdlVentilatorManeuver::HoldManeuverStarted,
                                                  mdlVentilatorManeuver::HoldManeuverExecuted}));
    frames(400, 0.020);
    EXPECT_GE(machine.controller.inspirations, 3);
}

TEST_F(BreathGraphRun, APauseLetsThePhaseFinishThenHolds) {
    start(VentModeID::PCMV);
    seconds(0.3);
    root->OnPauseSimulation();
    seconds(3.0);
    // The inspiration ran to its end and wrote its successor; nothing runs after it.
    EXPECT_EQ(activeName(), QStringLiteral("Begin Expiration"));
    EXPECT_EQ(machine.controller.expirations, 0);
    const int samples = machine.controller.samples;
    seconds(1.0);
    EXPECT_EQ(machine.controller.samples, samples);
    root->OnResumeSimulation();
    seconds(1.0);
    EXPECT_EQ(machine.controller.expirations, 1);
    EXPECT_GT(machine.controller.samples, samples);
}

TEST_F(BreathGraphRun, ApneaInAWaitingModeReachesTheBackupAndABreathEndsIt) {
    machine.patient.active = false;
    machine.controller.mode = VentModeID::SPONT;
    start(VentModeID::SPONT);
    // Paused: no apnea time passes.
    machine.simulator.speed = 0;
    seconds(5.0);
    EXPECT_EQ(machine.controller.apneaCalls, 0);
    machine.simulator.speed = 1;
    seconds(25.0);
    // About one call a simulated second once the expiration outlasted its phase time.
    EXPECT_NEAR(machine.controller.apneaCalls, 23, 2);
    EXPECT_TRUE(machine.patient.apneic);
    EXPECT_GT(machine.settings.apneaElapsed, 0);
    EXPECT_EQ(machine.controller.inspirations, 1);
    // Standby and a new start in a mandatory mode: the first breath start ends the apnea.
    root->OnStopSimulation();
    start(VentModeID::PCMV);
    frames(2);
    EXPECT_FALSE(machine.patient.apneic);
}

TEST_F(BreathGraphRun, AModeChangeDuringApneaEndsIt) {
    machine.controller.mode = VentModeID::SPONT;
    start(VentModeID::SPONT);
    seconds(10.0);
    ASSERT_GT(machine.controller.apnea, 0.0f);
    mdlEventSystemExtension::TriggerChangeMode(VentModeID::XJVSIMV);
    frames(3);
    EXPECT_EQ(machine.controller.apneaEnds, 1);
    EXPECT_EQ(machine.controller.apnea, 0.0f);
    EXPECT_EQ(root->VentilationModeGraph->name, QStringLiteral("XJVSIMV"));
}

TEST_F(BreathGraphRun, AStopFromInsideASampleRunsNoFurtherSample) {
    start(VentModeID::PCMV);
    machine.simulator.speed = 16;
    frames(2);
    const int samples = machine.controller.samples;
    machine.controller.onSample = [this] { root->OnStopSimulation(); };
    frames(1, 0.1);
    EXPECT_EQ(machine.controller.samples, samples + 1);
    EXPECT_FALSE(root->IsRunning);
}

// Two nodes that hand over to each other without waiting (wired after loading, past the loader's check)
// end the loop with an error instead of holding the window.
TEST_F(BreathGraphRun, PassesWithoutAWaitEndTheLoopAtTheFrameBound) {
    start(VentModeID::PCMV);
    frames(2);
    auto* graph = root->VentilationModeGraph;
    ASSERT_NE(graph, nullptr);
    mdlBaseNode* mux = nullptr;
    mdlBaseNode* branch = nullptr;
    for (const auto& node : graph->nodes()) {
        mux = node->kindName() == QStringLiteral("mdlMux") ? node.get() : mux;
        branch = node->kindName() == QStringLiteral("mdlCheckSpirex") ? node.get() : branch;
    }
    ASSERT_TRUE(mux != nullptr && branch != nullptr);
    branch->output(QStringLiteral("output"))->connected = mux;
    support::LogCapture log;
    seconds(10); // the next breath reaches the loop
    EXPECT_TRUE(root->HasLoopEnded());
    EXPECT_TRUE(log.contains({QStringLiteral("PCMV"), QStringLiteral("without waiting")}))
        << log.warnings().join('\n').toStdString();
    const int samples = machine.controller.samples;
    frames(5);
    EXPECT_EQ(machine.controller.samples, samples);
}

} // namespace
} // namespace pneumora::testing
