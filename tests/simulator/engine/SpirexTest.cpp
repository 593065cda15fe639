// The pressure-volume maneuver on the patient library, run by its phase node.
#include "BreathMachinePorts.h"
#include "BreathTestEnvironment.h"
#include "State_Spirex.h"
#include "mdlBackBonePhaseController.h"
#include "mdlDataBus.h"
#include "mdlSpirexController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

// The settings, patient and simulator as the phase node reaches them, over the test environment.
class MachineStandIn : public IBreathMachineSettings,
                       public IBreathMachinePatient,
                       public IBreathMachineSimulator {
public:
    explicit MachineStandIn(BreathTestEnvironment& environment)
        : environment_(environment) {}

    bool InspiratorHoldOn() const override { return false; }
    void SetInspiratorHoldOn(bool /*on*/) override {}
    bool ExpirationHoldOn() const override { return false; }
    void SetExpirationHoldOn(bool /*on*/) override {}
    // Reads and writes go to the one flag in the environment. The test can withdraw the request
    // there, and it sees there when the node ends it.
    bool SpirexOn() const override { return environment_.spirexOn; }
    void SetSpirexOn(bool on) override { environment_.spirexOn = on; }
    float TinspHoldMax() const override { return 10.0F; }
    void SetHoldMavueverProgressTime(float /*progress*/) override {}
    float GetVentilatorParameterCurrentValue(Setting type) const override {
        return environment_.GetCurrentValue(type);
    }
    void OnApneaTimeElapsed() override {}

    bool IsActive() const override { return false; }
    bool IsApneic() const override { return false; }
    void SetIsApneic(bool /*apneic*/) override {}
    void SetStatus(mdlState status) override { environment_.status = status; }

    int TimeScale() const override { return 1; }
    void SendSimulatorEvent(mdlSimulatorEventType /*type*/) override {}
    // Passed on to the environment, which gives the test the maneuver events in their order.
    void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) override {
        environment_.RaiseManeuverEvent(maneuver, value);
    }
    void AbortRunningManeuver() override {}
    bool IsStateMachineDebugOn() const override { return false; }

private:
    BreathTestEnvironment& environment_;
};

// Breathe() brings a patient to steady breathing in a mode, and RunManeuver() then takes the node
// through its whole life by hand, without a graph. Tests that need to stop halfway call the node's
// methods themselves.
class SpirexTest : public ::testing::Test {
protected:
    void Breathe(VentModeID mode, const char* scenario, int breaths) {
        environment.StartPatient(scenario);
        environment.SelectMode(mode);
        // Init comes after the patient and the mode are chosen, and the breaths after it, so the
        // maneuver starts from a breathing patient.
        controller.Init();
        for (int breath = 0; breath < breaths; ++breath) {
            RunBreath(controller);
        }
    }

    // Starts the maneuver as the facade and the branch node do, and runs it at 50 frames a second until
    // `stop` says so or the phase time has run out.
    template <typename Stop> void RunManeuver(Stop stop) {
        maneuver.LoadAllData();
        environment.spirexOn = true;
        node.attach(nullptr, &context);
        node.Init();
        node.OnEnter();
        while (node._isRunning && node.PhaseCurrentTime_ms < node.PhaseTime_ms && !stop()) {
            // Slightly more than one 20 ms period, so that rounding does not leave a frame just
            // short of its sample.
            node.OnExecute(0.0201);
            pressures.push_back(controller.m_smp_paw);
        }
        // In the graph a firing check clears this flag. The one further OnExecute lets the node
        // see it before OnExit, whichever way the loop above ended.
        node._isRunning = false; // the check that ends the phase
        node.OnExecute(0.0201);
        node.OnExit();
    }

    // The order of these members matters: the controller is a reference into the environment, and
    // those below are built from the ones above them.
    BreathTestEnvironment environment;
    mdlBackBoneVentilator& controller = environment.controller;
    mdlSpirexController maneuver{controller};
    mdlBackBonePhaseController phaseController{controller};
    MachineStandIn machine{environment};
    mdlBreathMachineContext context{&phaseController, &machine, &machine, &machine};
    State_Spirex node{controller, maneuver};
    std::vector<float> pressures;
};

TEST_F(SpirexTest, SlowSweepGivesTheInflectionPointsAndBreathingResumes) {
    Breathe(VentModeID::PCMV, "2-ards-moderate.sce", 5);
    RunManeuver([] { return false; });
    EXPECT_GE(node._waitTime_before_ms, 6000.0F);
    EXPECT_LE(node._waitTime_before_ms, 15000.0F);
    EXPECT_FLOAT_EQ(node._timeInflation_ms, 20000.0F);
    EXPECT_FLOAT_EQ(node._timeDeflation_ms, 20000.0F);
    EXPECT_GE(node._waitTime_after_ms, 4000.0F);
    EXPECT_LE(node._waitTime_after_ms, 9000.0F);
    // The 20 s up and 20 s down make the 40 s; the waits before and after are not part of it.
    EXPECT_FLOAT_EQ(maneuver.ManeuverTime, 40.0F);

    // The lower point must lie below the upper one, and all three inside the swept range of 0 to
    // 40.
    const auto& [lip, uip, pdr] = maneuver.lip_uip_pdr;
    EXPECT_GT(lip, 0.0F);
    EXPECT_LT(lip, uip);
    EXPECT_LT(uip, 40.0F);
    EXPECT_GT(pdr, 0.0F);
    EXPECT_LT(pdr, 40.0F);
    EXPECT_NE(maneuver.vPeep, mdlSpirexController::INVALID_VALUE);
    EXPECT_FALSE(maneuver.DVBuffer.empty());
    EXPECT_FALSE(environment.spirexOn);
    EXPECT_FALSE(maneuver.IsRunning);
    EXPECT_LE(*std::max_element(pressures.begin(), pressures.end()), 40.5F);

    const std::vector<mdlVentilatorManeuver> expected = {mdlVentilatorManeuver::SpirexManeuverStarted,
                                                         mdlVentilatorManeuver::SpirexMidPoint,
                                                         mdlVentilatorManeuver::SpirexManeuverExecuted};
    // Comparing the whole list also shows that each event came just once and that nothing else was
    // raised.
    EXPECT_EQ(environment.maneuvers, expected);

    RunBreath(controller);
    RunBreath(controller);
    EXPECT_GT(controller.ModelOutput(mdl_outNum_full_set::MDL_O_VT), 150.0F) << "breathing resumes";
}

TEST_F(SpirexTest, AbortInVolumeControlGivesNoResultsAndNoSpike) {
    Breathe(VentModeID::CMV, "1-normal.sce", 5);
    RunManeuver([this] {
        if (node.PVLOOPPhase == PVLoopPhases::Inflation && node.i_time_ms >= 2000.0F) {
            environment.spirexOn = false; // the screen's abort clears the request before the check sees it
        }
        // The node is kept running for another 100 ms, about five samples, after the request is
        // gone. A pressure spike caused by the abort would thus be among the recorded pressures.
        return !environment.spirexOn && node.i_time_ms >= 2100.0F;
    });
    for (float result : maneuver.lip_uip_pdr) {
        EXPECT_EQ(result, mdlSpirexController::INVALID_VALUE);
    }
    // The volume-control abort drops the three points and the curve, but this value stays.
    EXPECT_EQ(maneuver.vPeep, 5.0F);
    EXPECT_TRUE(maneuver.DVBuffer.empty());
    EXPECT_LE(*std::max_element(pressures.begin(), pressures.end()), 15.0F)
        << "no spike in the aborted sweep";
    // The next breath is checked as well, since a volume-controlled breath begun on a wrong state
    // would show in its peak pressure.
    const auto breath = RunBreath(controller);
    const auto highest = std::max_element(
        breath.begin(), breath.end(), [](const auto& a, const auto& b) { return a.pressure < b.pressure; });
    EXPECT_LT(highest->pressure, 40.0F);
}

// A mode switch under the maneuver: no results and no successor written over the new mode's start node.
TEST_F(SpirexTest, ModeSwitchEndsTheManeuverAsAborted) {
    Breathe(VentModeID::PCMV, "1-normal.sce", 3);
    maneuver.LoadAllData();
    environment.spirexOn = true;
    node.attach(nullptr, &context);
    node.OnEnter();
    // 400 frames of 20.1 ms are about 8 s, so the switch comes while the maneuver is under way.
    for (int frame = 0; frame < 400; ++frame) {
        node.OnExecute(0.0201);
    }
    // Made-up results, so that the invalid value found below must have been written by the abort.
    maneuver.lip_uip_pdr = {1, 2, 3};
    node.abort = true;
    // The frame is long enough for two samples, yet the abort makes the node report its end in
    // this very call.
    EXPECT_EQ(node.OnExecute(0.0401), mdlNodeStep::Ended);
    // A flag left set would still be there when the node is entered again.
    EXPECT_FALSE(node.abort) << "cleared";
    EXPECT_FALSE(node._isRunning);
    EXPECT_EQ(maneuver.lip_uip_pdr[0], mdlSpirexController::INVALID_VALUE);
    node.OnExit();
    EXPECT_FALSE(maneuver.IsRunning);
    EXPECT_FALSE(environment.spirexOn);
}

TEST(SpirexAnalysisTest, HoldRemovalAndVolumeAtPeep) {
    std::vector<float> pressure = {0, 1, 2, 3, 3, 3, 2, 1};
    std::vector<float> volume = {0, 10, 20, 30, 31, 32, 25, 15};
    // Index 6 is the first falling sample. The three samples held at 3, indices 3 to 5, are taken
    // out, so that sample moves to index 3 and eight samples become five.
    const int firstDeflation = spirex::holdRemoval(pressure, volume, 6);
    EXPECT_EQ(firstDeflation, 3);
    EXPECT_EQ(pressure, (std::vector<float>{0, 1, 2, 2, 1}));

    // For a PEEP of 5 the later sample, 6, gives 70. Of the two samples at 0 cmH2O the later
    // counts too, with 5, so the result is 70 - 5 = 65.
    EXPECT_EQ(spirex::volumeAtPeep({0, 0, 2, 4, 6}, {0, 5, 15, 40, 70}, 0.0F, 5.0F), 65.0F)
        << "4 and 6 equally near: the later; from the volume at 0 cmH2O";
    EXPECT_EQ(spirex::volumeAtPeep({5, 6}, {0, 1}, 5.0F, 5.0F), mdlSpirexController::INVALID_VALUE);
    // The lowest value, -3, becomes 0, and the others move up by the same 3.
    EXPECT_EQ(spirex::volumeOffset({4, -3, 7}), (std::vector<float>{7, 0, 10}));
}

TEST(SpirexAnalysisTest, MissingLimbCountsAsAborted) {
    BreathTestEnvironment environment;
    mdlSpirexController maneuver(environment.controller);
    maneuver.WriteData(0, 5, 100, 0, 0, 0);
    maneuver.WriteData(20, 6, 110, 0, 0, 0);
    // The samples were written for the times 0 and 20, so 999 matches neither and the data cannot
    // be split into two limbs.
    maneuver.SetMiDPoint(999); // no deflation sample carries it
    maneuver.Calculation(false);
    EXPECT_EQ(maneuver.vPeep, 5.0F);
    EXPECT_EQ(maneuver.lip_uip_pdr[0], mdlSpirexController::INVALID_VALUE);
    maneuver.SetMiDPoint(0); // the first point: no inflation limb
    maneuver.Calculation(false);
    EXPECT_EQ(maneuver.lip_uip_pdr[2], mdlSpirexController::INVALID_VALUE);
    // The failed calculations leave the written samples readable: 110 is the volume of the last
    // one.
    EXPECT_EQ(maneuver.GetLatestCurveValue(VentCurveID::Volume), 110.0F);
}

} // namespace
} // namespace pneumora::testing
