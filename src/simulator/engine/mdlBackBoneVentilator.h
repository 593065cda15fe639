#pragma once

#include "BreathEnvironment.h"
#include "BreathMeasurement.h"
#include "PatientUnits.h"
#include "SpontaneousShare.h"
#include "VentilatorSettingKinds.h"
#include "mdlRamp.h"
#include "mdlTriggerType.h"

#include <limits>
#include <memory>
#include <vector>

namespace pneumora {

class mdlVentilatorNode;

// The breath controller of the simulated ventilator, one per run. The breath state machine calls it at
// every breath start and end and at every 20-ms sample: it turns the current settings into per-breath
// control values, makes the per-breath call of the patient model, computes the control pressure or flow
// of every sample, steps the patient model and writes the samples to the data bus.
//
// Times are whole milliseconds, flows ml/s, FiO2 and fractions 0..1, pressures cmH2O; everything is
// computed in float as the patient model is. The fields are public because the phase nodes of the state
// machine read and write them directly.
//
// Its parts are defined in three files, by when they run:
// - BackBoneControlValues.cpp: LoadControlValues, what the settings mean for the next breath, per mode;
// - BackBoneBreath.cpp: breath start and end, and the initialisation;
// - BackBoneSample.cpp: the 20-ms sample, the data-bus write, the timers and the apnea calls.
class mdlBackBoneVentilator {
public:
    static constexpr int TimerLimit_ms = 1560000;
    static constexpr float InvalidValue = -1000000.0F;
    static constexpr int ModelOutputCount = 98;
    static constexpr int AutoSetCount = 10;
    static constexpr int SpontaneousCount = 10;
    static constexpr int ApneaCount = 9;

    explicit mdlBackBoneVentilator(BreathEnvironment& environment);

    BreathEnvironment& Environment() { return m_environment; }

    // Control values (BackBoneControlValues.cpp).
    void LoadControlValues();

    // Breath start and end (BackBoneBreath.cpp).
    void BeginInspiration(mdlTriggerType trigger, float spirexPressureStart);
    void BeginExpiration();
    float callModel(float rr, float pinsp, float fio2, float peep, float ie, float ets, float timax,
                    float tpause, float pmax, float plim, float ventilatorTime_ms);
    void Init();
    void InitOutputArray();
    void OnInitModel();
    void ResetData();
    void OnInit();
    void ExitSpirex(float loopTime_s, float endPeep);
    void StartStandBy();
    void VentilationModeResetTimer();
    bool DequeueParamChange();
    float getMeasured_VPRatio() const;
    float getMeasured_Vti() const;
    float getMeasured_Vte() const;
    float GetETSForCallModel() const;
    float GetTImaxForCallModel() const;
    float GetTpauseForCallModel() const;
    void InitDataBuffer(int cycleTimeMS);

    // Samples, data bus, timers and apnea (BackBoneSample.cpp).
    void CallRCModel(float phaseCurrentTime_ms);
    void CallRCModel(int status, int manid, float time_ms = 0.0F);
    void WriteOnDataBus(float PhaseCurrentTime_ms, float pressure, float volume, float flow);
    void UpdateTimer();
    short CallModel_Apnea(float time);
    void CallModel_EndApnea(float time);
    void Update_out_model_Apnea();
    // Marks what an open interface cannot measure invalid; `publish` shows it at once.
    void InvalidateAirwayOutputs(bool publish);
    // Turns the raw per-breath outputs into the monitored values of the screens (BackBoneBreath.cpp).
    void Update_out_model_Per_Breath();
    // A new ventilation: every monitored value is invalid until a breath has produced it.
    void ResetMonitoredValues();
    // The monitored value of an output: what the screens show and the alarm monitor checks.
    float MonitoredOutput(mdl_outNum_full_set output) const;
    float GetVC_FlowValue(int flowPattern);
    float DoPressureLimit_Insp(float pressure);

    // Read accessors.
    float GetPressure_Insp() const { return FControl_Pressure_Insp - FControl_Pressure_Exp; }
    float GetPress_Insp() const { return FControl_Pressure_Insp; }
    float GetPress_Peep() const { return FControl_Pressure_Exp; }
    int GetTinsp_ms() const { return FControl_Time_Insp; }
    int GetTexp_ms() const { return FControl_Time_CycleMan - FControl_Time_Insp; }
    float Get_FractionETS() const { return FControl_ETS; }
    float GetFiO2() const { return FControl_FiO2; }
    float Get_I_2_E() const { return I_2_E; }
    float GetTimeBreath() const { return static_cast<float>(FControl_Time_CycleMan) * 0.001F; }
    int Qpattern() const;
    float T() const { return 1.0F / samplingFrequency_in; }
    int BreathCounter() const { return breathCounter; }
    float GetPneumatic_Control_Pressure() const { return FPneumatic_Control_Pressure; }
    float ModelOutput(mdl_outNum_full_set output) const;
    float GetKRL_Pinsp() const;
    float GetKRL_Rate() const;
    float Get_PSupport() const;

    // The spontaneous-trigger rule of the transition checks, kept here without callers.
    bool checkSpontEndOfBreath() const;
    bool checkPatientTrigger() const;
    int pollSpontaneousRate();
    void setDefaultSpontRR(float rrSpn);

    // Pass-through properties over the current settings table.
    float PercentMinVol() const;
    void SetPercentMinVol(float value);
    float PSAV_LIMIT() const;
    float VTHIGH_LIMIT() const;
    short m_param_akrl_mv_en() const;
    short m_param_akrl_peep_en() const;
    short m_param_akrl_o2_en() const;
    float m_param_co2_shift() const;
    float m_param_o2_shift() const;
    float m_param_akrl_peep_limit_high() const;
    float m_param_akrl_peep_limit_low() const;
    float m_param_akrl_o2_limit_low() const;

    // Timers, ms.
    int FTimer_CycleMan = TimerLimit_ms;
    int FTimer_InspMan = TimerLimit_ms;
    int FTimer_CycleSpn = 0;
    int FTimer_CycleMax = 0;
    int FTimer_Phase = 0;
    int FTimer_PollSpnRate = 0;
    int FTimer_Actual_Breath = 0;

    // Control values of the current sample.
    float FPneumatic_Control_Pressure = 0.0F;
    float FPneumatic_Control_Flow = 0.0F;

    // Control values of the breath.
    TimingPhilosophy timingPhilosophy = TimingPhilosophy::IEPause;
    int FControl_Enum_Patient = 0;
    VentModeID FControl_Enum_VentilationlMode = VentModeID::VOID;
    int FControl_Enum_FlowPattern = 1;
    float FControl_ETS = 0.5F;
    float FControl_FiO2 = 0.3F;
    float FControl_TImax = 1.5F;
    float FControl_Tpause = 0.0F;
    float FControl_Time_Ramp = 100.0F;
    int FControl_Time_CycleMan = 0;
    int FControl_Time_CycleSpn = 0;
    int FControl_Time_Insp = 0;
    int FControl_Time_Flow = 0;
    int FControl_Time_TriggerExp = 0;
    int FControl_Time_PollSpnRate = 0;
    float FControl_Factor_ATC = 0.0F;
    float FControl_Pressure_Max = 100.0F;
    float FControl_Pressure_Limit = 100.0F;
    float FControl_Pressure_Insp = 0.0F;
    float FControl_Pressure_Exp = 0.0F;
    float FControl_Pressure_Support = 0.0F;
    float FControl_Pressure_SupportHigh = 0.0F;
    float FControl_Flow_Peak = 0.0F;
    float FControl_Volume_Tital = 500.0F;
    int FControl_Pressure_Peep = 15;
    mdlVentilatorParameterType mcidRate = mdlVentilatorParameterType::Rate;
    mdlVentilatorParameterType mcidTi = mdlVentilatorParameterType::TI;
    mdlVentilatorParameterType mcidI2E = mdlVentilatorParameterType::I_2_E;
    mdlVentilatorParameterType mcidPControl = mdlVentilatorParameterType::Pcontrol;
    mdlVentilatorParameterType mcidVt = mdlVentilatorParameterType::VT;

    float PeakFlowInsp = 0.0F;
    float ApneaFlag = 0.0F;
    int i_minPressure = 20;
    int currentPCuffValue = 0;
    float Tapnea = 0.0F;
    float TtrigWin = 0.0F;
    int TexpMin_ms = 200;
    int TexpMax_ms = 200;
    int TinspMin_ms = 200;
    int TinspMax_ms = 200;
    float I_2_E = 0.0F;
    bool IsOverPMax = false;
    bool IsPLimited = false;
    // The phase node now running, for inspection only.
    const mdlVentilatorNode* ActiveNode = nullptr;
    float samplingFrequency_in = 50.0F;
    mdlRamp inspRamp;
    bool pressureWasLimited = false;
    bool breathWasCycled = false;
    float SimulationTime_ms = 0.0F;
    float ventilationModeTime_ms = 0.0F;
    float LastPhaseCurrentTime_ms = 0.0F;
    int samplingTimeMs_out = 0;
    float ventilatorTimer_ms = 0.0F;
    int breathSamplesLength = 0;
    int breathCounter = 0;
    int breathSampleCounter = -1;
    int apneaVentilationBreathCounter = 0;
    bool EnableFilter = false;
    float m_smp_interval = 0.02F;

    // In and out values of the per-sample model call.
    float m_smp_time = 0.0F;
    float m_smp_paw = 0.0F;
    float m_smp_ptp = 0.0F;
    float m_smp_flow = 0.0F;
    float m_smp_peso = 0.0F;
    float m_smp_vol = 0.0F;
    float m_smp_etco2_mmHg = 0.0F;
    float m_smp_plethys = 0.0F;

    // Per-breath outputs of the patient model. The model outputs are shared with the data bus, which may
    // still hold an earlier array when `Init` replaces them.
    std::shared_ptr<std::vector<float>> m_out_model;
    std::vector<float> m_out_autoSet;
    std::vector<float> m_out_spont;
    std::vector<float> m_out_apnea;
    // The monitored values: those of the last complete breath, measured on its drawn samples where the
    // device measures them, the patient model's for the rest. This is the data bus's patient channel.
    std::shared_ptr<std::vector<float>> m_out_monitored;
    // A breath (or the apnea model) has produced monitored values since the ventilation started.
    bool MonitoredValuesReady = false;

    float Latest_FPneumatic_Control_Pressure = 0.0F;
    bool HasPause = false;
    bool ModelOutReady = false;
    bool ToReloadControls = false;
    float MaxPressureInspiration = std::numeric_limits<float>::lowest();
    float MaxPressureInspirationRealTime = std::numeric_limits<float>::lowest();
    bool VolumeControlled_IsPressureLimit = false;
    // The sample being drawn is one of a manual hold (valves closed).
    bool HoldSample = false;
    float FMonitor_Flow_Airway = 0.0F;
    float FMonitor_Flow_PeakInsp = 0.0F;

private:
    float SettingValue(mdlVentilatorParameterType setting) const;
    int Cycle() const;
    // The per-mode rules of the control values: one row a mode, naming its times and pressures.
    struct ModeRule;
    static const ModeRule& ModeRuleOf(VentModeID mode);
    void ApplyModeRule(VentModeID mode);
    void ApplyVolumeControlledTimes();
    void ApplyPressureControlledTimes();
    void ApplySpontaneousTimes();
    void ApplyTimesFromSetting();
    void ApplyAdaptiveMandatoryTimes();
    void ApplyAdaptiveSynchronisedTimes();
    void ApplyBilevelTimes();
    void ApplyReleaseTimes();
    void ApplyCpapTimes();
    void ApplyExpiratoryPressure(float peep);
    void ApplyControlPressure(float peep);
    void ApplySupportPressure(float peep);
    void ApplyInspiratoryPressure(float peep);
    void ApplyAdaptiveSupportPressure(float peep);
    void ApplyClosedLoopPressure(float peep);
    void ApplyBilevelPressures(float peep);
    void ApplyReleasePressures(float peep);
    void ApplyOpenInterface(float peep);
    int InspiratoryTimeFromSetting() const;
    void RunModeControllers(mdlTriggerType trigger);
    void RunClosedLoop();
    float TargetArgument(mdlTriggerType trigger) const;
    void TakeBreathTiming();
    void TellPatientTheTrigger();
    void setModeParametersAutoset();
    void InspirationSample(float phaseCurrentTime_ms);
    // One step of the patient model with the airway held at a pressure, or with a flow delivered in a
    // volume-controlled inspiration; the sample's outputs land in the m_smp_ fields.
    void StepPatient(units::CmH2O airwayPressure, int status, int manid);
    void StepPatient(units::MlPerS inspiratoryFlow, int status, int manid);
    void StepPatientWith(float control, int status, int manid);
    void ExpirationSample(float phaseCurrentTime_ms);
    float FilterPressure(float pressure) const;
    void WriteSetting(mdlVentilatorParameterType setting, float value);
    bool VolumeControlled() const;
    bool PressureControlled() const;
    float& Output(mdl_outNum_full_set output);
    // The first breath of a ventilation or mode, which the patient breathes at PEEP.
    bool InitialisationBreath() const;
    void PeepSample(float phaseCurrentTime_ms);
    void MeasureSample(float pressure, float flow, float volume);
    void PublishMeasuredBreath();
    void ShowMonitoredValues();
    float ReadLeakConductance() const;

    BreathMeasurement m_measurement;
    SpontaneousShare m_spontaneousShare;
    // ml/s lost at the patient's interface per cmH2O of airway pressure, read at every breath start.
    float m_leakConductance = 0.0F;
    float m_breathLeakVolume = 0.0F;

    BreathEnvironment& m_environment;
};

} // namespace pneumora
