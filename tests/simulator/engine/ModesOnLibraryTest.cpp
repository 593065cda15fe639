#include "CorvaneLibrary.h"
#include "LibraryMachine.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

constexpr double sampleMs = 20.0;

// What each mode delivers at the usual settings of the test environment (rate 15, I:E 1:2, PEEP 5, VT 500,
// Pcontrol 15) plus the bilevel levels below. 0 means "as the breath controller set it for the breath":
// the adaptive modes choose their own rate and pressure, the spontaneous ones follow the patient.
struct ModeCase {
    VentModeID mode;
    bool activePatient;
    double cycleMs;
    double inspirationMs;
    double peep;
    double peakPressure; // the pressure modes' inspiratory level
    double volume;       // the volume modes' tidal volume
    std::size_t settled =
        2; // the first breath measured: the first carry flat curves, the adaptive modes step
};

const std::vector<ModeCase> modeCases{
    {VentModeID::CMV, false, 4000, 1333, 5, -1, 500},
    {VentModeID::PCMV, false, 4000, 1333, 5, 20, -1},
    {VentModeID::SIMV, false, 4000, 1333, 5, -1, 500},
    {VentModeID::PSIMV, false, 4000, 1333, 5, 20, -1},
    {VentModeID::SPONT, true, 0, 0, 5, 15, -1},
    {VentModeID::XJVCMV, false, 4000, 1333, 5, 0, 500, 16},
    {VentModeID::XJVSIMV, false, 4000, 1333, 5, 0, 500, 16},
    {VentModeID::KRL, false, 0, 0, 5, 0, -1},
    {VentModeID::AKRL, false, 0, 0, 5, 0, -1},
    {VentModeID::TWINLO, false, 4000, 1500, 5, 20, -1},
    {VentModeID::APRV, false, 4000, 3000, 5, 25, -1},
    {VentModeID::NIV, true, 0, 0, 5, 15, -1},
    {VentModeID::NIV_ST, false, 4000, 1333, 5, 20, -1},
    {VentModeID::NCPAP_PS, false, 4000, 0, 5, 20, -1},
    {VentModeID::Cannora, true, 0, 0, 0, -1, -1},
};

void setBilevelLevels(BreathTestEnvironment& environment) {
    environment.Set(Setting::Phigh_Twinlo, 20);
    environment.Set(Setting::Phigh_APRV, 25);
    environment.Set(Setting::Plow_APRV, 5);
}

void setBilevelTimes(BreathTestEnvironment& environment, VentModeID mode) {
    // The patient library holds a breath's I:E at 4:1 at most, so APRV's release stays within it here.
    environment.Set(Setting::T_high, mode == VentModeID::APRV ? 3.0f : 1.5f);
    environment.Set(Setting::T_low, mode == VentModeID::APRV ? 1.0f : 2.5f);
}

void makePatientActive(LibraryMachine& machine, bool active) {
    QByteArray name("pt_motiv");
    CorvaneLibrary::modifyParameter(active ? 1.0f : 0.0f, name);
    machine.patient.active = active;
}

TEST(ModesOnLibrary, EveryModeDeliversItsSettings) {
    for (const auto& test : modeCases) {
        const std::string name(enumName(test.mode));
        LibraryMachine machine;
        setBilevelLevels(machine.environment);
        setBilevelTimes(machine.environment, test.mode);
        makePatientActive(machine, test.activePatient);
        machine.Start(test.mode, 1.0 / 60.0);
        machine.RunSimulatedSeconds(90.0, 1.0 / 60.0);
        const auto& breaths = machine.phases.breaths;
        const auto& controller = machine.environment.controller;
        ASSERT_GE(breaths.size(), test.settled + 4) << name << ": it must breathe";
        // The breath now under way is incomplete.
        for (std::size_t index = test.settled; index + 1 < breaths.size(); ++index) {
            const auto& breath = breaths[index];
            const std::string where = name + " breath " + std::to_string(index);
            const double cycle = breath.samples * sampleMs;
            const double inspiration = breath.inspirationSamples * sampleMs;
            const double expectedCycle = test.cycleMs > 0 ? test.cycleMs : controller.FControl_Time_CycleMan;
            if (!test.activePatient) {
                EXPECT_NEAR(cycle, expectedCycle, std::max(expectedCycle * 0.05, sampleMs)) << where;
                const double expectedInspiration =
                    test.inspirationMs > 0 ? test.inspirationMs : controller.FControl_Time_Insp;
                EXPECT_NEAR(inspiration, expectedInspiration, std::max(expectedInspiration * 0.05, sampleMs))
                    << where;
            }
            EXPECT_NEAR(breath.endPressure, test.peep, std::max(test.peep * 0.05, 0.1)) << where;
            if (test.peakPressure == 0) {
                EXPECT_NEAR(breath.peakPressure, controller.FControl_Pressure_Insp,
                            controller.FControl_Pressure_Insp * 0.05)
                    << where;
            } else if (test.peakPressure > 0) {
                EXPECT_NEAR(breath.peakPressure, test.peakPressure, test.peakPressure * 0.05) << where;
            }
            if (test.volume > 0) {
                EXPECT_NEAR(breath.peakVolume, test.volume, test.volume * 0.05) << where;
            }
        }
    }
}

} // namespace
} // namespace pneumora::testing

namespace pneumora::testing {
namespace {

TEST(ModesOnLibrary, EveryModeToModeSwitchKeepsBreathing) {
    // An active patient, so that the spontaneous modes breathe too.
    LibraryMachine machine;
    setBilevelLevels(machine.environment);
    makePatientActive(machine, true);
    machine.Start(VentModeID::PCMV, 1.0 / 60.0);
    machine.RunSimulatedSeconds(10.0, 1.0 / 60.0);
    for (int from = 1; from <= 15; ++from) {
        for (int to = 1; to <= 15; ++to) {
            if (from == to) {
                continue;
            }
            setBilevelTimes(machine.environment, static_cast<VentModeID>(from));
            machine.SelectMode(static_cast<VentModeID>(from));
            machine.RunSimulatedSeconds(6.0, 1.0 / 60.0);
            setBilevelTimes(machine.environment, static_cast<VentModeID>(to));
            machine.SelectMode(static_cast<VentModeID>(to));
            const auto before = machine.phases.breaths.size();
            machine.RunSimulatedSeconds(25.0, 1.0 / 60.0);
            EXPECT_GE(machine.phases.breaths.size() - before, 2u)
                << enumName(static_cast<VentModeID>(from)) << " -> " << enumName(static_cast<VentModeID>(to));
            EXPECT_EQ(machine.root->VentilationModeGraph->VentilationMode, to);
        }
    }
}

// The simulated curves are the same whatever the speed and the frame rate.
TEST(ModesOnLibrary, SpeedAndFrameRateDoNotChangeTheCurves) {
    auto run = [](VentModeID mode, bool active, int speed, double framesPerSecond) {
        LibraryMachine machine;
        setBilevelLevels(machine.environment);
        setBilevelTimes(machine.environment, mode);
        makePatientActive(machine, active);
        machine.simulator.speed = speed;
        machine.phases.keepSamples = true;
        machine.Start(mode, 1.0 / framesPerSecond);
        machine.RunSimulatedSeconds(60.0, 1.0 / framesPerSecond);
        machine.phases.samples.resize(2900);
        return machine.phases.samples;
    };
    for (const auto& [mode, active] : std::vector<std::pair<VentModeID, bool>>{{VentModeID::PCMV, false},
                                                                               {VentModeID::CMV, false},
                                                                               {VentModeID::SPONT, true},
                                                                               {VentModeID::KRL, false}}) {
        // The patient library keeps some of the previous patient's state across its initialisation (an
        // active patient's breathing fades over two breaths), so every compared run follows the same run.
        run(mode, active, 1, 30.0);
        const auto reference = run(mode, active, 1, 30.0);
        for (const auto& [speed, framesPerSecond] :
             std::vector<std::pair<int, double>>{{16, 30.0}, {1, 144.0}, {16, 144.0}}) {
            const auto other = run(mode, active, speed, framesPerSecond);
            int differing = 0;
            int first = -1;
            for (std::size_t index = 0; index < reference.size(); ++index) {
                differing += reference[index].pressure != other[index].pressure ||
                                     reference[index].flow != other[index].flow ||
                                     reference[index].volume != other[index].volume
                                 ? 1
                                 : 0;
                if (differing == 1 && first < 0) {
                    first = static_cast<int>(index);
                }
            }
            EXPECT_EQ(differing, 0) << enumName(mode) << " at speed " << speed << " and " << framesPerSecond
                                    << " frames a second, first at sample " << first;
        }
    }
}

} // namespace
} // namespace pneumora::testing

namespace pneumora::testing {
namespace {

TEST(ModesOnLibrary, APressureVolumeManeuverRunsThroughTheGraphAndBreathingResumes) {
    LibraryMachine machine;
    machine.Start(VentModeID::PCMV, 1.0 / 60.0);
    machine.RunSimulatedSeconds(12.0, 1.0 / 60.0);
    machine.environment.SetSpirexOn(true);
    const auto breathsBefore = machine.phases.breaths.size();
    machine.RunSimulatedSeconds(90.0, 1.0 / 60.0);
    // The sweep of 0 to 40 to 0 cmH2O at 2 cmH2O/s takes about 60 s with its waits; then breathing goes on.
    EXPECT_FALSE(machine.environment.SpirexOn());
    EXPECT_NE(std::find(machine.simulator.maneuvers.begin(), machine.simulator.maneuvers.end(),
                        mdlVentilatorManeuver::SpirexManeuverExecuted),
              machine.simulator.maneuvers.end());
    EXPECT_GE(machine.phases.breaths.size() - breathsBefore, 3u);
    EXPECT_NE(machine.maneuver.vPeep, mdlSpirexController::INVALID_VALUE);
}

} // namespace
} // namespace pneumora::testing

namespace pneumora::testing {
namespace {

// Oxygen therapy after a pressure mode: the airway stays at the PEEP set before, the settings keep that
// PEEP for the next mode, and what the open interface cannot measure is invalid while oxygenation is not.
TEST(ModesOnLibrary, OxygenTherapyKeepsThePeepAndMeasuresNothingAtTheAirway) {
    using O = mdl_outNum_full_set;
    LibraryMachine machine;
    makePatientActive(machine, true);
    machine.environment.Set(Setting::PEEP, 12);
    machine.Start(VentModeID::PCMV, 1.0 / 60.0);
    machine.RunSimulatedSeconds(10.0, 1.0 / 60.0);
    machine.SelectMode(VentModeID::Cannora);
    const auto before = machine.phases.breaths.size();
    machine.RunSimulatedSeconds(25.0, 1.0 / 60.0);
    ASSERT_GE(machine.phases.breaths.size() - before, 2u);
    EXPECT_NEAR(machine.phases.breaths.back().endPressure, 12.0F, 0.6F);
    EXPECT_FLOAT_EQ(machine.environment.GetCurrentValue(Setting::PEEP), 12.0F);
    const auto& controller = machine.environment.controller;
    for (O unmeasured : {O::MDL_O_V_EXP_MIN, O::Cstat, O::MDL_O_PMAX, O::VTE, O::MDL_O_RR_TOTAL}) {
        EXPECT_FLOAT_EQ(controller.ModelOutput(unmeasured), -1000000.0F) << enumName(unmeasured);
    }
    EXPECT_GT(controller.ModelOutput(O::MDL_O_SPO2), 50.0F);
    EXPECT_GT(controller.ModelOutput(O::MDL_O_PULSE_OUT), 30.0F);

    machine.SelectMode(VentModeID::KRL);
    machine.RunSimulatedSeconds(10.0, 1.0 / 60.0);
    EXPECT_GT(controller.ModelOutput(O::MDL_O_V_EXP_MIN), 0.5F) << "measured again on a closed circuit";
}

// A triggered breath shows the patient's effort on the drawn curves before the ventilator answers: the
// closed circuit pulled below PEEP by about the pressure trigger, or the flow trigger's flow drawn at PEEP.
TEST(ModesOnLibrary, TheEffortBeforeATriggeredBreathReachesTheCurves) {
    for (const bool pressureTrigger : {true, false}) {
        LibraryMachine machine;
        machine.environment.Set(Setting::Insp_Trigger_type, pressureTrigger ? 1.0f : 0.0f);
        machine.environment.Set(Setting::P_trigger, 2.0f);
        machine.environment.Set(Setting::Flow_trigger, 2.0f);
        QByteArray name("pt_motiv");
        CorvaneLibrary::modifyParameter(5.0f, name);
        machine.patient.active = true;
        machine.phases.keepSamples = true;
        machine.Start(VentModeID::SPONT, 1.0 / 60.0);
        machine.RunSimulatedSeconds(60.0, 1.0 / 60.0);
        const auto& breaths = machine.phases.breaths;
        const auto& samples = machine.phases.samples;
        ASSERT_GE(breaths.size(), 6u);
        std::size_t inBreaths = 0;
        for (const auto& breath : breaths) {
            inBreaths += static_cast<std::size_t>(breath.samples);
        }
        std::size_t end = samples.size() - inBreaths; // samples before the first breath
        for (std::size_t index = 0; index + 1 < breaths.size(); ++index) {
            end += static_cast<std::size_t>(breaths[index].samples);
            if (index < 2) {
                continue;
            }
            const RecordedSample& last = samples[end - 1];
            const std::string where = std::string(pressureTrigger ? "pressure" : "flow") +
                                      " trigger, breath " + std::to_string(index);
            if (pressureTrigger) {
                EXPECT_NEAR(5.0f - last.pressure, 2.0f, 0.5f) << where;
            } else {
                EXPECT_NEAR(last.pressure, 5.0f, 0.05f) << where;
                EXPECT_GE(last.flow, 2.0f) << where;
            }
            // The effort shows 60 ms before the breath at the latest, and even this calm patient on a
            // support of 10 cmH2O rests 160 ms before it.
            const RecordedSample& shown = samples[end - 3];
            EXPECT_TRUE(pressureTrigger ? shown.pressure < 4.95f : shown.flow > 0.5f) << where;
            EXPECT_NEAR(samples[end - 8].pressure, 5.0f, 0.05f) << where;
            EXPECT_LT(samples[end - 8].flow, 1.0f) << where;
        }
    }
}

} // namespace
} // namespace pneumora::testing
