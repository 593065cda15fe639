// The breath controller's breath start and end, and its initialisation. The breath start is the
// simulator's per-breath heartbeat: it publishes the last breath's outputs, applies the queued setting
// changes, runs the mode's controller, makes the per-breath model call and takes the breath's timing from
// the patient model.
#include "BreathArithmetic.h"
#include "CorvaneLibrary.h"
#include "ISimulationModel.h"
#include "OpenInterfaceOutputs.h"
#include "PatientModelEnum.h"
#include "mdlAKRLController.h"
#include "mdlBackBoneVentilator.h"
#include "mdlDataBus.h"
#include "mdlXjvController.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace pneumora {

// The default threshold is warnings, so the qCInfo lines in InitDataBuffer and callModel appear
// only once logging rules enable info for this category.
Q_LOGGING_CATEGORY(lcBreath, "pneumora.engine.breath", QtWarningMsg)

using Setting = mdlVentilatorParameterType;
using ModelOut = mdl_outNum_full_set;
using namespace mdlPatientModelEnum;
using breath::roundToInt;
using breath::truncToInt;

namespace {
// Multiplier from mmHg to kPa: 40 mmHg becomes about 5.33 kPa.
constexpr float Co2MmHgToKpa = 0.13332239F;

bool isModeOf(VentModeID mode, std::initializer_list<VentModeID> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}
} // namespace

mdlBackBoneVentilator::mdlBackBoneVentilator(BreathEnvironment& environment)
    : m_environment(environment) {
    InitOutputArray();
    m_out_monitored = std::make_shared<std::vector<float>>(ModelOutputCount, InvalidValue);
}

// Reads the array that callModel fills, which after a breath start already describes the breath
// now being played. MonitoredOutput reads the published array, which holds the last breath that
// was measured whole.
float mdlBackBoneVentilator::ModelOutput(mdl_outNum_full_set output) const {
    return (*m_out_model)[static_cast<std::size_t>(output)];
}

float mdlBackBoneVentilator::MonitoredOutput(mdl_outNum_full_set output) const {
    return (*m_out_monitored)[static_cast<std::size_t>(output)];
}

float& mdlBackBoneVentilator::Output(mdl_outNum_full_set output) {
    return (*m_out_model)[static_cast<std::size_t>(output)];
}

// Without a closed-loop controller the result is InvalidValue, so a caller has to check for it
// before calculating.
float mdlBackBoneVentilator::GetKRL_Pinsp() const {
    auto* closedLoop = m_environment.akrlController();
    return closedLoop == nullptr ? InvalidValue : closedLoop->getControl_Pinsp();
}

float mdlBackBoneVentilator::GetKRL_Rate() const {
    auto* closedLoop = m_environment.akrlController();
    return closedLoop == nullptr ? InvalidValue : closedLoop->getControl_Rate();
}

float mdlBackBoneVentilator::Get_PSupport() const {
    return GetKRL_Rate();
}

// The phase timer must pass 300 as well as the cycle being over. BeginInspiration and
// BeginExpiration both restart that timer, so a breath cannot end right after a phase change: with
// a cycle of 4000, a cycle timer of 4000 and a phase timer of 300 still give false.
bool mdlBackBoneVentilator::checkSpontEndOfBreath() const {
    return ApneaFlag == 0.0F && FControl_Time_CycleSpn > 0 && FTimer_Phase > 300 &&
           FTimer_CycleSpn >= FControl_Time_CycleSpn;
}

bool mdlBackBoneVentilator::checkPatientTrigger() const {
    return checkSpontEndOfBreath();
}

// Gives the period between breaths in milliseconds: a rate of 12 per minute gives 5000. Rates
// below 0.01 give 0, which keeps the division away from zero.
int mdlBackBoneVentilator::pollSpontaneousRate() {
    const float rate = m_environment.model().A_Spont_Rate_If_Patient_Is_Spont();
    return rate < 0.01F ? 0 : truncToInt(60000.0F / rate);
}

// The interval is one and a half breath periods: 15 breaths per minute give 6000 ms, where one
// period is 4000 ms. A rate below 1 sets it to 0.
void mdlBackBoneVentilator::setDefaultSpontRR(float rrSpn) {
    FControl_Time_PollSpnRate = rrSpn < 1.0F ? 0 : roundToInt(90000.0F / rrSpn);
}

// False when there is no mode object, and so is PressureControlled; a false result here therefore
// does not prove pressure control.
bool mdlBackBoneVentilator::VolumeControlled() const {
    auto* modes = m_environment.modes();
    return modes != nullptr && modes->VolumeControlled();
}

bool mdlBackBoneVentilator::PressureControlled() const {
    auto* modes = m_environment.modes();
    return modes != nullptr && modes->PressureControlled();
}

// The value is stored before the change is announced, so a listener that reads the table finds the
// new one.
void mdlBackBoneVentilator::WriteSetting(mdlVentilatorParameterType setting, float value) {
    if (auto* settings = m_environment.settings(); settings != nullptr) {
        settings->SetCurrentValue(setting, value);
    }
    if (auto* facade = m_environment.facade(); facade != nullptr) {
        facade->RaiseVentilatorParameterChange(setting);
    }
}

// Allocates a new model array instead of clearing the old one, so a raw pointer into the earlier
// array must not be used afterwards. The monitored array is left alone.
void mdlBackBoneVentilator::InitOutputArray() {
    m_out_autoSet.assign(AutoSetCount, 0.0F);
    m_out_model = std::make_shared<std::vector<float>>(ModelOutputCount, 0.0F);
    m_out_spont.assign(SpontaneousCount, 0.0F);
    m_out_apnea.assign(ApneaCount, 0.0F);
    ModelOutReady = false;
}

void mdlBackBoneVentilator::Init() {
    InitOutputArray();
    // A breath cut short by a new mode or the maneuver tool is not measured.
    m_measurement.Discard();
    m_spontaneousShare.Clear();
    FTimer_Actual_Breath = 0;
    // Queued changes go in before LoadControlValues, which would otherwise load the settings as
    // they were before them.
    DequeueParamChange();
    LoadControlValues();
    ModelOutReady = false;
}

void mdlBackBoneVentilator::OnInitModel() {
    auto* patient = m_environment.patient();
    m_environment.model().InitModel(patient == nullptr ? QStringLiteral("id_list_new.csv")
                                                       : patient->ModelConfigFilename());
    ResetData();
}

// Zeroing breathCounter makes the next breaths count as initialisation breaths again. Unlike Init,
// this neither reloads the controls nor replaces the output arrays.
void mdlBackBoneVentilator::ResetData() {
    ventilationModeTime_ms = SimulationTime_ms = 0.0F;
    pressureWasLimited = breathWasCycled = false;
    breathCounter = apneaVentilationBreathCounter = 0;
    FTimer_Actual_Breath = 0;
    IsOverPMax = IsPLimited = false;
    ResetMonitoredValues();
}

namespace {
// What the patient is, not what the device measures: these keep their values across a new ventilation.
constexpr ModelOut PatientOutputs[] = {
    ModelOut::MDL_O_GENDER,          ModelOut::MDL_O_HEIGHT,      ModelOut::MDL_O_IBW,
    ModelOut::MDL_SCEN_SPEED_FACTOR, ModelOut::MDL_O_SCRIPT_TIME, ModelOut::MDL_O_PAO2,
    ModelOut::MDL_O_PACO2,           ModelOut::target_MV,
};
} // namespace

// The patient outputs are taken back from the model array, so that array must still hold them when
// this runs; straight after InitOutputArray they would all be 0.
void mdlBackBoneVentilator::ResetMonitoredValues() {
    std::vector<float>& monitored = *m_out_monitored;
    std::fill(monitored.begin(), monitored.end(), InvalidValue);
    for (auto output : PatientOutputs) {
        monitored[static_cast<std::size_t>(output)] = ModelOutput(output);
    }
    MonitoredValuesReady = false;
    m_measurement.Discard();
    ShowMonitoredValues();
}

// Hands the bus the shared pointer to the monitored array, not the model array, so that the bus
// gets the values of the measured breath.
void mdlBackBoneVentilator::ShowMonitoredValues() {
    mdlDataBus::DataBus()[static_cast<int>(mdlBusChannel::Patient)] = m_out_monitored;
}

// The breath that just ended gives the monitored values: the device's measurements on its drawn samples,
// and the patient model's values of that breath for what the device does not measure (gases, mechanics).
// A breath that was not drawn whole leaves the values of the breath before.
void mdlBackBoneVentilator::PublishMeasuredBreath() {
    // Has to run before the next model call, while m_out_model, m_out_spont and m_breathLeakVolume
    // still belong to the breath that just ended. The model's values are copied first and the
    // measurements are then written over them.
    if (m_measurement.Complete()) {
        *m_out_monitored = *m_out_model;
        const BreathContext context{.spontaneous = m_out_spont[MDL_LAST_BREATH_SPONT] > 0.5F,
                                    .leakVolume = m_breathLeakVolume};
        m_measurement.WriteTo(*m_out_monitored, context);
        std::vector<float>& monitored = *m_out_monitored;
        const float rate = monitored[static_cast<std::size_t>(ModelOut::MDL_O_F_TOTAL)];
        // The breath's length in seconds goes in along with its kind: a rate of 15 gives 4 s. A
        // rate of 0 adds a length of 0 instead of dividing by zero.
        m_spontaneousShare.Add(rate > 0.0F ? 60.0F / rate : 0.0F, context.spontaneous);
        monitored[static_cast<std::size_t>(ModelOut::Fspont_2_Ftotal)] = m_spontaneousShare.Percent();
        if (FControl_Enum_VentilationlMode == VentModeID::Cannora) {
            // No notification is asked for here because BeginInspiration sends one right after
            // publishing.
            InvalidateAirwayOutputs(false);
        }
        MonitoredValuesReady = true;
    }
    // Dropped whether or not the breath was complete, so that its samples cannot enter the next
    // breath's measurement.
    m_measurement.Discard();
    ShowMonitoredValues();
}

// BeginInspiration raises the counter before it asks, so the first breath is number 1. A setting
// of 3 covers breaths 1 to 3; without settings only breath 1 counts.
bool mdlBackBoneVentilator::InitialisationBreath() const {
    auto* settings = m_environment.settings();
    return breathCounter <= (settings == nullptr ? 1 : settings->VentilatorInitialitationBreaths());
}

// The library's leak fraction 1 loses 1 l/s at 20 cmH2O of airway pressure.
float mdlBackBoneVentilator::ReadLeakConductance() const {
    QByteArray name("leak_fraction");
    // The result is in ml/s per cmH2O: a fraction of 0.2 gives 0.2 * 1000 / 20 = 10. Negative
    // library values are taken as no leak.
    return std::max(0.0F, CorvaneLibrary::getParameterValue(name)) * 1000.0F / 20.0F;
}

void mdlBackBoneVentilator::OnInit() {
    breathCounter = apneaVentilationBreathCounter = 0;
    Init();
}

void mdlBackBoneVentilator::ExitSpirex(float /*loopTime_s*/, float endPeep) {
    // A negative endPeep leaves the setting alone, while 0 is a valid PEEP. It must be written
    // before Init, which reloads the controls from the settings.
    if (endPeep >= 0.0F) {
        WriteSetting(Setting::PEEP, endPeep);
    }
    Init();
}

void mdlBackBoneVentilator::StartStandBy() {
    if (auto* closedLoop = m_environment.akrlController(); closedLoop != nullptr) {
        closedLoop->sleep();
    }
}

void mdlBackBoneVentilator::VentilationModeResetTimer() {
    ventilationModeTime_ms = 0.0F;
}

// A true result makes BeginInspiration reload the control values; without a facade there is no
// queue and the result is false.
bool mdlBackBoneVentilator::DequeueParamChange() {
    auto* facade = m_environment.facade();
    return facade != nullptr && facade->DequeueParamChange();
}

// Volume gained per unit of pressure: 500 ml at 10 gives 50. A pressure of 0 or less gives 0
// instead of a division by zero or a negative ratio.
float mdlBackBoneVentilator::getMeasured_VPRatio() const {
    const float transpulmonary = ModelOutput(ModelOut::MDL_O_P_TP_I);
    return transpulmonary > 0.0F ? ModelOutput(ModelOut::MDL_O_VT) / transpulmonary : 0.0F;
}

float mdlBackBoneVentilator::getMeasured_Vti() const {
    return ModelOutput(ModelOut::MDL_O_VT);
}

float mdlBackBoneVentilator::getMeasured_Vte() const {
    return ModelOutput(ModelOut::MDL_O_VT);
}

// The four listed modes send -1 in place of the ETS setting, whatever that setting holds.
float mdlBackBoneVentilator::GetETSForCallModel() const {
    return isModeOf(FControl_Enum_VentilationlMode,
                    {VentModeID::CMV, VentModeID::PCMV, VentModeID::XJVCMV, VentModeID::APRV})
               ? -1.0F
               : FControl_ETS;
}

// Only the two listed modes send the TImax setting; the others send 60 s, far longer than a usual
// inspiration.
float mdlBackBoneVentilator::GetTImaxForCallModel() const {
    return isModeOf(FControl_Enum_VentilationlMode, {VentModeID::NIV, VentModeID::NIV_ST}) ? FControl_TImax
                                                                                           : 60.0F;
}

float mdlBackBoneVentilator::GetTpauseForCallModel() const {
    return isModeOf(FControl_Enum_VentilationlMode, {VentModeID::CMV, VentModeID::SIMV}) ? FControl_Tpause
                                                                                         : 0.0F;
}

// Rounds up so that the buffer covers the whole breath: at 50 samples per second, 4010 ms gives
// 200.5 and so 201 samples.
void mdlBackBoneVentilator::InitDataBuffer(int cycleTimeMS) {
    breathSamplesLength =
        static_cast<int>(std::ceil(samplingFrequency_in * static_cast<float>(cycleTimeMS) * 0.001F));
    if (breathSamplesLength >= 0) {
        mdlDataBus::InitBuffer(breathSamplesLength, true);
    }
    qCInfo(lcBreath, "InitDataBuffer Breath Samples Number %d", breathSamplesLength);
}

// The order matters here: the old breath is published, queued settings are loaded, the mode's
// controller adjusts them, and only then is the model called. The model's answer replaces the
// timing and the outputs, so anything that needs the previous breath has to come before callModel.
void mdlBackBoneVentilator::BeginInspiration(mdlTriggerType trigger, float spirexPressureStart) {
    auto* modes = m_environment.modes();
    if (apneaVentilationBreathCounter >= 2) {
        // Two spontaneous breaths ended apnea backup ventilation; this breath start only switches back.
        if (auto* settings = m_environment.settings(); settings != nullptr) {
            settings->SwitchApneaVentilation(false);
        }
        return;
    }
    PublishMeasuredBreath();
    if (auto* facade = m_environment.facade(); facade != nullptr) {
        facade->OnPatientModelUpdate();
    }
    pressureWasLimited = breathWasCycled = false;
    VolumeControlled_IsPressureLimit = false;
    ModelOutReady = false;
    ++breathCounter;
    if (auto* patient = m_environment.patient(); patient != nullptr) {
        patient->SetStatus(mdlState::Inspiration);
    }
    breathSampleCounter = 0;
    FTimer_CycleMan = FTimer_CycleSpn = FTimer_CycleMax = FTimer_Phase = FTimer_PollSpnRate = 0;
    I_2_E = 0.5F;
    MaxPressureInspiration = static_cast<float>(FControl_Pressure_Peep);
    FTimer_Actual_Breath = 0;

    // Called on its own line, so the queue is handled even when ToReloadControls already forces a
    // reload.
    const bool queueHeldChanges = DequeueParamChange();
    if (queueHeldChanges || ToReloadControls) {
        LoadControlValues();
        ToReloadControls = false;
    }
    // Runs on freshly loaded controls and, for the XJV modes, on the model outputs of the breath
    // before.
    RunModeControllers(trigger);
    inspRamp =
        mdlRamp(FControl_Pressure_Exp, FControl_Pressure_Insp, FControl_Time_Ramp, samplingFrequency_in);
    FMonitor_Flow_PeakInsp = 0.0F;
    // Taken before spirexPressureStart may replace the expiratory pressure, so the target stays
    // relative to the old one: 20 over 5 gives 15, and a start pressure of 10 does not turn it
    // into 10.
    const float target = TargetArgument(trigger);
    if (spirexPressureStart >= 0.0F) {
        FControl_Pressure_Exp = spirexPressureStart;
    }
    // Picks up what the controllers wrote into the settings, such as an adjusted PEEP or oxygen.
    LoadControlValues();
    TellPatientTheTrigger();
    // An inspiration of 1000 ms in a cycle of 4000 ms gives 1000 / 3000, about 0.33.
    I_2_E = static_cast<float>(FControl_Time_Insp) /
            static_cast<float>(FControl_Time_CycleMan - FControl_Time_Insp);

    const float rate =
        FControl_Time_CycleMan >= 1 ? 60000.0F / static_cast<float>(FControl_Time_CycleMan) : 0.0F;
    const float pinsp = target > 0.01F || !PressureControlled() ? target : 0.01F;
    callModel(rate, pinsp, FControl_FiO2, FControl_Pressure_Exp, I_2_E, GetETSForCallModel(),
              GetTImaxForCallModel(), GetTpauseForCallModel(), FControl_Pressure_Max, FControl_Pressure_Limit,
              ventilatorTimer_ms);
    // Must follow callModel, as it fetches the spontaneous-breathing results of that call;
    // TakeBreathTiming and the apnea handling below read them.
    CorvaneLibrary::getLastSpontOut(m_out_spont.data());
    TakeBreathTiming();
    m_leakConductance = ReadLeakConductance();
    // Cleared only now because PublishMeasuredBreath above still needed the ended breath's leak
    // volume.
    m_breathLeakVolume = 0.0F;
    // Initialisation breaths are not measured, so the next breath start publishes no values from
    // them.
    if (InitialisationBreath()) {
        m_measurement.Discard();
    } else {
        m_measurement.Restart(static_cast<float>(samplingTimeMs_out));
    }

    ApneaFlag = m_out_spont[MDL_PATIENT_IS_APNEIC];
    if (isModeOf(FControl_Enum_VentilationlMode, {VentModeID::KRL, VentModeID::AKRL})) {
        if (auto* closedLoop = m_environment.akrlController(); closedLoop != nullptr) {
            closedLoop->getSBTInfos();
        }
    }
    ModelOutReady = true;

    const float lastBreath = m_out_spont[MDL_LAST_BREATH_SPONT];
    // The finite check comes first because converting NaN or infinity to an integer is undefined.
    const bool spontaneous = std::isfinite(lastBreath) && truncToInt(lastBreath) == 1;
    const bool inBackup = modes != nullptr && modes->ApneaVentilation();
    // Counts spontaneous breaths in a row during backup ventilation; one mandatory breath, or
    // leaving backup, sets it back to 0.
    apneaVentilationBreathCounter = spontaneous && inBackup ? apneaVentilationBreathCounter + 1 : 0;
    TtrigWin = static_cast<float>(FControl_Time_CycleMan);
    auto* facade = m_environment.facade();
    if (spontaneous) {
        if (facade != nullptr) {
            facade->RaiseSimulatorEvent(mdlSimulatorEventType::SpontBreath);
        }
        if (FControl_Enum_VentilationlMode == VentModeID::SPONT) {
            TtrigWin = static_cast<float>(std::min(FControl_Time_CycleSpn, FControl_Time_CycleMan));
        }
    }
    // Done before BreathStart is raised, so that its listeners find the converted values.
    Update_out_model_Per_Breath();
    if (facade != nullptr) {
        facade->RaiseSimulatorEvent(mdlSimulatorEventType::BreathStart);
    }
    FTimer_InspMan = 0;
}

void mdlBackBoneVentilator::RunModeControllers(mdlTriggerType trigger) {
    switch (FControl_Enum_VentilationlMode) {
    case VentModeID::KRL:
    case VentModeID::AKRL:
        RunClosedLoop();
        return;
    case VentModeID::XJVCMV:
    case VentModeID::XJVSIMV:
        // With other triggers the XJV controller is not updated and the pressure from the loaded
        // settings stays in force.
        if (trigger == mdlTriggerType::TIME || trigger == mdlTriggerType::PATIENT_CYCLE ||
            trigger == mdlTriggerType::VOID) {
            if (auto* adaptive = m_environment.xjvController(); adaptive != nullptr) {
                adaptive->update(FControl_Time_CycleMan, FControl_Volume_Tital, FControl_Pressure_Exp,
                                 FControl_Pressure_Limit, getMeasured_VPRatio(),
                                 ModelOutput(ModelOut::MDL_O_VT), ModelOutput(ModelOut::MDL_O_VT));
                // The controller's pressure counts from the expiratory level: 15 on top of 5 sets
                // 20.
                FControl_Pressure_Insp = FControl_Pressure_Exp + adaptive->getControl_Pinsp();
            }
        }
        return;
    default:
        return;
    }
}

// The closed-loop law sets pressure, cycle and inspiratory time; the sample ring buffer follows the
// breath length.
void mdlBackBoneVentilator::RunClosedLoop() {
    auto* closedLoop = m_environment.akrlController();
    if (closedLoop == nullptr) {
        return;
    }
    closedLoop->beginInspiration();
    const float pressure = closedLoop->getControl_Pinsp();
    const float rate = closedLoop->getControl_Rate();
    const float ratio = closedLoop->getControl_I2E();
    FControl_Pressure_Insp = FControl_Pressure_Support = pressure + FControl_Pressure_Exp;
    // A rate of 15 gives a cycle of 4000 ms; with a ratio of 0.5 the inspiration is 4000 * 0.5 /
    // 1.5, rounded to 1333 ms.
    FControl_Time_CycleMan = roundToInt(60000.0F / rate);
    FControl_Time_Insp = roundToInt(60000.0F / rate * ratio / (ratio + 1.0F));
    I_2_E = ratio;
    const auto samples = static_cast<int>(
        std::ceil(samplingFrequency_in * static_cast<float>(FControl_Time_CycleMan) * 0.001F));
    // The buffer is set up again only when the breath length changes, so breaths of equal length
    // go on using the same one.
    if (samples != breathSamplesLength && samples >= 0) {
        breathSamplesLength = samples;
        mdlDataBus::InitBuffer(samples, true);
    }
}

// The result is a volume or a pressure, depending on the case. Support triggers are decided first
// and give a pressure even in a volume-controlled mode; callModel then ignores it and sends the
// volume setting.
float mdlBackBoneVentilator::TargetArgument(mdlTriggerType trigger) const {
    switch (trigger) {
    case mdlTriggerType::PATIENT_SUPPORT_HIGH:
        return std::min(FControl_Pressure_SupportHigh - FControl_Pressure_Insp, FControl_Pressure_Limit);
    case mdlTriggerType::PATIENT_SUPPORT:
        return std::min(FControl_Pressure_Support - FControl_Pressure_Exp, FControl_Pressure_Limit);
    default:
        break;
    }
    if (VolumeControlled()) {
        return FControl_Volume_Tital;
    }
    // Pressure above the expiratory level, capped by the limit: 25 over 5 with a limit of 15 gives
    // 15, not 20.
    return std::min(FControl_Pressure_Insp - FControl_Pressure_Exp, FControl_Pressure_Limit);
}

// The patient model fixes each breath's cycle and inspiratory time at its start; the graph plays them out.
void mdlBackBoneVentilator::TakeBreathTiming() {
    FControl_Time_CycleMan = FControl_Time_CycleSpn = truncToInt(60000.0F / m_out_spont[MDL_LAST_USED_RATE]);
    // The ratio is rounded before use, which shifts the time slightly: 0.333 becomes 0.33, and a
    // 4000 ms cycle then gets 992 ms of inspiration.
    const float ratio = breath::roundTwoDecimals(m_out_spont[MDL_LAST_USED_RATIO]);
    FControl_Time_Insp = roundToInt(ratio / (ratio + 1.0F) * static_cast<float>(FControl_Time_CycleMan));
}

float mdlBackBoneVentilator::callModel(float rr, float pinsp, float fio2, float peep, float ie, float ets,
                                       float timax, float tpause, float pmax, float plim,
                                       float /*ventilatorTime_ms*/) {
    auto* patient = m_environment.patient();
    if (patient != nullptr) {
        patient->SetStatus(mdlState::Inspiration);
    }
    float volumePerKg = 0.0F;
    // The model gets either a volume or a pressure to work with. Volume control sends ml per kg
    // and a pressure of 0; otherwise the volume is 0 and the pressure is raised to at least 0.01.
    if (VolumeControlled()) {
        const short scenario = patient == nullptr ? 0 : patient->CurrentScenarioIndex();
        volumePerKg = m_environment.model().vml_to_vpkg(FControl_Volume_Tital, scenario);
        qCInfo(lcBreath, "VT per IBW %g -> %g", static_cast<double>(FControl_Volume_Tital),
               static_cast<double>(volumePerKg));
        pinsp = 0.0F;
    } else if (pinsp <= 0.0F) {
        pinsp = 0.01F;
    }
    m_environment.model().callModel(units::PerMin{rr}, units::MlPerKg{volumePerKg}, units::CmH2O{pinsp}, fio2,
                                    units::CmH2O{peep}, ie, ets, units::Seconds{timax}, tpause,
                                    units::CmH2O{pmax}, units::CmH2O{plim}, units::Seconds{m_smp_time},
                                    m_out_model->data(), m_out_autoSet.data());
    // The resets are results of the call just made, so they reach the settings too late for that
    // call's own arguments.
    setModeParametersAutoset();
    if (patient != nullptr) {
        mdlDataBus::SetVentilatorStatus(patient->Status());
    }
    ShowMonitoredValues();
    return ModelOutput(ModelOut::MDL_O_NXT_RR);
}

// The patient model may reset %MinVol, PEEP and oxygen (scenario events); each reset reaches the table.
void mdlBackBoneVentilator::setModeParametersAutoset() {
    if (m_out_autoSet[MDL_MV_RESET] > 0.0F) {
        WriteSetting(Setting::Percent_MinVol, m_out_autoSet[MDL_MV_RESET]);
    }
    // PEEP differs from the other two because 0 is a valid PEEP: here a negative value means no
    // reset, while for %MinVol and oxygen 0 does too.
    if (m_out_autoSet[MDL_PEEP_RESET] >= 0.0F) {
        WriteSetting(Setting::PEEP, m_out_autoSet[MDL_PEEP_RESET]);
    }
    if (m_out_autoSet[MDL_FIO2_RESET] > 0.0F) {
        // The model gives oxygen as a fraction and the setting is in percent: 0.4 is stored as 40.
        WriteSetting(Setting::Oxygen, m_out_autoSet[MDL_FIO2_RESET] * 100.0F);
    }
}

namespace {
// Share of the adult minute volume per kg that a patient of this size needs.
float minuteVolumeFactor(float ibw) {
    // The pieces meet at their borders, so the factor has no jumps: 3 at 5 kg, 2 at 15 kg and 1 at
    // 30 kg. In between it falls in a straight line, for example to 2.5 at 10 kg.
    if (ibw <= 5.0F) {
        return 3.0F;
    }
    if (ibw <= 15.0F) {
        return (15.0F - ibw) * 0.1F + 2.0F;
    }
    if (ibw <= 30.0F) {
        return (30.0F - ibw) * 0.06666667F + 1.0F;
    }
    return 1.0F;
}
} // namespace

// Turns the model's raw per-breath outputs into the monitored values the screens show.
void mdlBackBoneVentilator::Update_out_model_Per_Breath() {
    // Must run exactly once per model call, because several outputs are rescaled in place: a
    // minute volume of 6000 becomes 6, and a second pass would make it 0.006.
    auto* patient = m_environment.patient();
    auto* modes = m_environment.modes();
    const bool nonInvasive = modes != nullptr && modes->NonInvasive();
    const float ibw = patient == nullptr ? 0.0F : patient->IBW();
    Output(ModelOut::MDL_O_IBW) = ibw;
    for (auto minuteVolume : {ModelOut::MDL_O_V_EXP_MIN, ModelOut::MDL_O_V_EXP_MIN_S, ModelOut::MDL_O_MV_NIV,
                              ModelOut::MDL_O_V_EXP_MIN_S_NIV, ModelOut::MDL_O_ALV_VENT}) {
        Output(minuteVolume) *= 0.001F;
    }
    Output(ModelOut::MDL_O_SPO2) *= 100.0F;
    Output(ModelOut::MDL_O_MV_LEAK) *= 0.06F;
    // Comes after the scaling, so the copied minute volumes are already converted, and before
    // VTESpont and VTE, which then take the non-invasive tidal volume.
    if (nonInvasive) {
        Output(ModelOut::MDL_O_V_EXP_MIN) = ModelOutput(ModelOut::MDL_O_MV_NIV);
        Output(ModelOut::MDL_O_V_EXP_MIN_S) = ModelOutput(ModelOut::MDL_O_V_EXP_MIN_S_NIV);
        Output(ModelOut::MDL_O_VT) = ModelOutput(ModelOut::MDL_VTE_NIV);
    }
    Output(ModelOut::VTESpont) =
        m_out_spont[MDL_LAST_BREATH_SPONT] > 0.5F ? ModelOutput(ModelOut::MDL_O_VT) : 0.0F;
    Output(ModelOut::Cstat) = ModelOutput(ModelOut::MDL_O_C);
    Output(ModelOut::VDaw) = ModelOutput(ModelOut::MDL_O_VDS_IBW) * ModelOutput(ModelOut::MDL_O_IBW);
    Output(ModelOut::ViCO2) = 0.0F;
    Output(ModelOut::CO2Flow) = ModelOutput(ModelOut::MDL_O_CO2_ELIM);
    for (auto unused :
         {ModelOut::PI, ModelOut::PVI, ModelOut::SpCO, ModelOut::SpMet, ModelOut::SpHb, ModelOut::SpOC}) {
        Output(unused) = 0.0F;
    }
    Output(ModelOut::VTE) = ModelOutput(ModelOut::MDL_O_VT);
    const float expiratory = ModelOutput(ModelOut::MDL_O_E);
    // With no expiratory time the ratio is set to 1000 instead of dividing by zero; 1 s against 2
    // s gives 0.5.
    Output(ModelOut::I_2_E) = expiratory > 0.0F ? ModelOutput(ModelOut::MDL_O_I) / expiratory : 1000.0F;
    const float total = ModelOutput(ModelOut::MDL_O_F_TOTAL);
    Output(ModelOut::Fspont_2_Ftotal) =
        total > 0.1F ? ModelOutput(ModelOut::MDL_O_F_SPONT) / total * 100.0F : 0.0F;
    float peak = ModelOutput(ModelOut::MDL_O_PMAX);
    // In volume control the shown peak is capped at the pressure maximum: 45 with a maximum of 40
    // is shown as 40, and the cuff value below uses the capped peak as well.
    if (VolumeControlled() && peak > FControl_Pressure_Max) {
        Output(ModelOut::MDL_O_PMAX) = peak = FControl_Pressure_Max;
    }
    currentPCuffValue = peak < static_cast<float>(i_minPressure) ? i_minPressure : truncToInt(peak);
    Output(ModelOut::PressureHighCuff) = static_cast<float>(i_minPressure);
    Output(ModelOut::PEEP) = static_cast<float>(FControl_Pressure_Peep);
    auto* settings = m_environment.settings();
    // At 100 % a patient of 70 kg gets 70 * 1 * 100 * 0.001 = 7, and one of 10 kg gets 10 * 2.5 *
    // 100 * 0.001 = 2.5. Without settings the target is 0.
    Output(ModelOut::target_MV) =
        settings == nullptr
            ? 0.0F
            : ibw * minuteVolumeFactor(ibw) * settings->GetCurrentValue(Setting::Percent_MinVol) * 0.001F;
    Output(ModelOut::MDL_O_R_INSP) = ModelOutput(ModelOut::MDL_O_R_RES);
    if (m_environment.preferences().Co2InKpa) {
        Output(ModelOut::MDL_O_ETCO2) *= Co2MmHgToKpa;
    }
    // Stays last, since an assignment made after it could put a number back into an output marked
    // invalid.
    if (FControl_Enum_VentilationlMode == VentModeID::Cannora) {
        InvalidateAirwayOutputs(false);
    }
}

// Clears both the model's array and the published one, so that the next copy from one to the other
// cannot bring old airway values back. With publish set, the facade is told at once.
void mdlBackBoneVentilator::InvalidateAirwayOutputs(bool publish) {
    for (std::vector<float>* outputs : {m_out_model.get(), m_out_monitored.get()}) {
        if (outputs == nullptr) {
            continue;
        }
        for (ModelOut output : breath::AirwayOutputs()) {
            (*outputs)[static_cast<std::size_t>(output)] = InvalidValue;
        }
    }
    if (auto* facade = m_environment.facade(); publish && facade != nullptr) {
        facade->OnPatientModelUpdate();
    }
}

void mdlBackBoneVentilator::BeginExpiration() {
    // Expiration can only clear these two flags, never set them. BeginInspiration resets the
    // per-breath flags, so one breath without limiting or cycling is enough to end the condition.
    IsPLimited = IsPLimited && pressureWasLimited;
    IsOverPMax = IsOverPMax && breathWasCycled;
    VolumeControlled_IsPressureLimit = false;
    if (auto* patient = m_environment.patient(); patient != nullptr) {
        patient->SetStatus(mdlState::Expiration);
    }
    // Restarts the wait of 300 that checkSpontEndOfBreath demands, now counted from the start of
    // expiration.
    FTimer_Phase = 0;
    FTimer_CycleMan = 0;
    // The running peak is saved before it is cleared; the other way round the finished
    // inspiration's maximum would be lost.
    MaxPressureInspiration = MaxPressureInspirationRealTime;
    MaxPressureInspirationRealTime = 0.0F;
    PeakFlowInsp = 0.0F;
}

} // namespace pneumora
