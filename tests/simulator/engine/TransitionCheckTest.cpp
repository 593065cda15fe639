/*
 * Puts the graph's transition checks to the test one at a time, by their kind names, on a single
 * timed node over a fake machine. A test writes the phase times, controller readings, settings and
 * patient flags by hand, then asks a check and compares its answer. No time passes on its own, so
 * a limit can be approached from both sides with exact values.
 */
#include "BreathPhaseNodes.h"
#include "FakeBreathMachine.h"
#include "mdlCheck.h"

#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

// One timed node on stand-in neighbours, for asking checks.
struct CheckBench {
    CheckBench() {
        node = makeBreathPhaseNode(QStringLiteral("State_2"));
        node->attach(nullptr, &machine.context);
        node->_isRunning = true;
    }
    // The flag is raised again for each question because a check that fires clears it. A new check
    // object each time keeps one answer from affecting the next. The kind must be known, since
    // makeCheck returns null for others.
    bool ask(const char* kind) {
        node->_isRunning = true;
        auto check = makeCheck(QString::fromLatin1(kind));
        return check->Invoke(*node);
    }
    FakeMachine machine;
    std::unique_ptr<mdlVentilatorNode> node;
};

TEST(TransitionCheck, PhaseTimes) {
    CheckBench bench;
    bench.node->PhaseTime_ms = 0.0f;
    bench.node->PhaseCurrentTime_ms = 20.0f;
    EXPECT_TRUE(bench.ask("mdlCheck_PhaseTimePassed"));
    EXPECT_FALSE(bench.node->_isRunning); // a firing check ends the node's sampling
    // 20 of 30 ms is too early; 40 of 30 ms, past the end by more than a sample, must still fire.
    bench.node->PhaseTime_ms = 30.0f;
    EXPECT_FALSE(bench.ask("mdlCheck_PhaseTimePassed"));
    EXPECT_TRUE(bench.node->_isRunning);
    bench.node->PhaseCurrentTime_ms = 40.0f;
    EXPECT_TRUE(bench.ask("mdlCheck_PhaseTimePassed"));
    // The pause check compares the nominal time, whatever has elapsed.
    bench.node->PhaseTime_ms = 1000.0f;
    bench.node->PhaseCurrentTime_ms = 0.0f;
    EXPECT_TRUE(bench.ask("mdlCheck_Tpause_Passed"));
    // The patient's inspiration ends its minimum early.
    bench.node->PhaseCurrentTime_ms = 800.0f;
    // With a nominal 1000 ms, 800 fires and 780 does not, which places the limit between them.
    EXPECT_TRUE(bench.ask("mdlCheck_PatientTInspPassed"));
    bench.node->PhaseCurrentTime_ms = 780.0f;
    EXPECT_FALSE(bench.ask("mdlCheck_PatientTInspPassed"));
}

TEST(TransitionCheck, SpontaneousTriggerNeedsMoreThan300MsOfPhase) {
    CheckBench bench;
    auto& controller = bench.machine.controller;
    bench.machine.patient.active = true;
    // The spontaneous cycle has run its full 3000, so only the phase time decides between the next
    // two answers: 300 is refused and 301 accepted.
    controller.cycleSpn = 3000;
    controller.timerCycleSpn = 3000;
    controller.phase = 300;
    EXPECT_FALSE(bench.ask("mdlCheck_SpontTrigger"));
    controller.phase = 301;
    EXPECT_TRUE(bench.ask("mdlCheck_SpontTrigger"));
    controller.apnea = 1.0f;
    EXPECT_FALSE(bench.ask("mdlCheck_SpontTrigger"));
    // Cleared again, so that the last refusal is due to the passive patient alone.
    controller.apnea = 0.0f;
    bench.machine.patient.active = false;
    EXPECT_FALSE(bench.ask("mdlCheck_SpontTrigger"));
}

TEST(TransitionCheck, ExpiratoryTriggerThresholds) {
    CheckBench bench;
    auto& settings = bench.machine.settings;
    auto& controller = bench.machine.controller;
    // 0 selects the flow trigger and 1, further down, the pressure trigger.
    settings.values[mdlVentilatorParameterType::Insp_Trigger_type] = 0.0f;
    settings.values[mdlVentilatorParameterType::Flow_trigger] = 2.0f;
    // The sample times 0.06 gives l/min: 33.3 stays just under the set 2, 34.0 is just over it.
    controller.flowSample = 33.3f; // 1.998 l/min
    EXPECT_FALSE(bench.ask("mdlCheck_Trigger_Exp"));
    controller.flowSample = 34.0f; // 2.04 l/min
    EXPECT_TRUE(bench.ask("mdlCheck_Trigger_Exp"));
    settings.values[mdlVentilatorParameterType::Insp_Trigger_type] = 1.0f;
    // A threshold of 0 turns the pressure trigger off; otherwise even -100 would fire it.
    settings.values[mdlVentilatorParameterType::P_trigger] = 0.0f;
    controller.pawSample = -100.0f;
    EXPECT_FALSE(bench.ask("mdlCheck_Trigger_Exp"));
    // 200 / 100 = 2, so the limit is 5 - 2 = 3. Only a pressure below it fires: 2.9 does, exactly
    // 3.0 does not.
    settings.values[mdlVentilatorParameterType::P_trigger] = 200.0f; // 2 cmH2O below PEEP 5
    controller.pawSample = 2.9f;
    EXPECT_TRUE(bench.ask("mdlCheck_Trigger_Exp"));
    controller.pawSample = 3.0f;
    EXPECT_FALSE(bench.ask("mdlCheck_Trigger_Exp"));
}

TEST(TransitionCheck, HoldChecksEndTheRequestAtTheirTime) {
    CheckBench bench;
    auto& settings = bench.machine.settings;
    EXPECT_TRUE(bench.ask("mdlCheck_InspHoldEnd")); // no hold requested
    settings.inspHold = true;
    bench.node->PhaseTime_ms = 10000.0f;
    bench.node->PhaseCurrentTime_ms = 5000.0f;
    // Halfway through the 10 s neither check fires, so the request stays in force.
    EXPECT_FALSE(bench.ask("mdlCheck_InspHoldEnd"));
    EXPECT_FALSE(bench.ask("mdlCheck_InspHoldSet"));
    bench.node->PhaseCurrentTime_ms = 10000.0f;
    EXPECT_TRUE(bench.ask("mdlCheck_InspHoldSet"));
    EXPECT_TRUE(bench.ask("mdlCheck_InspHoldEnd"));
    // The test never clears the request itself; the checks above did.
    EXPECT_FALSE(settings.inspHold);

    // The expiratory hold waits for the breath's trigger time, and in SPONT with an active patient also for
    // the end of the spontaneous breath.
    settings.expHold = true;
    bench.machine.controller.actualBreath = 3000;
    EXPECT_FALSE(bench.ask("mdlCheck_ExpHoldSet"));
    bench.machine.controller.actualBreath = 4000;
    EXPECT_TRUE(bench.ask("mdlCheck_ExpHoldSet"));
    // The breath time of 4000 that was enough a moment ago no longer is.
    bench.machine.patient.active = true;
    bench.machine.controller.mode = VentModeID::SPONT;
    EXPECT_FALSE(bench.ask("mdlCheck_ExpHoldSet"));
    // The same conditions as for the spontaneous trigger: the cycle has run out and the phase, at
    // 400, is beyond 300.
    bench.machine.controller.cycleSpn = 3000;
    bench.machine.controller.timerCycleSpn = 3000;
    bench.machine.controller.phase = 400;
    EXPECT_TRUE(bench.ask("mdlCheck_ExpHoldSet"));
}

TEST(TransitionCheck, ManeuverChecksAndTheNeverFiringKinds) {
    CheckBench bench;
    bench.node->PhaseTime_ms = 1000.0f;
    bench.node->PhaseCurrentTime_ms = 1000.0f;
    EXPECT_TRUE(bench.ask("mdlCheck_SpirexStart")); // at the end of the phase even with the maneuver off
    // The request is still off here, which is what this check fires on. Once it is on, the check
    // stays quiet even though the phase time has run out.
    EXPECT_TRUE(bench.ask("mdlCheck_SpirexAbort"));
    bench.machine.settings.spirex = true;
    EXPECT_FALSE(bench.ask("mdlCheck_SpirexAbort"));
    for (const char* never :
         {"mdlCheck_ETS_ActivePatient", "mdlCheck_ETS_Insp", "mdlCheck_ManualKeyPressed", "mdlCheck_PawPmax",
          "mdlCheck_QaxQexpTrigger", "mdlCheck_TexpPassedAndManBreath", "mdlCheck_VlmaxVmax"}) {
        EXPECT_FALSE(bench.ask(never)) << never;
    }
    // An unknown kind gives null, while the kinds that never fire are real checks that answer
    // false.
    EXPECT_EQ(makeCheck(QStringLiteral("mdlCheck_Unknown")), nullptr);
}

} // namespace
} // namespace pneumora::testing
