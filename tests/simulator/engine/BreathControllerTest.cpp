// The breath controller on the real patient library, driven as the graphs drive it.
#include "BreathTestEnvironment.h"
#include "PatientModelEnum.h"
#include "mdlDataBus.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

// Each test gets a new environment, so settings and the patient's state don't carry over from one
// test to the next.
class BreathControllerTest : public ::testing::Test {
protected:
    // Tests that change settings with Set do so before calling this, because the control values
    // are loaded at its end and some tests read them before the first breath. Mode and counters
    // must be in place before Init.
    void Start(VentModeID mode) {
        environment.StartPatient();
        environment.controller.ResetData();
        environment.SelectMode(mode);
        // What "Init Model" and "Init Ventilation Mode" do when a mode's sub graph starts.
        environment.controller.breathCounter = environment.controller.apneaVentilationBreathCounter = 0;
        environment.controller.Init();
        environment.controller.LoadControlValues();
    }

    BreathTestEnvironment environment;
    // A reference into environment, which therefore has to be declared, and so constructed, before
    // it.
    mdlBackBoneVentilator& controller = environment.controller;
};

TEST_F(BreathControllerTest, PressureControlRampsToTheTargetEveryFourSeconds) {
    Start(VentModeID::PCMV);
    // The first breath keeps its timing but rests at PEEP: the lung is neither filled nor emptied.
    const auto first = RunBreath(controller);
    ASSERT_EQ(first.size(), 200U);
    for (const auto& sample : first) {
        EXPECT_EQ(sample.pressure, 5.0F);
        EXPECT_NEAR(sample.flow, 0.0F, 1.0F);
    }
    for (int breath = 0; breath < 3; ++breath) {
        const auto samples = RunBreath(controller);
        ASSERT_EQ(samples.size(), 200U) << "4.00 s at 20 ms";
        // The pressure climbs by 4 per 20 ms sample from PEEP at 5: 5, 9, 13, 17. The next step
        // would give 21 and is capped at the target of 20.
        const float ramp[] = {5, 9, 13, 17, 20, 20};
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(samples[k].pressure, ramp[k], 0.01) << "sample " << k;
        }
        int inspiration = 0;
        for (const auto& sample : samples) {
            inspiration += sample.inspiration ? 1 : 0;
        }
        EXPECT_EQ(inspiration, 67) << "1.34 s of inspiration";
        // Sample 100 is 2 s into the breath, after the 1.34 s of inspiration, so the pressure is
        // back at PEEP.
        EXPECT_NEAR(samples[100].pressure, 5.0F, 0.01);
        // Times are in milliseconds. 200 samples span 199 intervals of 20 ms, hence 3980 and not
        // 4000.
        EXPECT_EQ(samples.back().time - samples.front().time, 3980.0F);
    }
    EXPECT_FALSE(controller.IsPLimited);
}

TEST_F(BreathControllerTest, VolumeControlDeliversThePeakFlowThenPausesWithAPlateau) {
    environment.Set(Setting::Pause, 10);
    environment.Set(Setting::Flow_pattern, 0);
    Start(VentModeID::CMV);
    EXPECT_EQ(controller.FControl_Time_CycleMan, 4000);
    EXPECT_EQ(controller.FControl_Time_Insp, 1333);
    // The pause is 10 percent of the 4000 ms cycle, or 400 ms, and comes out of the inspiration:
    // 1333 - 400 = 933.
    EXPECT_EQ(controller.FControl_Time_Flow, 933);
    // In ml/s: 500 ml delivered in 0.933 s.
    EXPECT_NEAR(controller.FControl_Flow_Peak, 535.9, 0.1);
    RunBreath(controller);
    RunBreath(controller);
    const auto samples = RunBreath(controller);
    int flowing = 0;
    int paused = 0;
    for (const auto& sample : samples) {
        if (!sample.inspiration) {
            continue;
        }
        if (sample.flow > 1.0F) {
            // Samples carry the flow in l/min: 535.9 ml/s times 0.06 is about 32.2. Each flowing
            // sample must match, so the flow is constant.
            EXPECT_NEAR(sample.flow, 32.2, 0.1);
            ++flowing;
        } else {
            EXPECT_EQ(sample.flow, 0.0F);
            ++paused;
        }
    }
    // 933 ms at 20 ms per sample is 46.65, so the flow takes 47 samples. Of the 67 samples of
    // inspiration, 20 are left for the pause.
    EXPECT_EQ(flowing, 47) << "0.94 s of flow";
    EXPECT_EQ(paused, 20) << "0.4 s of pause";
    // Samples 0 to 46 carry flow and 47 to 66 are the pause. The plateau is measured from the
    // second paused sample to the last one.
    const float plateauStart = samples[48].pressure;
    EXPECT_NEAR(samples[66].pressure, plateauStart, 0.5) << "the pressure holds a plateau";
    EXPECT_LT(samples[66].pressure, samples[46].pressure) << "the plateau lies below the peak";
    EXPECT_NEAR(controller.ModelOutput(mdl_outNum_full_set::MDL_O_VT), 500.0F, 25.0F);
}

// Under the peak-flow philosophy the pause comes from Tip alone; the flow still stops after its flow time.
TEST_F(BreathControllerTest, PeakFlowPauseStopsTheFlowWithoutAPauseSetting) {
    environment.prefs.Philosophy = TimingPhilosophy::PeakFlow;
    environment.Set(Setting::Peak_flow, 30);
    environment.Set(Setting::Tip, 0.5F);
    environment.Set(Setting::Pause, 0);
    environment.Set(Setting::Flow_pattern, 0);
    environment.Set(Setting::Rate, 12);
    Start(VentModeID::CMV);
    // 30 l/min divided by 0.06 is 500 ml/s, which needs 1000 ms for 500 ml. The Tip of 0.5 s
    // extends the inspiration to 1500 ms.
    EXPECT_NEAR(controller.FControl_Flow_Peak, 500.0, 0.01);
    EXPECT_EQ(controller.FControl_Time_Flow, 1000);
    EXPECT_EQ(controller.FControl_Time_Insp, 1500);
    RunBreath(controller);
    const auto samples = RunBreath(controller);
    float delivered = 0.0F;
    for (const auto& sample : samples) {
        if (sample.inspiration) {
            // Dividing by 0.06 turns l/min into ml/s, and 0.02 s is the length of a sample, so
            // each flowing sample adds about 10 ml. Flow through the whole 1.5 s would add up to
            // 750 ml.
            delivered += sample.flow / 0.06F * 0.02F;
        }
    }
    EXPECT_NEAR(delivered, 500.0F, 15.0F) << "not 750 ml";
}

TEST_F(BreathControllerTest, AdaptivePressureHoldsFiveBreathsThenStepsTowardsTheVolume) {
    environment.Set(Setting::VT, 450);
    Start(VentModeID::XJVCMV);
    std::vector<float> pressures;
    std::vector<float> volumes;
    for (int breath = 0; breath < 30; ++breath) {
        RunBreath(controller);
        // Taken as the difference to the expiratory pressure, so this is the support above PEEP
        // that the mode adapts.
        pressures.push_back(controller.FControl_Pressure_Insp - controller.FControl_Pressure_Exp);
        volumes.push_back(controller.ModelOutput(mdl_outNum_full_set::MDL_O_VT));
    }
    for (int breath = 0; breath < 5; ++breath) {
        EXPECT_FLOAT_EQ(pressures[breath], 15.0F) << "breath " << breath + 1;
    }
    // Index 5 is the sixth breath, compared with the last one held at 15. A step may be at most 2
    // in either direction; the 1e-4 only absorbs float rounding.
    for (std::size_t breath = 5; breath < pressures.size(); ++breath) {
        EXPECT_LE(std::fabs(pressures[breath] - pressures[breath - 1]), 2.0F + 1e-4F)
            << "breath " << breath + 1;
        EXPECT_TRUE(std::isfinite(pressures[breath]));
    }
    EXPECT_NE(pressures[5], pressures[4]) << "the sixth breath moves";
    // The volume has to come within 10 percent of the target by the thirtieth breath.
    EXPECT_NEAR(volumes.back(), 450.0F, 45.0F);
}

TEST_F(BreathControllerTest, QueuedChangeReachesTheCurveAtTheNextBreath) {
    Start(VentModeID::PCMV);
    RunBreath(controller);
    RunBreath(controller);
    environment.Queue(Setting::PEEP, 8);
    // Queue leaves the running control value alone; the new PEEP takes effect when the next breath
    // begins, from its first sample on.
    EXPECT_FLOAT_EQ(controller.FControl_Pressure_Exp, 5.0F);
    const auto samples = RunBreath(controller);
    EXPECT_NEAR(samples.front().pressure, 8.0F, 0.01);
    EXPECT_NEAR(samples.back().pressure, 8.0F, 0.01);
}

// The pressure-volume maneuver always sets a pressure, also in volume control once its request is cleared.
TEST_F(BreathControllerTest, ManeuverSampleSetsAPressureInVolumeControl) {
    Start(VentModeID::CMV);
    RunBreath(controller);
    environment.spirexOn = false;
    // This flow is a decoy. With both timers at 0, inside the flow time of 1000 ms, volume control
    // would be delivering it, and its 500 would stand out against the maneuver's pressure of 20.
    controller.FControl_Flow_Peak = 500.0F;
    controller.FControl_Time_Flow = 1000;
    controller.FTimer_CycleMan = controller.FTimer_InspMan = 0;
    controller.FPneumatic_Control_Pressure = 20.0F;
    for (int sample = 0; sample < 5; ++sample) {
        controller.CallRCModel(mdlPatientModelEnum::RCMDL_INSPIRATION,
                               mdlPatientModelEnum::RCMDL_PV_MANEUVER);
    }
    EXPECT_NEAR(controller.m_smp_paw, 20.0F, 1.0F) << "not the flow of 500 ml/s as a pressure";
}

TEST_F(BreathControllerTest, ClosedLoopSetsTheBreathFromTheLaw) {
    Start(VentModeID::KRL);
    for (int breath = 0; breath < 10; ++breath) {
        RunBreath(controller);
        // The law chooses the timing anew, so the test checks the order 0 < inspiration < cycle in
        // each breath rather than fixed numbers.
        EXPECT_GT(controller.FControl_Time_CycleMan, 0);
        EXPECT_GT(controller.FControl_Time_Insp, 0);
        EXPECT_LT(controller.FControl_Time_Insp, controller.FControl_Time_CycleMan);
    }
    EXPECT_EQ(environment.akrl.GetAKRLState(), AKRL_State::running);
    EXPECT_TRUE(environment.akrl.VentilatorParameterLoaded);
    EXPECT_GT(environment.akrl.getControl_Rate(), 5.0F);
    EXPECT_GT(controller.ModelOutput(mdl_outNum_full_set::MDL_O_VT), 200.0F);
    // The buffer holds one breath at 50 samples per second, rounded up: a cycle of 3990 ms gives
    // 199.5 and so 200. It has to follow the cycle time that the closed loop sets.
    EXPECT_EQ(
        mdlDataBus::GetBufferCapacity(),
        static_cast<int>(std::ceil(50.0F * static_cast<float>(controller.FControl_Time_CycleMan) * 0.001F)));
}

} // namespace
} // namespace pneumora::testing
