// The adaptive law, the closed loop, its tables and the weaning trial.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace test;

namespace {

// One case of the sweep: the scenario sets the lungs, and the height in cm sets the ideal body
// weight that the target minute volume scales with.
struct Patient {
    int scenario;
    float height;
};

class AdaptiveLaw : public ::testing::TestWithParam<Patient> {};

// Three minutes of simulated time are counted by adding up breath lengths, so a fast breather gets
// more breaths, not more time. The limits are checked breath by breath, the minute volume on the
// last breath alone.
TEST_P(AdaptiveLaw, ReachesTheMinuteVolumeWithinTheLimits) {
    startLibrary(GetParam().scenario);
    setParameter("height", GetParam().height);
    ClosedLoopRun run;
    double elapsed = 0;
    while (elapsed < 180) {
        Breath b = run.next();
        elapsed += b.cycle;
        // The first 10 s only let the law move away from its starting values.
        if (elapsed < 10) {
            continue;
        }
        const auto& law = run.law;
        // The limits are read from the same result array as the values they bound, as the law may
        // move them from breath to breath. The 1e-3 absorbs float rounding.
        EXPECT_GE(law[0], law[32] - 1e-3);
        EXPECT_LE(law[0], law[33] + 1e-3);
        EXPECT_GE(law[3], law[30] - 1e-3);
        EXPECT_LE(law[3], law[31] + 1e-3);
        // Element 2 is a pressure above PEEP, so its ceiling is the pressure limit less PEEP: a
        // limit of 35 with PEEP 5 leaves 30.
        EXPECT_LE(law[2], run.pressureLimit - run.peepValue + 1e-3);
        EXPECT_GT(law[0], 0);
        EXPECT_GT(law[1], 0);
    }
    // Millilitres per breath times breaths per minute: 500 ml in a 4-s cycle give 7500 ml/min, the
    // unit of element 4.
    double minuteVolume = run.last.tidalVolume * 60 / run.last.cycle;
    // Missing the target by more than 10 % is accepted only when element 29 reports it; a silent
    // miss fails.
    bool met = std::abs(minuteVolume - run.law[4]) <= 0.1 * run.law[4];
    EXPECT_TRUE(met || run.law[29] == 1.0f) << "minute volume " << minuteVolume << " target " << run.law[4];
    // Converting 1 ml gives the reciprocal of the body weight, so 100 divided by it is 100 ml/min
    // for each kg. At 174 cm the weight is 69.95 kg and the target 6995 ml/min.
    float ibwKg = vml_to_vpkg_CL2(1, 1);
    EXPECT_NEAR(run.law[4], 100 / ibwKg, 1) << "IBW x 100 %";
}

INSTANTIATE_TEST_SUITE_P(ScenariosAndHeights, AdaptiveLaw,
                         ::testing::Values(Patient{1, 130}, Patient{1, 174}, Patient{1, 250}, Patient{2, 130},
                                           Patient{2, 174}, Patient{2, 250}, Patient{3, 174}, Patient{3, 250},
                                           Patient{4, 130}, Patient{4, 174}, Patient{4, 250}));

TEST(AdaptiveLaw, BreathesCopdSlowerAndDeeperThanArds) {
    // Each call starts the library afresh and returns the law after 40 breaths, so the two
    // patients share no state and are compared once settled.
    auto steady = [](int scenario) {
        startLibrary(scenario);
        ClosedLoopRun run;
        for (int i = 0; i < 40; ++i) {
            run.next();
        }
        return run.law;
    };
    auto ards = steady(2);
    auto copd = steady(4);
    EXPECT_LT(copd[0], ards[0]);
    EXPECT_GT(copd[3], ards[3]);
}

TEST(AdaptiveLaw, StandardStartForTheNormalPatient) {
    startLibrary(1);
    float percent = 0, pressure = 0, rate = 0, ratio = 0;
    getStandardKRLParam_CL2(&percent, &pressure, &rate, &ratio);
    EXPECT_EQ(percent, 100);
    EXPECT_GT(pressure, 0);
    EXPECT_GT(rate, 0);
    EXPECT_GT(ratio, 0);
    std::array<float, 47> law{};
    callAKRL_CL2(100, 35, 0, 5, 0.21f, 0, 0, 0, 0, 0, 0, 0, law.data());
    // 100 % for the 69.95 kg of the 174-cm patient; no breath has been given yet, so the target
    // must not depend on measured values.
    EXPECT_NEAR(law[4], 6995, 1);
}

class ClosedLoop : public ::testing::TestWithParam<int> {};

// Counts how often a series turns round. Steps within 1e-4 count as flat and keep the last
// direction, so 5, 6, 6, 5 is one reversal; a series of fewer than two values gives 0.
int reversals(const std::vector<float>& series) {
    int count = 0, direction = 0;
    for (std::size_t i = 1; i < series.size(); ++i) {
        float change = series[i] - series[i - 1];
        int now = change > 1e-4f ? 1 : change < -1e-4f ? -1 : 0;
        if (now != 0 && direction != 0 && now != direction) {
            ++count;
        }
        if (now != 0) {
            direction = now;
        }
    }
    return count;
}

// The controllers get 45 minutes to settle and are then recorded until 4 hours. The reversal
// limits tell a slow correction from hunting, which a check of the final value alone would miss.
TEST_P(ClosedLoop, SteersIntoTheBandsAndStaysThere) {
    startLibrary(GetParam());
    float ards = GetParam() == 2 || GetParam() == 3;
    setZelviMode_CL2(ards ? 1 : 0, GetParam() == 4 ? 1 : 0, 0, 0, 5, 18);
    ClosedLoopRun run;
    run.minuteVolume = true;
    // The PEEP controller is switched on only where the library allows it for this condition, so
    // for COPD the PEEP is left out of the automation.
    run.peep = isPEEPAutoAllowed_CL2(ards ? 1 : 0, GetParam() == 4 ? 1 : 0, 0) == 1;
    run.oxygen = true;
    double elapsed = 0;
    while (elapsed < 45 * 60) {
        elapsed += run.next().cycle;
    }
    const auto& o = run.last.outputs;
    // Elements 23 and 22 are the lower and upper edge for oxygen, 25 and 24 for CO2. Outside a
    // band the test passes only if the matching flag, 37 or 39, is raised.
    bool oxygenInBand = o[1] >= run.law[23] && o[1] <= run.law[22];
    bool co2InBand = o[0] >= run.law[25] && o[0] <= run.law[24];
    EXPECT_TRUE(oxygenInBand || run.law[37] == 1.0f)
        << "SpO2 " << o[1] << " band " << run.law[23] << ".." << run.law[22];
    EXPECT_TRUE(co2InBand || run.law[39] == 1.0f)
        << "PetCO2 " << o[0] << " band " << run.law[25] << ".." << run.law[24];
    std::vector<float> fio2, peep, percent;
    // The clock runs on from the first loop, so the series cover about 3 hours and 15 minutes and
    // leave the first approach to the bands out of the count.
    while (elapsed < 4 * 3600) {
        elapsed += run.next().cycle;
        fio2.push_back(run.law[7]);
        peep.push_back(run.law[6]);
        percent.push_back(run.law[8]);
    }
    EXPECT_LE(reversals(fio2), 4);
    EXPECT_LE(reversals(peep), 2);
    EXPECT_LE(reversals(percent), 4);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ClosedLoop, ::testing::Values(1, 2, 3, 4));

// Walks the tables for no condition and for each of the three conditions alone. Asking for row 0
// also returns the number of rows, which then bounds the walk.
TEST(Tables, HaveRisingLevelsAndOrderedBands) {
    for (int condition = 0; condition < 4; ++condition) {
        setZelviMode_CL2(condition == 1, condition == 2, condition == 3, 0, 5, 15);
        for (float shift : {0.0f, 0.05f}) {
            // Starting at -1 lets a first row at PEEP 0 pass the strictly rising check.
            float peep = 0, high = 0, low = 0, veryLow = 0, lastPeep = -1;
            short rows = zqt_O2threasholds_CL2(0, shift, &peep, &high, &low, &veryLow);
            ASSERT_GE(rows, 2);
            for (int i = 0; i < rows; ++i) {
                zqt_O2threasholds_CL2(i, shift, &peep, &high, &low, &veryLow);
                EXPECT_GT(peep, lastPeep);
                EXPECT_TRUE(peep >= 0 && peep <= 25);
                EXPECT_TRUE(0.70f <= veryLow && veryLow < low && low < high && high <= 1.0f);
                lastPeep = peep;
            }
        }
        for (short lobrel : {0, 1}) {
            float ppeak = 0, high = 0, low = 0, lastPeak = -1;
            short rows = zqt_CO2threasholdsLBR_CL2(0, 2, lobrel, &ppeak, &high, &low);
            ASSERT_GE(rows, 2);
            for (int i = 0; i < rows; ++i) {
                zqt_CO2threasholdsLBR_CL2(i, 2, lobrel, &ppeak, &high, &low);
                EXPECT_GT(ppeak, lastPeak);
                EXPECT_TRUE(ppeak >= 0 && ppeak <= 50 && low < high);
                lastPeak = ppeak;
            }
        }
        // A raised floor shows that both tables respect it: no row may fall below 0.3.
        setO2CtrLowerFiO2Limit_CL2(0.3f);
        for (auto table : {zqt_PEFIOS_inc_CL2, zqt_PEFIOS_dec_CL2}) {
            float peep = 0, fio2 = 0, lastPeep = -1;
            short rows = table(0, &peep, &fio2);
            ASSERT_GE(rows, 2);
            for (int i = 0; i < rows; ++i) {
                table(i, &peep, &fio2);
                EXPECT_GT(peep, lastPeep);
                EXPECT_TRUE(peep >= 0 && peep <= 25 && fio2 >= 0.3f && fio2 <= 1.0f);
                lastPeep = peep;
            }
        }
        // The limit is held inside the library, so it is put back for the tests that follow.
        setO2CtrLowerFiO2Limit_CL2(0.21f);
    }
    float untouched = 123;
    // A row past the end returns 0 and writes nothing, which is why one variable can stand for
    // both outputs.
    EXPECT_EQ(zqt_PEFIOS_inc_CL2(99, &untouched, &untouched), 0);
    EXPECT_EQ(untouched, 123);
}

TEST(Tables, AutomaticPeepFollowsTheCondition) {
    struct Row {
        short ards, copd, brain, allowed;
    };
    for (Row r : {Row{0, 0, 0, 1}, Row{1, 0, 0, 1}, Row{0, 1, 0, 0}, Row{0, 0, 1, 0}, Row{1, 0, 1, 0}}) {
        EXPECT_EQ(isPEEPAutoAllowed_CL2(r.ards, r.copd, r.brain), r.allowed) << r.ards << r.copd << r.brain;
    }
}

TEST(WeaningTrial, AForcedStartRunsAtOnceAndGoesOn) {
    startLibrary(1);
    // The trial needs a patient who breathes without help, hence the drive.
    setParameter("pt_motiv", 5);
    ClosedLoopRun run;
    run.next();
    run.trialSettings[0] = 0;
    run.next();
    EXPECT_EQ(run.trial[2], 0);
    // The force comes twice in one breath, the last wins.
    run.trialSettings[0] = 0;
    updateSBT_CL2(run.trialSettings.data());
    run.trialSettings[0] = 1;
    run.trialSettings[1] = 1;
    updateSBT_CL2(run.trialSettings.data());
    // The status is read with no breath in between, so the forced start must already show here as
    // 3.
    std::array<float, 19> info{};
    getSBTInfos_CL2(info.data());
    EXPECT_EQ(info[2], 3);
    // The force is taken back before the next breaths; the running trial must not end with it.
    run.trialSettings[0] = 0;
    run.trialSettings[1] = 0;
    for (int i = 0; i < 20; ++i) {
        run.next();
    }
    EXPECT_EQ(run.trial[2], 3);
    EXPECT_GT(run.trial[3], 30);
    // While the trial runs, PEEP and percentage stand at the fixed trial values 5 and 25 instead
    // of the controllers' own.
    EXPECT_EQ(run.law[6], 5);
    EXPECT_EQ(run.law[8], 25);
    run.trialSettings[0] = -1;
    run.next();
    EXPECT_EQ(run.trial[2], -1);
    EXPECT_GT(run.trial[3], 30) << "running time stays readable";
}

TEST(WeaningTrial, StartsByItselfWhenReadyAndSucceeds) {
    startLibrary(1);
    setParameter("pt_motiv", 5);
    ClosedLoopRun run;
    run.fio2 = 0.3;
    // The force in the first slot stays 0, so only the patient's readiness can start this trial.
    // The 120 is the running time that must have been reached at success.
    run.trialSettings = {0, 1, 0.4f, 5, 8, 15, 5, 105, 35, 0, 8, 50, 30, 60, 30, 120, 3600, 5, 25};
    bool evaluated = false, ran = false;
    for (double elapsed = 0; elapsed < 900 && run.trial[2] != 5;) {
        elapsed += run.next().cycle;
        // The states pass by between breaths, so each one is latched when seen.
        evaluated = evaluated || run.trial[2] == 1;
        ran = ran || run.trial[2] == 3;
        if (run.trial[2] == 0) {
            EXPECT_GE(run.trial[18], 0);
        }
    }
    EXPECT_TRUE(evaluated);
    EXPECT_TRUE(ran);
    EXPECT_EQ(run.trial[2], 5) << "after its duration the trial succeeds";
    EXPECT_GE(run.trial[3], 120) << "the running time stays readable";
}

} // namespace
