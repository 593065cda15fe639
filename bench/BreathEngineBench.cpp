// Speed of the breath controller and the patient library together, without drawing: one simulated minute
// of ventilation per iteration, driven sample by sample as the breath graphs drive it (breath start,
// inspiration, expiration start, expiration). The counter "real_time_factor" is simulated seconds per
// second of processor time on one core.
#include "BreathEnvironment.h"
#include "CorvaneLibrary.h"
#include "SimulationModel.h"
#include "mdlAKRLController.h"
#include "mdlBackBoneVentilator.h"
#include "mdlXjvController.h"

#include <QFile>
#include <array>
#include <benchmark/benchmark.h>

namespace pneumora {
namespace {

using Setting = mdlVentilatorParameterType;

// A settings table and silent neighbours: what the controller needs to run without a scene.
class BenchEnvironment : public BreathEnvironment,
                         public IBreathSettings,
                         public IBreathFacade,
                         public IBreathModes,
                         public IBreathPatient {
public:
    // The controller member is built before this body runs, so the table is still all zeros at
    // that moment; the values below count from startPatient on, which calls ResetData and Init on
    // the finished object.
    explicit BenchEnvironment(VentModeID selected)
        : mode(selected) {
        // A setting not listed here reads as 0, because the table is value-initialized.
        const std::pair<Setting, float> usual[] = {{Setting::Oxygen, 40},
                                                   {Setting::ETS, 25},
                                                   {Setting::Pramp, 100},
                                                   {Setting::Pressure_high, 40},
                                                   {Setting::PEEP, 5},
                                                   {Setting::Rate, 15},
                                                   {Setting::I_2_E, -1},
                                                   {Setting::VT, 500},
                                                   {Setting::Pcontrol, 15},
                                                   {Setting::Pkrllimit, 30},
                                                   {Setting::Percent_MinVol, 100},
                                                   {Setting::Apnea_time, 20},
                                                   {Setting::Pause, 10}};
        for (const auto& [setting, value] : usual) {
            table[static_cast<int>(setting)] = value;
        }
    }

    // The environment hands itself out for these four interfaces, so what the controller writes
    // through one of them is seen through the others.
    IBreathSettings* settings() override { return this; }
    IBreathFacade* facade() override { return this; }
    IBreathModes* modes() override { return this; }
    IBreathPatient* patient() override { return this; }
    // The model comes from its Instance() and is not a member, so it does not start afresh with a
    // new environment.
    mdlISimulationModel& model() override { return mdlSimulationModel::Instance(); }
    BreathPreferences preferences() override { return {.Philosophy = TimingPhilosophy::IEPause}; }
    mdlAKRLController* akrlController() override { return &akrl; }
    mdlXjvController* xjvController() override { return nullptr; }
    // A default QDateTime is null and not valid, so the run does not depend on the machine's
    // clock.
    QDateTime now() override { return {}; }

    bool HasCurrentSettings() const override { return true; }
    // The enum value is the index, without a range check: a setting must lie from 0 to below
    // _COUNT.
    float GetCurrentValue(Setting setting) const override { return table[static_cast<int>(setting)]; }
    // Writes land in the table that GetCurrentValue reads, so a setting the controller adjusts
    // stays adjusted for the following breaths.
    void SetCurrentValue(Setting setting, float value) override { table[static_cast<int>(setting)] = value; }
    bool SpirexOn() const override { return false; }
    void SetSpirexOn(bool /*on*/) override {}
    bool EnableSignalFilter() const override { return false; }
    float rcPressure() const override { return 0.01F; }
    int VentilatorInitialitationBreaths() const override { return 1; }
    void SwitchApneaVentilation(bool /*on*/) override {}
    float CalcRateFromIBW(float /*ibw*/) const override { return 12; }

    bool DequeueParamChange() override { return false; }
    void OnPatientModelUpdate() override {}
    void OnPatientModelUpdate(mdl_outNum_full_set /*output*/) override {}
    void RaiseSimulatorEvent(mdlSimulatorEventType /*type*/) override {}
    void RaiseVentilatorParameterChange(Setting /*setting*/) override {}
    void RaiseManeuverEvent(mdlVentilatorManeuver /*maneuver*/, bool /*value*/) override {}
    int TimeScale() const override { return 1; }

    VentModeID selectedMode() const override { return mode; }
    // In KRL both this and PressureControlled are false.
    bool VolumeControlled() const override { return mode == VentModeID::CMV; }
    bool PressureControlled() const override { return mode == VentModeID::PCMV; }
    bool NonInvasive() const override { return false; }
    bool ApneaVentilation() const override { return false; }

    mdlState Status() const override { return status; }
    void SetStatus(mdlState value) override { status = value; }
    float IBW() const override { return 70; }
    QString ModelConfigFilename() const override { return QStringLiteral("id_list_new.csv"); }
    short CurrentScenarioIndex() const override { return 0; }

    std::array<float, static_cast<int>(Setting::_COUNT)> table{};
    VentModeID mode;
    mdlState status = mdlState::None;
    // The declaration order matters: the controller takes a reference to this object and akrl one
    // to the controller, so table, mode and status are initialized before both and destroyed after
    // them.
    mdlBackBoneVentilator controller{*this};
    mdlAKRLController akrl{controller};
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray contentText(const char* name) {
    QFile file(QStringLiteral(PATIENT_CONTENT_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prepares the library before the controller: configuration, sample time and scenario first, then
// ResetData, and Init last. The library is reached through static calls, so its setup is not tied
// to the environment passed in.
void startPatient(BenchEnvironment& environment) {
    QByteArray configuration = contentText("id_list_new.csv");
    CorvaneLibrary::initModel(configuration);
    // 0.02 s is the 20 ms step with which ventilateOneMinute calls the model; change the two
    // together.
    CorvaneLibrary::setRCsampleTime(0.02F);
    // The benchmark function may be entered several times in one process, so the scenario is added
    // only while the library reports none.
    if (CorvaneLibrary::getScenarioNum() <= 0) {
        QByteArray scenario = contentText("1-normal.sce");
        CorvaneLibrary::addScenario(scenario);
    }
    CorvaneLibrary::setScenario(1);
    environment.controller.ResetData();
    // Only KRL needs its controller started, and that happens before Init.
    if (environment.mode == VentModeID::KRL) {
        environment.akrl.start();
    }
    environment.controller.Init();
}

// Breaths until a minute of simulated time has passed; the simulated ms.
int ventilateOneMinute(mdlBackBoneVentilator& controller) {
    // Whole breaths are counted, so the result can pass 60000: with a cycle of 4100 ms, 14 breaths
    // give 57400, and the fifteenth brings it to 61500.
    int simulated = 0;
    while (simulated < 60000) {
        controller.BeginInspiration(mdlTriggerType::TIME, -100);
        // Both times are read once, after BeginInspiration, so a change made while the samples run
        // does not move the end of this breath. At least one of them must be positive for the
        // minute to advance.
        const int inspiration = controller.FControl_Time_Insp;
        const int cycle = controller.FControl_Time_CycleMan;
        int phase = 0;
        // An inspiration of 1010 ms is sampled at 0, 20 and so on up to 1000, which is 51 samples,
        // and leaves phase at 1020.
        for (; phase < inspiration; phase += 20) {
            controller.CallRCModel(static_cast<float>(phase));
        }
        controller.BeginExpiration();
        // The phase runs on from the inspiration, which keeps the samples 20 ms apart, but the
        // model is given the time since the inspiration's end: 1020 - 1010 makes the first
        // expiration sample 10.
        for (; phase < cycle; phase += 20) {
            controller.CallRCModel(static_cast<float>(phase - inspiration));
        }
        // This adds the sampled time, the cycle rounded up to a multiple of 20: a cycle of 3990 ms
        // counts as 4000.
        simulated += phase;
    }
    return simulated;
}

} // namespace
} // namespace pneumora

namespace {

// The environment and patient are set up outside the timed loop, so loading the content files is
// not measured. The iterations share one controller, each continuing from the breath where the
// previous one ended.
void BreathEngineMinute(benchmark::State& state, pneumora::VentModeID mode) {
    using namespace pneumora;
    BenchEnvironment environment(mode);
    startPatient(environment);
    double simulatedSeconds = 0;
    for (auto _ : state) {
        simulatedSeconds += ventilateOneMinute(environment.controller) * 0.001;
    }
    // The rate divides the total by the measured processor time: 60 simulated seconds computed in
    // 0.01 s give 6000.
    state.counters["real_time_factor"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kIsRate);
}

} // namespace

// The second argument only names the case in the output; the third is the mode passed to the
// function.
BENCHMARK_CAPTURE(BreathEngineMinute, PCMV, pneumora::VentModeID::PCMV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BreathEngineMinute, CMV, pneumora::VentModeID::CMV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BreathEngineMinute, KRL, pneumora::VentModeID::KRL)->Unit(benchmark::kMillisecond);
