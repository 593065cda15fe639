/*
 * Takes the place of the parts around the breath controller, so that tests can play breaths
 * without the facade or the graph, with the real patient library behind it. The controller reads
 * settings, mode flags and patient data through the environment it was built with, and the events
 * it raises are collected in lists. A test changes settings and calls SelectMode, with
 * StartPatient first if it needs the library's model. It then loads the control values itself or
 * lets RunBreath play a whole breath and return the samples.
 */
#include "BreathTestEnvironment.h"

#include "CorvaneLibrary.h"
#include "mdlDataBus.h"

#include <QFile>

namespace pneumora::testing {

using Setting = mdlVentilatorParameterType;

// The controllers are members and are built before this body runs, while the table still holds
// zeros, so they have to read these settings later and not at construction. The clock stands still
// until a test moves it.
BreathTestEnvironment::BreathTestEnvironment()
    : clock(QDate(2026, 12, 28), QTime(12, 0)) {
    // Usual adult settings; each test sets what it is about.
    Set(Setting::Oxygen, 40);
    Set(Setting::ETS, 25);
    Set(Setting::TI_max, 1.5F);
    Set(Setting::Pramp, 100);
    Set(Setting::Pressure_high, 40);
    Set(Setting::PEEP, 5);
    Set(Setting::Rate, 15);
    Set(Setting::I_2_E, -1);
    Set(Setting::TI, 1.3F);
    Set(Setting::VT, 500);
    Set(Setting::Pcontrol, 15);
    Set(Setting::Psupport, 10);
    Set(Setting::Pinsp, 15);
    Set(Setting::Peak_flow, 40);
    Set(Setting::Pkrllimit, 30);
    Set(Setting::Percent_MinVol, 100);
    Set(Setting::Apnea_time, 20);
    Set(Setting::Vt_high, 840);
    Set(Setting::Ptop, 40);
    Set(Setting::Ramp_speed, 2);
    prefs.Philosophy = TimingPhilosophy::IEPause;
}

namespace {
// A file's position, counted from 1, is its scenario number, so the order matters:
// 3-ards-severe.sce is selected as 3.
constexpr const char* ScenarioFiles[] = {"1-normal.sce", "2-ards-moderate.sce", "3-ards-severe.sce",
                                         "4-copd.sce"};

QByteArray contentText(const char* name) {
    QFile file(QStringLiteral(PATIENT_CONTENT_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}
} // namespace

// As the model start does, reading the configuration from the source tree's content.
void BreathTestEnvironment::StartPatient(const char* scenarioFile) {
    QByteArray configuration = contentText("id_list_new.csv");
    CorvaneLibrary::initModel(configuration);
    CorvaneLibrary::setRCsampleTime(0.02F);
    controller.ResetData();
    if (CorvaneLibrary::getScenarioNum() <= 0) {
        for (const char* file : ScenarioFiles) {
            QByteArray text = contentText(file);
            CorvaneLibrary::addScenario(text);
        }
    }
    int index = 1;
    for (const char* file : ScenarioFiles) {
        // A name that is not in the list selects nothing and leaves the library's scenario as it
        // was.
        if (QLatin1String(file) == QLatin1String(scenarioFile)) {
            CorvaneLibrary::setScenario(index);
        }
        ++index;
    }
}

void BreathTestEnvironment::SelectMode(VentModeID value) {
    mode = value;
    // Both mode-specific controllers are switched off first, so at most one is active afterwards.
    // For the closed loop this also ends a running trial.
    akrl.sleep();
    xjv.Active = false;
    volumeControlled = value == VentModeID::CMV || value == VentModeID::SIMV;
    pressureControlled = value == VentModeID::PCMV || value == VentModeID::PSIMV ||
                         value == VentModeID::SPONT || value == VentModeID::TWINLO ||
                         value == VentModeID::APRV || value == VentModeID::NIV || value == VentModeID::NIV_ST;
    nonInvasive = value == VentModeID::NIV || value == VentModeID::NIV_ST || value == VentModeID::NCPAP_PS ||
                  value == VentModeID::Cannora;
    if (value == VentModeID::XJVCMV || value == VentModeID::XJVSIMV) {
        xjv.start();
    }
    if (value == VentModeID::KRL || value == VentModeID::AKRL) {
        akrl.start();
    }
}

float BreathTestEnvironment::CalcRateFromIBW(float weight) const {
    if (weight < 29.9F) {
        return 19;
    }
    if (weight < 39.0F) {
        return 17;
    }
    return weight < 59.0F ? 15.0F : 12.0F;
}

// Returns whether anything was waiting. Queuing a setting twice keeps the last value, as the map
// has one entry per setting, and no change event is recorded here.
bool BreathTestEnvironment::DequeueParamChange() {
    const bool held = !queued.empty();
    for (const auto& [setting, value] : queued) {
        Set(setting, value);
    }
    queued.clear();
    return held;
}

std::vector<BusSample> RunBreath(mdlBackBoneVentilator& controller) {
    std::vector<BusSample> samples;
    const auto record = [&](bool inspiration) {
        const auto& graph = *mdlDataBus::Get(static_cast<int>(mdlBusChannel::Graph));
        samples.push_back(
            {graph[0], graph[1], graph[2], graph[3], controller.FPneumatic_Control_Pressure, inspiration});
    };
    controller.BeginInspiration(mdlTriggerType::TIME, -100);
    const int inspiration = controller.FControl_Time_Insp;
    const int cycle = controller.FControl_Time_CycleMan;
    float phase = 0.0F;
    while (phase < static_cast<float>(inspiration)) {
        controller.CallRCModel(phase);
        record(true);
        phase += 20.0F;
    }
    controller.BeginExpiration();
    // Expiration counts from 0 while phase runs on to the end of the cycle. With 1333 ms of 4000,
    // inspiration has 67 samples (0 to 1320) and expiration 133. With a cycle of 0, as in SPONT,
    // no expiration sample is taken.
    float expiration = 0.0F;
    while (phase < static_cast<float>(cycle)) {
        controller.CallRCModel(expiration);
        record(false);
        phase += 20.0F;
        expiration += 20.0F;
    }
    return samples;
}

} // namespace pneumora::testing
