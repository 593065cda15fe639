#include "BreathingSimulation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pneumora::breathing {
namespace {

SimulationSettings passiveLung() {
    SimulationSettings s;
    s.peep = 5;
    s.pcontrol = 15;
    s.rcvent = 1e-6F;
    s.tramp = 0;
    s.rrs = 20;
    s.crs = 30;
    s.rr_trgt = 10;
    s.ie_trgt = 0.5F;
    return s;
}

// Pressure control on an R-C lung: once the lung has settled at PEEP, each breath's volume follows
// C·ΔP·(1 - e^(-t/RC)) within 1 % of C·ΔP, and the flow follows its derivative.
TEST(BreathingSimulation, PressureControlFollowsTheFirstOrderLung) {
    mdlSimulationManager sim(passiveLung());
    sim.PatientVariability = false;
    sim.NumberOfBreaths = 2;
    sim.Start();
    sim.Wait();
    ASSERT_FALSE(sim.IsRunning());

    const double rc = 20 * 30 * 0.001;
    const double cdp = 30.0 * (15 - 5);
    EXPECT_DOUBLE_EQ(sim.rcPatient(), rc);
    // The second breath starts after the first (2 s in, 4 s out: over six time constants); the status
    // list holds when.
    ASSERT_GE(sim.VentilatorStatus.size(), 3U);
    const double start = sim.VentilatorStatus[2].Time;
    EXPECT_NEAR(start, 6.0, 0.05);
    int checked = 0;
    for (std::size_t i = 0; i < sim.Volume.size(); ++i) {
        const double t = sim.Volume[i].Argument - start;
        if (t <= 0 || t > 2.0) {
            continue;
        }
        const double volume = cdp * (1 - std::exp(-t / rc));
        EXPECT_NEAR(sim.Volume[i].Value, volume, 0.01 * cdp) << "t = " << t;
        const double flow = cdp / rc * std::exp(-t / rc) * 0.06; // l/min
        EXPECT_NEAR(sim.Flow[i].Value, flow, 0.02 * cdp / rc * 0.06) << "t = " << t;
        ++checked;
    }
    EXPECT_EQ(checked, 100);
    // The time constant: after one RC, 63 % of C·ΔP.
    const auto atRc = static_cast<std::size_t>((start + rc) / 0.02 + 0.5);
    EXPECT_NEAR(sim.Volume[atRc].Value / cdp, 1 - std::exp(-1.0), 0.01);
}

TEST(BreathingSimulation, PassiveBreathsHaveTheirPhaseLengthsAndTheRunStopsByItself) {
    SimulationSettings s = passiveLung();
    s.rr_trgt = 15;
    s.ie_trgt = 0.5F;
    mdlSimulationManager sim(s);
    sim.PatientVariability = false;
    sim.NumberOfBreaths = 3;
    sim.Start();
    sim.Wait();
    // Standby, then inspiration and expiration in turn: 1333 ms is 67 samples, 2666 ms 134.
    ASSERT_GE(sim.VentilatorStatus.size(), 5U);
    EXPECT_NEAR(sim.VentilatorStatus[1].Time, 67 * 0.02, 1e-9);
    EXPECT_NEAR(sim.VentilatorStatus[2].Time, (67 + 134) * 0.02, 1e-9);
    EXPECT_EQ(sim.breathCount, 4) << "three breaths and one more before it stops";
    EXPECT_LE(sim.Volume.size(), sim.keepRecords);
}

TEST(BreathingSimulation, SeriesKeepTheirLastThousandPoints) {
    mdlSimulationManager sim(passiveLung());
    sim.PatientVariability = false;
    sim.NumberOfBreaths = 5; // 36 s: 1800 samples
    sim.Start();
    sim.Wait();
    EXPECT_EQ(sim.Volume.size(), 1000U);
    EXPECT_GT(sim.Volume.front().Argument, 10.0);
}

// A breathing patient's efforts trigger the breaths at the patient's own rate, and the falling flow
// cycles them: neither the apnea time nor the longest inspiration decides.
TEST(BreathingSimulation, AnActivePatientTriggersAndCyclesItsBreaths) {
    SimulationSettings s = passiveLung();
    s.rr_trgt = 20;
    s.ie_trgt = 0.5F;
    s.pmus_std = 6;
    s.ets = 25;
    mdlSimulationManager sim(s);
    sim.IsPassivePatient = false;
    sim.PatientVariability = false;
    sim.NumberOfBreaths = 8;
    sim.Start();
    sim.Wait();
    ASSERT_EQ(sim.breathCount, 9);
    double lastStart = 0;
    for (const Status& status : sim.VentilatorStatus) {
        if (status.State == VentStatus::Inspiration_i) {
            lastStart = status.Time;
        }
    }
    EXPECT_NEAR(lastStart / 9, 3.0, 0.3) << "one breath per patient breath of 3 s";
    for (std::size_t i = 1; i + 1 < sim.VentilatorStatus.size(); i += 2) {
        const double inspiration = sim.VentilatorStatus[i].Time - sim.VentilatorStatus[i - 1].Time;
        EXPECT_LT(inspiration, 2.9) << "cycled by the flow, not the 3-s limit";
    }
}

TEST(BreathingSimulation, VariabilityDrawsSeededClampedSequences) {
    auto runTimes = [](unsigned seed) {
        SimulationSettings s = passiveLung();
        s.rr_trgt = 15;
        mdlSimulationManager sim(s);
        sim.seed = seed;
        sim.SetPatientRRDistribution(15, 30); // wide enough to reach the clamps
        sim.SetPatientI2EDistribution(0.5, 5);
        for (double rate : sim.rrSequence) {
            EXPECT_GE(rate, 4.0);
            EXPECT_LE(rate, 60.0);
        }
        sim.NumberOfBreaths = 6;
        sim.Start();
        sim.Wait();
        std::vector<double> times;
        for (const Status& status : sim.VentilatorStatus) {
            times.push_back(status.Time);
        }
        return times;
    };
    const auto first = runTimes(7);
    EXPECT_EQ(first, runTimes(7)) << "the same seed, the same breaths";
    EXPECT_NE(first, runTimes(8));
    // The first breath keeps the set rate; the later ones vary.
    EXPECT_NEAR(first[2] - first[0], 4.0, 0.05);
}

TEST(BreathingSimulation, StoppingJoinsTheWorkerAndTheOwnerMayGo) {
    auto sim = std::make_unique<mdlSimulationManager>(passiveLung());
    sim->RealTime = true;
    sim->Start();
    EXPECT_TRUE(sim->IsRunning());
    sim->Stop();
    EXPECT_FALSE(sim->IsRunning());
    sim->Resume();
    sim.reset(); // joins a running worker
    SUCCEED();
}

} // namespace
} // namespace pneumora::breathing
