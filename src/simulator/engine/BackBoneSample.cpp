// The breath controller's 20-ms sample: control pressure or flow, one step of the patient model, the
// sample on the data bus, the timers; and the apnea calls made while the patient does not breathe.
#include "BreathArithmetic.h"
#include "FlowPattern.h"
#include "ISimulationModel.h"
#include "PatientModelEnum.h"
#include "mdlBackBoneVentilator.h"
#include "mdlDataBus.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pneumora {

Q_LOGGING_CATEGORY(lcBreathSample, "pneumora.engine.sample")

using ModelOut = mdl_outNum_full_set;
using namespace mdlPatientModelEnum;

namespace {
constexpr float Co2MmHgToKpa = 0.13332239F;
constexpr float FractionalCo2PerMmHg = 0.14F;
constexpr float MlPerSecondToLitresPerMinute = 0.06F;
constexpr int BreathWatchdog_ms = 100000;

enum GraphSlot : int {
    Time = 0,
    Pressure = 1,
    Flow = 2,
    Volume = 3,
    Peso = 4,
    Ptp = 6,
    PCO2 = 7,
    FCO2 = 8,
    Plethys = 9,
};
} // namespace

void mdlBackBoneVentilator::CallRCModel(float phaseCurrentTime_ms) {
    auto* patient = m_environment.patient();
    if (patient != nullptr && patient->Status() == mdlState::Inspiration) {
        InspirationSample(phaseCurrentTime_ms);
    } else {
        ExpirationSample(phaseCurrentTime_ms);
    }
    FMonitor_Flow_Airway = m_smp_flow;
    FMonitor_Flow_PeakInsp = std::max(FMonitor_Flow_PeakInsp, std::max(0.0F, m_smp_flow));
    UpdateTimer();
}

float mdlBackBoneVentilator::FilterPressure(float pressure) const {
    auto* settings = m_environment.settings();
    const float sample = 1.0F / samplingFrequency_in;
    const float rc = settings == nullptr ? 0.01F : settings->rcPressure();
    return sample / (sample + rc) * pressure + rc / (sample + rc) * Latest_FPneumatic_Control_Pressure;
}

void mdlBackBoneVentilator::InspirationSample(float phaseCurrentTime_ms) {
    if (InitialisationBreath()) {
        PeepSample(phaseCurrentTime_ms);
        return;
    }
    float pressure = DoPressureLimit_Insp(inspRamp.DoRamp());
    if (auto* settings = m_environment.settings(); settings != nullptr && settings->EnableSignalFilter()) {
        pressure = FilterPressure(pressure);
    }
    FPneumatic_Control_Pressure = Latest_FPneumatic_Control_Pressure = pressure;
    m_smp_time = (ventilatorTimer_ms + static_cast<float>(samplingTimeMs_out)) * 0.001F;
    if (VolumeControlled()) {
        // The previous sample's pressure decides, so the breath overshoots the alarm limit by one sample.
        if (!VolumeControlled_IsPressureLimit) {
            VolumeControlled_IsPressureLimit = m_smp_paw >= FControl_Pressure_Max;
        }
        CallRCModel(RCMDL_INSPIRATION, RCMDL_VCV);
        WriteOnDataBus(phaseCurrentTime_ms, m_smp_paw, m_smp_vol, m_smp_flow);
        MaxPressureInspirationRealTime = std::max(MaxPressureInspirationRealTime, m_smp_paw);
    } else {
        CallRCModel(RCMDL_INSPIRATION, RCMDL_PCV);
        WriteOnDataBus(phaseCurrentTime_ms, m_smp_paw, m_smp_vol, m_smp_flow);
    }
    ++breathSampleCounter;
    PeakFlowInsp = std::max(PeakFlowInsp, m_smp_flow);
}

// The first breath of a ventilation or mode keeps its timing but ventilates nothing: the airway stays at
// PEEP, as on a device that has just started, and the curves show it.
void mdlBackBoneVentilator::PeepSample(float phaseCurrentTime_ms) {
    float pressure = FControl_Pressure_Exp;
    FPneumatic_Control_Pressure = Latest_FPneumatic_Control_Pressure = pressure;
    m_smp_time = (ventilatorTimer_ms + static_cast<float>(samplingTimeMs_out)) * 0.001F;
    StepPatient(units::CmH2O{pressure}, RCMDL_EXPIRATION, RCMDL_PCV);
    WriteOnDataBus(phaseCurrentTime_ms, m_smp_paw, m_smp_vol, m_smp_flow);
    ++breathSampleCounter;
}

void mdlBackBoneVentilator::ExpirationSample(float phaseCurrentTime_ms) {
    float pressure = FControl_Pressure_Exp;
    if (FControl_Pressure_Limit <= static_cast<float>(FControl_Pressure_Peep)) {
        pressure =
            FControl_Pressure_Exp < 0.0F ? 0.0F : std::min(FControl_Pressure_Limit, FControl_Pressure_Exp);
    }
    if (EnableFilter) {
        pressure = FilterPressure(pressure);
    }
    FPneumatic_Control_Pressure = Latest_FPneumatic_Control_Pressure = pressure;
    m_smp_time = (ventilatorTimer_ms + static_cast<float>(samplingTimeMs_out)) * 0.001F;
    auto* modes = m_environment.modes();
    if (VolumeControlled() && modes != nullptr && modes->selectedMode() == VentModeID::CMV) {
        CallRCModel(RCMDL_EXPIRATION, RCMDL_VCV);
    } else {
        StepPatient(units::CmH2O{pressure}, RCMDL_EXPIRATION, RCMDL_PCV);
    }
    WriteOnDataBus(phaseCurrentTime_ms, m_smp_paw, m_smp_vol, m_smp_flow);
    ++breathSampleCounter;
}

// One step of the patient model. The maneuver decides what the control value is: the pressure-volume
// maneuver always sets a pressure; otherwise a volume-controlled inspiration sets a flow and its
// expiration the PEEP.
void mdlBackBoneVentilator::CallRCModel(int status, int manid, float /*time_ms*/) {
    if (VolumeControlled() && manid != RCMDL_PV_MANEUVER) {
        if (status != RCMDL_INSPIRATION) {
            StepPatient(units::CmH2O{FControl_Pressure_Exp}, status, manid);
            return;
        }
        const units::MlPerS flow{GetVC_FlowValue(Qpattern())};
        if (VolumeControlled_IsPressureLimit) {
            // Cycled on the pressure alarm limit: the model exhales for the rest of the inspiration.
            breathWasCycled = IsOverPMax = true;
            StepPatient(units::CmH2O{FControl_Pressure_Exp}, RCMDL_EXPIRATION, manid);
            return;
        }
        StepPatient(flow, status, manid);
        return;
    }
    StepPatient(units::CmH2O{FPneumatic_Control_Pressure}, status, manid);
}

void mdlBackBoneVentilator::StepPatient(units::CmH2O airwayPressure, int status, int manid) {
    StepPatientWith(airwayPressure.asFloat(), status, manid);
}

void mdlBackBoneVentilator::StepPatient(units::MlPerS inspiratoryFlow, int status, int manid) {
    StepPatientWith(inspiratoryFlow.asFloat(), status, manid);
}

// The patient model takes either control value in one argument; the maneuver and state tell it which.
void mdlBackBoneVentilator::StepPatientWith(float control, int status, int manid) {
    m_environment.model().callRCmodel(m_smp_time, control, 1, static_cast<short>(status),
                                      static_cast<short>(manid), m_smp_flow, m_smp_vol, m_smp_peso, m_smp_paw,
                                      m_smp_ptp, m_smp_etco2_mmHg, m_smp_plethys);
}

// The flow of a volume-controlled inspiration at the time since its start; zero once the flow time is
// over, whichever setting made the pause.
float mdlBackBoneVentilator::GetVC_FlowValue(int flowPattern) {
    const float peak = FControl_Flow_Peak;
    const auto time = static_cast<float>(FTimer_CycleMan);
    const auto flowTime = static_cast<float>(FControl_Time_Flow);
    switch (flowPattern) {
    case static_cast<int>(mdlFlowPattern::RECT):
        FPneumatic_Control_Flow = std::max(0.0F, peak);
        break;
    case static_cast<int>(mdlFlowPattern::sawtooth50):
        FPneumatic_Control_Flow = std::max(0.0F, peak * (1.0F - time / (2.0F * flowTime)));
        break;
    case static_cast<int>(mdlFlowPattern::SINE):
        FPneumatic_Control_Flow = static_cast<float>(std::max(
            0.0, std::sin(static_cast<double>(time) * std::numbers::pi / static_cast<double>(flowTime)) *
                     static_cast<double>(peak)));
        break;
    case static_cast<int>(mdlFlowPattern::sawtooth100):
        FPneumatic_Control_Flow = std::max(0.0F, peak * (1.0F - time / flowTime));
        break;
    default:
        break;
    }
    if (FControl_Time_Flow < FTimer_InspMan) {
        FPneumatic_Control_Flow = 0.0F;
    }
    return FPneumatic_Control_Flow;
}

float mdlBackBoneVentilator::DoPressureLimit_Insp(float pressure) {
    const float limit = FControl_Pressure_Limit;
    const auto peep = static_cast<float>(FControl_Pressure_Peep);
    if (limit > peep) {
        pressureWasLimited = pressure > limit;
        if (pressureWasLimited) {
            IsPLimited = true;
        }
        return pressure < 0.0F ? 0.0F : std::min(limit, pressure);
    }
    pressureWasLimited = IsPLimited = true;
    return limit + std::clamp(peep - limit, 0.0F, std::max(0.0F, FControl_Pressure_Max - limit));
}

// Takes one drawn sample into the measurement of the breath.
void mdlBackBoneVentilator::MeasureSample(float pressure, float flow, float volume) {
    auto* patient = m_environment.patient();
    const bool inspiration = patient != nullptr && patient->Status() == mdlState::Inspiration;
    const bool pause = inspiration && (HoldSample || (VolumeControlled() && FPneumatic_Control_Flow == 0.0F &&
                                                      FControl_Time_Flow < FTimer_InspMan));
    m_measurement.Add({.pressure = pressure,
                       .flow = flow,
                       .volume = volume,
                       .inspiration = inspiration,
                       .hold = HoldSample,
                       .pause = pause});
}

// The curves show the flow and volume at the airway opening: with a leak at the patient's interface the
// device delivers the leak on top of what enters the lung, so the volume does not return to zero.
void mdlBackBoneVentilator::WriteOnDataBus(float PhaseCurrentTime_ms, float pressure, float volume,
                                           float flow) {
    float co2 = m_smp_etco2_mmHg;
    if (m_environment.preferences().Co2InKpa) {
        co2 *= Co2MmHgToKpa;
    }
    const float leak = HoldSample ? 0.0F : m_leakConductance * std::max(pressure, 0.0F);
    m_breathLeakVolume += leak * static_cast<float>(samplingTimeMs_out) * 0.001F;
    flow += leak;
    volume += m_breathLeakVolume;
    MeasureSample(pressure, flow, volume);
    flow *= MlPerSecondToLitresPerMinute;
    if (auto* patient = m_environment.patient(); patient != nullptr) {
        mdlDataBus::SetVentilatorStatus(patient->Status());
    }
    SimulationTime_ms += static_cast<float>(samplingTimeMs_out);
    ventilationModeTime_ms += static_cast<float>(samplingTimeMs_out);
    auto& graph = *mdlDataBus::DataBus()[static_cast<int>(mdlBusChannel::Graph)];
    graph[Time] = ventilationModeTime_ms;
    graph[Pressure] = pressure;
    graph[Volume] = volume;
    graph[Flow] = flow;
    graph[Peso] = m_smp_peso;
    graph[Ptp] = m_smp_ptp;
    graph[PCO2] = co2;
    graph[FCO2] = m_smp_etco2_mmHg * FractionalCo2PerMmHg;
    graph[Plethys] = m_smp_plethys;
    LastPhaseCurrentTime_ms = PhaseCurrentTime_ms;
    if (auto* facade = m_environment.facade(); facade != nullptr) {
        facade->RaiseSimulatorEvent(mdlSimulatorEventType::NewSample);
    }
}

namespace {
// A running timer stops growing at its limit.
void advance(int& timer, int period) {
    if (timer <= mdlBackBoneVentilator::TimerLimit_ms - 1) {
        timer += period;
    }
}
} // namespace

void mdlBackBoneVentilator::UpdateTimer() {
    const int period = samplingTimeMs_out;
    ventilatorTimer_ms += static_cast<float>(period);
    advance(FTimer_CycleMan, period);
    advance(FTimer_Phase, period);
    advance(FTimer_CycleSpn, period);
    advance(FTimer_InspMan, period);
    advance(FTimer_PollSpnRate, period);
    FTimer_CycleMax += period;
    if (FTimer_CycleMax > BreathWatchdog_ms) {
        qCWarning(lcBreathSample, "controlBeginOfInspiration missing");
    }
    FTimer_Actual_Breath += period;
}

short mdlBackBoneVentilator::CallModel_Apnea(float time) {
    const short result = m_environment.model().callModel_Apnea(time, m_out_apnea.data());
    m_out_apnea[MDL_APNEA_O_SPO2] *= 100.0F;
    static constexpr std::pair<ModelOut, int> apneaOutputs[] = {
        {ModelOut::MDL_O_SPO2, MDL_APNEA_O_SPO2},           {ModelOut::MDL_O_PAO2, MDL_APNEA_O_PAO2},
        {ModelOut::MDL_O_PACO2, MDL_APNEA_O_PACO2},         {ModelOut::MDL_O_HLI_OUT, MDL_APNEA_O_HLI_OUT},
        {ModelOut::MDL_O_PULSE_OUT, MDL_APNEA_O_PULSE_OUT}, {ModelOut::MDL_O_OXYGEN, MDL_APNEA_O_OXYGEN},
        {ModelOut::MDL_O_HLI_QI, MDL_APNEA_O_HLI_QI},       {ModelOut::MDL_O_SPO2_QI, MDL_APNEA_O_SPO2_QI},
        {ModelOut::MDL_O_PULSE_QI, MDL_APNEA_O_PULSE_QI},
    };
    for (const auto& [output, apnea] : apneaOutputs) {
        (*m_out_monitored)[static_cast<std::size_t>(output)] = m_out_apnea[static_cast<std::size_t>(apnea)];
    }
    // The oximeter measures without breaths: its values are the first the screen shows of an apneic patient.
    MonitoredValuesReady = true;
    ShowMonitoredValues();
    if (auto* facade = m_environment.facade(); facade != nullptr) {
        for (const auto& entry : apneaOutputs) {
            facade->OnPatientModelUpdate(entry.first);
        }
    }
    return result;
}

void mdlBackBoneVentilator::CallModel_EndApnea(float time) {
    m_environment.model().callModel_EndApnea(time, m_out_model->data());
    Update_out_model_Per_Breath();
    // The patient model's values of the end of the apnea; no breath has been measured meanwhile.
    std::vector<float> monitored = *m_out_model;
    for (auto output : BreathMeasurement::MeasuredOutputs()) {
        monitored[static_cast<std::size_t>(output)] = MonitoredOutput(output);
    }
    *m_out_monitored = std::move(monitored);
    ShowMonitoredValues();
    if (auto* facade = m_environment.facade(); facade != nullptr) {
        facade->OnPatientModelUpdate();
    }
}

// The breath-derived values mean nothing while the patient does not breathe.
void mdlBackBoneVentilator::Update_out_model_Apnea() {
    static constexpr ModelOut invalidated[] = {
        ModelOut::MDL_O_PMAX,      ModelOut::MDL_O_P_MEAN,    ModelOut::MDL_O_F_TOTAL,
        ModelOut::I_2_E,           ModelOut::MDL_O_T_INSP,    ModelOut::MDL_O_T_EXP,
        ModelOut::MDL_O_F_MX_INSP, ModelOut::MDL_O_F_MX_EXP,  ModelOut::MDL_O_VT_INSP,
        ModelOut::MDL_O_F_SPONT,   ModelOut::MDL_O_P_LEAK,    ModelOut::MDL_O_R_INSP,
        ModelOut::Cstat,           ModelOut::MDL_O_INTR_PEEP, ModelOut::MDL_O_RC_EXP,
        ModelOut::MDL_O_P_PLAT,    ModelOut::VTESpont,
    };
    for (auto output : invalidated) {
        (*m_out_monitored)[static_cast<std::size_t>(output)] = InvalidValue;
    }
    if (auto* facade = m_environment.facade(); facade != nullptr) {
        for (auto output : invalidated) {
            facade->OnPatientModelUpdate(output);
        }
    }
}

} // namespace pneumora
