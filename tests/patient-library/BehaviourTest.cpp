// What the patient shows on lungs and settings named here, against closed forms, the alveolar gas
// equation and the published behaviour of ARDS, COPD, triggered and hypoxic patients.
#include "Measurements.h"
#include "Ventilator.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace test;

namespace {

class ClosedFormsOfTheLung : public ::testing::TestWithParam<TestLung> {};

// Integrated in sub-steps, a lung of time constant 0.1 s or more keeps its closed forms at 20-ms samples.
TEST_P(ClosedFormsOfTheLung, PeakFlowsAndTimeConstant) {
    ClosedForms c = closedForms(GetParam());
    ASSERT_GE(c.timeConstant, 0.1);
    EXPECT_NEAR(c.peakInspiratoryFlow, c.stepFlow, 0.03 * c.stepFlow) << "PIF against step / R";
    EXPECT_NEAR(c.peakExpiratoryFlow, c.releaseFlow, 0.03 * c.releaseFlow) << "PEF against release / R";
    EXPECT_NEAR(c.measuredTimeConstant, c.timeConstant, 0.05 * c.timeConstant) << "tau against R x C";
}

INSTANTIATE_TEST_SUITE_P(Lungs, ClosedFormsOfTheLung, ::testing::ValuesIn(closedFormLungs),
                         [](const auto& info) { return std::string(info.param.name); });

class Altitude : public ::testing::TestWithParam<double> {};

// CO2 output (STPD) over alveolar ventilation (BTPS) gives the same PaCO2 at any barometric pressure;
// the oxygen follows the alveolar gas equation.
TEST_P(Altitude, FollowsTheAlveolarGasEquation) {
    AltitudeGases g = altitude(GetParam());
    EXPECT_NEAR(g.paco2, 43, 2) << "PaCO2";
    EXPECT_LE(g.pao2, g.alveolarO2) << "PaO2 below PAO2";
    EXPECT_GE(g.pao2, g.alveolarO2 - 12) << "small A-a gradient of a normal lung";
    EXPECT_NEAR(g.spo2, g.curveSpo2, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Pressures, Altitude, ::testing::Values(760.0, 630.0, 500.0));

TEST(Altitude, HighAltitudeDesaturates) {
    EXPECT_NEAR(altitude(500).spo2, 75, 4);
    EXPECT_NEAR(altitude(630).spo2, 92, 3);
}

// A PEEP trial in moderate ARDS: compliance best between 10 and 16, oxygenation inside the published
// range of recruitable moderate ARDS, dead space and PaCO2 up once the lung overdistends.
TEST(Ards, PeepTrialHasABestPeepAndOverdistends) {
    std::vector<PeepStep> trial = peepTrial({5, 8, 10, 12, 14, 16, 18, 20});
    auto best = std::max_element(trial.begin(), trial.end(), [](const PeepStep& a, const PeepStep& b) {
        return a.compliance < b.compliance;
    });
    EXPECT_GE(best->peep, 10);
    EXPECT_LE(best->peep, 16);
    EXPECT_LT(best->compliance, 1.5 * trial.front().compliance) << "recruits partly";
    EXPECT_LT(trial.back().compliance, best->compliance) << "overdistended at PEEP 20";
    for (const PeepStep& step : trial) {
        EXPECT_LE(step.oxygenation, 320) << "PaO2/FiO2 at PEEP " << step.peep;
    }
    EXPECT_GE(best->oxygenation, 1.1 * trial.front().oxygenation);
    EXPECT_GT(trial.back().deadSpace, best->deadSpace + 3) << "VD/VT at PEEP 20";
    EXPECT_GT(trial.back().paco2, best->paco2) << "PaCO2 at PEEP 20";
}

TEST(Ards, LargeTidalVolumesOverdistend) {
    VolumeStep protective = ardsVolume(420); // 6 ml/kg
    VolumeStep large = ardsVolume(770);      // 11 ml/kg
    EXPECT_LT(large.compliance, protective.compliance);
    EXPECT_GT(large.plateau, protective.plateau + 5);
}

TEST(Circulation, HighMeanAirwayPressureLowersOxygenDelivery) {
    // No lung to recruit: the lower venous oxygen of a smaller cardiac output comes through the shunt.
    ShuntedOutput o = venousReturn();
    EXPECT_LT(o.pao2High, o.pao2Low - 3);
}

struct TriggerCase {
    const char* name;
    int scenario;
    double pressureTrigger; // 0: flow trigger 2 l/min
    double support;         // cmH2O; a calm patient on high support makes a weak effort of its own
};

class Trigger : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(Trigger, ShowsTheEffortBeforeTheVentilatorAnswers) {
    const TriggerCase& c = GetParam();
    TriggerSeen t = trigger(c.scenario, c.pressureTrigger, 0.05, c.support);
    EXPECT_GE(t.lead, 0.05);
    EXPECT_LE(t.lead, 0.15);
    if (c.pressureTrigger > 0) {
        EXPECT_NEAR(t.dip, c.pressureTrigger, 0.25 * c.pressureTrigger) << "dip below PEEP";
        EXPECT_NEAR(t.flow, 0, 0.2) << "closed circuit";
    } else {
        EXPECT_GE(t.flow, 2) << "the trigger flow is drawn";
        EXPECT_LT(t.dip, 0.2);
    }
    EXPECT_GE(t.lowestVolume, -10) << "volume curve reset at the trigger";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Trigger,
                         ::testing::Values(TriggerCase{"Flow", 1, 0, 5}, TriggerCase{"Pressure", 1, 2, 5},
                                           TriggerCase{"PressureHighSupport", 1, 2, 16},
                                           TriggerCase{"InsensitivePressure", 1, 4, 10},
                                           TriggerCase{"PressureArds", 2, 2, 5},
                                           TriggerCase{"FlowArds", 2, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OwnBreathing, StiffLungsBreatheFastAndShallow) {
    OwnBreathing normal = ownBreathing(1, 5, 5, 0.21, 1);
    OwnBreathing ards = ownBreathing(2, 3, 8, 0.4, 1); // low support
    EXPECT_GE(ards.rate, 20);
    EXPECT_LE(ards.rate, 30);
    EXPECT_GE(ards.volumePerKg, 5);
    EXPECT_LE(ards.volumePerKg, 7);
    EXPECT_GT(ards.rate, normal.rate + 5);
}

TEST(OwnBreathing, MoreDeadSpaceRaisesMinuteVolumeAndRate) {
    OwnBreathing usual = ownBreathing(1, 5, 5, 0.21, 1);
    OwnBreathing doubled = ownBreathing(1, 5, 5, 0.21, 2);
    EXPECT_GT(doubled.minuteVolume, 1.1 * usual.minuteVolume);
    EXPECT_GT(doubled.rate, usual.rate);
}

TEST(Copd, ExpiratoryFlowIsLimited) {
    // With time to empty, a straight limb would give half the peak flow at half the volume.
    EXPECT_LT(copdLimb(8, 0.33).flowAtHalfVolume, 0.45);
    double slow = copdLimb(10, 0.5).intrinsicPeep;
    double medium = copdLimb(15, 0.5).intrinsicPeep;
    double fast = copdLimb(20, 0.5).intrinsicPeep;
    EXPECT_LT(slow, medium);
    EXPECT_LT(medium, fast);
    EXPECT_LT(copdLimb(20, 0.25).intrinsicPeep, fast - 0.3) << "a longer expiration helps";
}

TEST(Hypoxia, TheHeartSlowsAndThePulseWaveWeakens) {
    Hypoxia h = hypoxicHeart();
    ASSERT_LT(h.lowestSpo2, 60);
    EXPECT_LT(h.pulseLater, 0.6 * h.pulseBefore);
    EXPECT_LT(h.waveLater, 0.5 * h.waveBefore);
}

} // namespace
