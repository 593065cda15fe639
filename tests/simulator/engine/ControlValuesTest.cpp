// Control values, ramp and adaptive pressure: the rules as tables, without the patient library.
#include "BreathTestEnvironment.h"
#include "FlowPattern.h"
#include "mdlRamp.h"
#include "mdlXjvController.h"

#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

// The settings list only what a row changes or stresses; the environment's usual adult values,
// such as rate 15, PEEP 5 and a weight of 70, apply to the rest. The fields after it are the
// expected results. Rows are filled by position, so the order of the fields matters.
struct ControlCase {
    const char* name;
    VentModeID mode;
    TimingPhilosophy philosophy;
    std::vector<std::pair<Setting, float>> settings;
    // In ms, 60000 / Rate, so 4000 at 15. APRV adds its two times instead, 5400 + 600 = 6000. The
    // SPONT, NIV and closed-loop rows expect 0.
    int cycle;
    // A third of the cycle for 1:2 under IEPause, 4000 / 3 = 1333, or TI itself under TIPause;
    // NCPAP_PS expects TI under IEPause too. TWINLO and APRV take T_high. SPONT and NIV take a
    // fifth of the cycle that goes with the body weight: 70 kg gives rate 12, 60000 / 12 = 5000
    // and so 1000.
    int inspiration;
    float expiratoryPressure;
    // Pcontrol, Pinsp and Psupport are counted from PEEP, so 5 + 15 = 20 and 5 + 12 = 17, while
    // the high pressures of TWINLO and APRV are absolute, 20 and 25.
    float inspiratoryPressure;
    // PEEP with its fraction cut off, not rounded: 5.6 gives 5, while both pressures above keep
    // the 0.6.
    int wholePeep;
};

class ControlValuesTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlValuesTest, ModeRule) {
    const auto& row = GetParam();
    BreathTestEnvironment environment;
    environment.prefs.Philosophy = row.philosophy;
    for (const auto& [setting, value] : row.settings) {
        environment.Set(setting, value);
    }
    environment.SelectMode(row.mode);
    auto& controller = environment.controller;
    controller.LoadControlValues();
    EXPECT_EQ(controller.FControl_Time_CycleMan, row.cycle);
    EXPECT_EQ(controller.FControl_Time_Insp, row.inspiration);
    EXPECT_FLOAT_EQ(controller.FControl_Pressure_Exp, row.expiratoryPressure);
    EXPECT_FLOAT_EQ(controller.FControl_Pressure_Insp, row.inspiratoryPressure);
    EXPECT_EQ(controller.FControl_Pressure_Peep, row.wholePeep);
    EXPECT_FLOAT_EQ(environment.GetCurrentValue(Setting::PEEP), static_cast<float>(row.wholePeep))
        << "the whole PEEP is written back";
    EXPECT_EQ(controller.samplingTimeMs_out, 20);
}

// The oxygen therapy row expects zeros because that mode keeps the controller's earlier values and
// a new controller has none; the PEEP of 5 in the table is overwritten as well. In the APRV row
// the expiratory pressure comes from Plow_APRV, while the whole PEEP stays 5. The last argument
// makes the row's name part of the test's name, so names have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, ControlValuesTest,
    ::testing::Values(
        ControlCase{"PcmvIE",
                    VentModeID::PCMV,
                    TimingPhilosophy::IEPause,
                    {{Setting::Pcontrol, 15}},
                    4000,
                    1333,
                    5,
                    20,
                    5},
        ControlCase{"PcmvTI",
                    VentModeID::PCMV,
                    TimingPhilosophy::TIPause,
                    {{Setting::TI, 1.2F}},
                    4000,
                    1200,
                    5,
                    20,
                    5},
        ControlCase{"PeepTruncated",
                    VentModeID::PCMV,
                    TimingPhilosophy::IEPause,
                    {{Setting::PEEP, 5.6F}},
                    4000,
                    1333,
                    5.6F,
                    20.6F,
                    5},
        ControlCase{"CmvPause",
                    VentModeID::CMV,
                    TimingPhilosophy::IEPause,
                    {{Setting::Pause, 10}},
                    4000,
                    1333,
                    5,
                    0,
                    5},
        ControlCase{"Spont",
                    VentModeID::SPONT,
                    TimingPhilosophy::IEPause,
                    {{Setting::Psupport, 10}},
                    0,
                    1000,
                    5,
                    15,
                    5},
        ControlCase{"OxygenTherapy", VentModeID::Cannora, TimingPhilosophy::IEPause, {}, 0, 0, 0.0F, 0.0F, 0},
        ControlCase{"Twinlo",
                    VentModeID::TWINLO,
                    TimingPhilosophy::IEPause,
                    {{Setting::T_high, 1.5F}, {Setting::Phigh_Twinlo, 20}},
                    4000,
                    1500,
                    5,
                    20,
                    5},
        ControlCase{"Aprv",
                    VentModeID::APRV,
                    TimingPhilosophy::IEPause,
                    {{Setting::T_high, 5.4F},
                     {Setting::T_low, 0.6F},
                     {Setting::Plow_APRV, 0},
                     {Setting::Phigh_APRV, 25}},
                    6000,
                    5400,
                    0,
                    25,
                    5},
        ControlCase{"PsimvIE",
                    VentModeID::PSIMV,
                    TimingPhilosophy::IEPause,
                    {{Setting::Pinsp, 12}},
                    4000,
                    1333,
                    5,
                    17,
                    5},
        ControlCase{"XjvsimvTI",
                    VentModeID::XJVSIMV,
                    TimingPhilosophy::TIPause,
                    {{Setting::TI, 1.1F}},
                    4000,
                    1100,
                    5,
                    0,
                    5},
        // The remaining rows of the mode table, so that every mode's row is run once.
        ControlCase{"SimvIE", VentModeID::SIMV, TimingPhilosophy::IEPause, {}, 4000, 1333, 5, 15, 5},
        ControlCase{"NivStIE", VentModeID::NIV_ST, TimingPhilosophy::IEPause, {}, 4000, 1333, 5, 20, 5},
        ControlCase{"Niv", VentModeID::NIV, TimingPhilosophy::IEPause, {}, 0, 1000, 5, 15, 5},
        ControlCase{"XjvcmvTI", VentModeID::XJVCMV, TimingPhilosophy::TIPause, {}, 4000, 1300, 5, 0, 5},
        ControlCase{"Krl", VentModeID::KRL, TimingPhilosophy::IEPause, {}, 0, 0, 5, 0, 5},
        ControlCase{"Akrl", VentModeID::AKRL, TimingPhilosophy::IEPause, {}, 0, 0, 5, 0, 5},
        ControlCase{"NcpapPs", VentModeID::NCPAP_PS, TimingPhilosophy::IEPause, {}, 4000, 1300, 5, 20, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlValuesRulesTest, VolumeControlTimesAndTriggerWindow) {
    BreathTestEnvironment environment;
    auto& controller = environment.controller;
    environment.Set(Setting::Pause, 10);
    environment.SelectMode(VentModeID::CMV);
    controller.LoadControlValues();
    // Pause is a percentage of the cycle: 10 percent of 4000 is 400, which leaves 1333 - 400 = 933
    // ms for the flow. The peak of a constant flow is then 500 ml / 0.933 s = 535.9 ml/s.
    EXPECT_EQ(controller.FControl_Time_Flow, 933);
    EXPECT_NEAR(controller.FControl_Flow_Peak, 535.9F, 0.1F);
    EXPECT_TRUE(controller.HasPause);

    environment.SelectMode(VentModeID::TWINLO);
    environment.Set(Setting::T_high, 0.08F);
    controller.LoadControlValues();
    EXPECT_EQ(controller.FControl_Time_TriggerExp, 25);
    environment.Set(Setting::T_high, 5.0F);
    controller.LoadControlValues();
    EXPECT_EQ(controller.FControl_Time_TriggerExp, 1000);

    environment.ibw = 7.0F; // rate 19 from the size table of the test
    environment.SelectMode(VentModeID::SPONT);
    controller.LoadControlValues();
    // Both divisions are in whole numbers: 60000 / 19 = 3157 and 3157 / 5 = 631.
    EXPECT_EQ(controller.FControl_Time_Insp, (60000 / 19) / 5);
}

// Oxygen therapy keeps the times and pressures of the mode it follows: the PEEP set there stays in the
// settings table, where the next mode takes it from, instead of being overwritten with 0.
TEST(ControlValuesRulesTest, OxygenTherapyKeepsThePreviousPeepAndTimes) {
    BreathTestEnvironment environment;
    auto& controller = environment.controller;
    environment.Set(Setting::PEEP, 12);
    environment.Set(Setting::Pcontrol, 15);
    environment.Set(Setting::Pressure_high, 45);
    environment.SelectMode(VentModeID::PCMV);
    controller.LoadControlValues();
    const int cycle = controller.FControl_Time_CycleMan;
    const int inspiration = controller.FControl_Time_Insp;

    environment.Set(Setting::PEEP, 0); // what a table without a PEEP of its own would hold
    environment.SelectMode(VentModeID::Cannora);
    controller.LoadControlValues();
    EXPECT_EQ(controller.FControl_Time_CycleMan, cycle);
    EXPECT_EQ(controller.FControl_Time_Insp, inspiration);
    EXPECT_FLOAT_EQ(controller.FControl_Pressure_Exp, 12.0F);
    EXPECT_EQ(controller.FControl_Pressure_Peep, 12);
    // Still the limit from PCMV, 10 below the Pressure_high of 45.
    EXPECT_FLOAT_EQ(controller.FControl_Pressure_Limit, 35.0F);
    // The kept PEEP is written back over the 0 set above, so a mode chosen next finds 12.
    EXPECT_FLOAT_EQ(environment.GetCurrentValue(Setting::PEEP), 12.0F);
}

// The pressure-controlled timing's three information lines reach the platform log as information.
QStringList informationLines;
// Qt takes a plain function pointer as message handler, so this can't capture anything and stores
// the lines in a variable at file level. Messages of other types are dropped while it is
// installed.
void collectInformation(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtInfoMsg) {
        informationLines.append(message);
    }
}

TEST(ControlValuesRulesTest, PressureControlledTimingIsLoggedAsInformation) {
    BreathTestEnvironment environment;
    environment.prefs.Philosophy = TimingPhilosophy::TIPause;
    environment.Set(Setting::TI, 1.2F);
    environment.SelectMode(VentModeID::PCMV);
    informationLines.clear();
    // Installed around the one call and put back before the check, so a failing check can't leave
    // the collector in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(collectInformation);
    environment.controller.LoadControlValues();
    qInstallMessageHandler(previous);
    EXPECT_EQ(informationLines,
              (QStringList{QStringLiteral("FControl_Time_CycleMan after PCMV setting: 4000"),
                           QStringLiteral("FControl_Enum_VentilationlMode mcidTi: 1200"),
                           QStringLiteral("FControl_Time_Insp 0: 1200")}));
}

TEST(FlowPatternTest, SawtoothAndPause) {
    BreathTestEnvironment environment;
    auto& controller = environment.controller;
    controller.FControl_Flow_Peak = 600.0F;
    controller.FControl_Time_Flow = 1000;
    controller.FTimer_CycleMan = controller.FTimer_InspMan = 500;
    // The flow falls in a straight line from the peak to half of it at the end of the flow time:
    // 600 x (1 - 0.5 x 0.5) = 450 halfway and 300 at 1000 ms. At 1020 ms the flow time is over and
    // the pause has no flow.
    EXPECT_FLOAT_EQ(controller.GetVC_FlowValue(static_cast<int>(mdlFlowPattern::sawtooth50)), 450.0F);
    controller.FTimer_CycleMan = controller.FTimer_InspMan = 1000;
    EXPECT_FLOAT_EQ(controller.GetVC_FlowValue(static_cast<int>(mdlFlowPattern::sawtooth50)), 300.0F);
    controller.FTimer_CycleMan = controller.FTimer_InspMan = 1020;
    EXPECT_FLOAT_EQ(controller.GetVC_FlowValue(static_cast<int>(mdlFlowPattern::sawtooth50)), 0.0F);

    EXPECT_EQ(breath::calculateFlowTime(500, 500, 0), 1000);
    // Pattern 3 takes twice as long for the same volume and peak, which fits a mean flow of half
    // the peak. Pattern 2 fits a mean of 2 / pi of the peak, so 500 ml in 1 s need 500 x pi / 2 =
    // 785.4.
    EXPECT_EQ(breath::calculateFlowTime(500, 500, 3), 2000);
    EXPECT_NEAR(breath::calculatePeakFlow(500, 1000, 2), 785.4F, 0.1F);
    EXPECT_NEAR(breath::calculatePeakFlow(500, 1000, 7), 500.0F, 0.01F) << "unknown pattern: constant flow";
}

TEST(PressureLimitTest, LimitBelowPeepHoldsThePeep) {
    BreathTestEnvironment environment;
    auto& controller = environment.controller;
    controller.FControl_Pressure_Limit = 8.0F;
    controller.FControl_Pressure_Peep = 10;
    controller.FControl_Pressure_Max = 40.0F;
    // The 25 is above the limit of 8, but that limit lies under the PEEP of 10, so the result is
    // 10 and still counts as limited.
    EXPECT_FLOAT_EQ(controller.DoPressureLimit_Insp(25.0F), 10.0F);
    EXPECT_TRUE(controller.IsPLimited);
}

TEST(RampTest, RisesByTopOverSamples) {
    mdlRamp ramp(5, 20, 100, 50);
    // 100 ms at 50 samples a second are 5 samples, and the step is 20 / 5 = 4. The first call
    // returns the start value; the fifth would reach 21 and is held at 20, as is the sixth.
    for (float expected : {5.0F, 9.0F, 13.0F, 17.0F, 20.0F, 20.0F}) {
        EXPECT_FLOAT_EQ(ramp.DoRamp(), expected);
    }
    mdlRamp instant(5, 20, 0, 50);
    EXPECT_FLOAT_EQ(instant.DoRamp(), 20.0F);
}

TEST(AdaptivePressureTest, StepsAndLimits) {
    mdlXjvController adaptive;
    adaptive.start();
    adaptive.update(4000, 500, 5, 17, 0, 0, 0);
    // The pressure starts at 15, as the unchanged case below shows; the limit of 17 less the PEEP
    // of 5 leaves 12.
    EXPECT_FLOAT_EQ(adaptive.getControl_Pinsp(), 12.0F) << "cut to the limit above PEEP";
    EXPECT_TRUE(adaptive.P_limit);

    const auto afterFiveBreaths = [](float ratio, float volume) {
        mdlXjvController controller;
        controller.start();
        // The limit of 60 is far off here, so the volume error decides. From 15, the full step is
        // 2 and gives 17, while a ratio of 25 with 100 ml missing adds only 0.8.
        for (int breath = 0; breath < 6; ++breath) {
            controller.update(4000, 500, 5, 60, ratio, volume, volume);
        }
        return controller.getControl_Pinsp();
    };
    EXPECT_NEAR(afterFiveBreaths(25, 400), 15.8F, 1e-4F);
    EXPECT_FLOAT_EQ(afterFiveBreaths(0, 400), 17.0F) << "no ratio: the full step towards the volume";
    EXPECT_FLOAT_EQ(afterFiveBreaths(0, 500), 15.0F) << "0/0 leaves the pressure";
    adaptive.sleep();
    EXPECT_EQ(adaptive.getControl_Pinsp(), -1000000.0F);
}

} // namespace
} // namespace pneumora::testing
