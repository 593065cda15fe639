// The breath controller's control values: what the current settings mean for the next breath, mode by
// mode and by the timing philosophy.
#include "BreathArithmetic.h"
#include "FlowPattern.h"
#include "ISimulationModel.h"
#include "VentModeSet.h"
#include "mdlAKRLController.h"
#include "mdlBackBoneVentilator.h"

#include <QLoggingCategory>
#include <algorithm>

namespace pneumora {

// Information shown: the pressure-controlled timing reports its three steps to the platform log.
Q_LOGGING_CATEGORY(lcBreathControl, "pneumora.engine.controls", QtInfoMsg)

using Setting = mdlVentilatorParameterType;
using breath::roundToInt;
using breath::truncToInt;

float mdlBackBoneVentilator::SettingValue(mdlVentilatorParameterType setting) const {
    auto* settings = m_environment.settings();
    return settings == nullptr ? 0.0F : settings->GetCurrentValue(setting);
}

int mdlBackBoneVentilator::Cycle() const {
    return roundToInt(60000.0F / SettingValue(Setting::Rate));
}

int mdlBackBoneVentilator::Qpattern() const {
    return truncToInt(SettingValue(Setting::Flow_pattern));
}

void mdlBackBoneVentilator::LoadControlValues() {
    HasPause = false;
    TinspMax_ms = 200;
    timingPhilosophy = m_environment.preferences().Philosophy;
    mcidRate = Setting::Rate;
    mcidTi = Setting::TI;
    mcidI2E = Setting::I_2_E;
    mcidPControl = Setting::Pcontrol;
    mcidVt = Setting::VT;
    auto* modes = m_environment.modes();
    FControl_Enum_VentilationlMode = modes == nullptr ? VentModeID::VOID : modes->selectedMode();

    auto* settings = m_environment.settings();
    if (settings == nullptr || !settings->HasCurrentSettings()) {
        return;
    }
    FControl_FiO2 = SettingValue(Setting::Oxygen) * 0.01F;
    FControl_ETS = SettingValue(Setting::ETS) * 0.01F;
    FControl_TImax = SettingValue(Setting::TI_max);
    FControl_Tpause = SettingValue(Setting::Pause) * 0.01F;
    FControl_Time_Ramp = SettingValue(Setting::Pramp);
    FControl_Pressure_Max = SettingValue(Setting::Pressure_high);
    FControl_Enum_FlowPattern = truncToInt(SettingValue(Setting::Flow_pattern));
    FControl_Volume_Tital = SettingValue(Setting::VT);

    ApplyModeRule(FControl_Enum_VentilationlMode);

    Tapnea = SettingValue(Setting::Apnea_time);
    settings->SetCurrentValue(Setting::PEEP, static_cast<float>(FControl_Pressure_Peep));
    samplingTimeMs_out = roundToInt(1.0F / samplingFrequency_in * 1000.0F);
}

// The mode rules, one row a mode as the device describes them: the pressure limit of the inspiration,
// the times and the pressures. Pressures are absolute; the whole PEEP written back to the table is the
// expiratory pressure, except in APRV, where it follows the PEEP setting and not the lower pressure.
namespace {

enum class PressureLimit { Fixed100, BelowAlarm, ClosedLoop };
enum class WholePeep { FromExpiratoryPressure, FromPeepSetting };

} // namespace

struct mdlBackBoneVentilator::ModeRule {
    VentModeSet modes;
    PressureLimit limit;
    void (mdlBackBoneVentilator::*times)();
    void (mdlBackBoneVentilator::*pressures)(float peep);
    WholePeep peep = WholePeep::FromExpiratoryPressure;
};

namespace {

using B = mdlBackBoneVentilator;
using M = VentModeID;

} // namespace

const mdlBackBoneVentilator::ModeRule& mdlBackBoneVentilator::ModeRuleOf(VentModeID mode) {
    static const ModeRule rules[] = {
        {{M::CMV}, PressureLimit::Fixed100, &B::ApplyVolumeControlledTimes, &B::ApplyExpiratoryPressure},
        {{M::PCMV}, PressureLimit::BelowAlarm, &B::ApplyPressureControlledTimes, &B::ApplyControlPressure},
        {{M::SIMV}, PressureLimit::BelowAlarm, &B::ApplyVolumeControlledTimes, &B::ApplySupportPressure},
        {{M::PSIMV, M::NIV_ST},
         PressureLimit::BelowAlarm,
         &B::ApplyTimesFromSetting,
         &B::ApplyInspiratoryPressure},
        {{M::SPONT, M::NIV}, PressureLimit::BelowAlarm, &B::ApplySpontaneousTimes, &B::ApplySupportPressure},
        {{M::XJVCMV},
         PressureLimit::BelowAlarm,
         &B::ApplyAdaptiveMandatoryTimes,
         &B::ApplyExpiratoryPressure},
        {{M::XJVSIMV},
         PressureLimit::BelowAlarm,
         &B::ApplyAdaptiveSynchronisedTimes,
         &B::ApplyAdaptiveSupportPressure},
        {{M::KRL, M::AKRL}, PressureLimit::ClosedLoop, nullptr, &B::ApplyClosedLoopPressure},
        {{M::TWINLO}, PressureLimit::BelowAlarm, &B::ApplyBilevelTimes, &B::ApplyBilevelPressures},
        {{M::APRV},
         PressureLimit::BelowAlarm,
         &B::ApplyReleaseTimes,
         &B::ApplyReleasePressures,
         WholePeep::FromPeepSetting},
        {{M::NCPAP_PS}, PressureLimit::BelowAlarm, &B::ApplyCpapTimes, &B::ApplyInspiratoryPressure},
        // Oxygen therapy keeps the times and pressures of the mode before it, so the whole PEEP written
        // back stays the PEEP that was set and a later mode starts from it. The airway values of the
        // mode before go at once, even while the patient draws no breath.
        {{M::Cannora}, PressureLimit::BelowAlarm, nullptr, &B::ApplyOpenInterface},
    };
    // A mode without a row keeps its times and pressures.
    static const ModeRule none{{}, PressureLimit::BelowAlarm, nullptr, nullptr};
    for (const ModeRule& rule : rules) {
        if (rule.modes.contains(mode)) {
            return rule;
        }
    }
    return none;
}

void mdlBackBoneVentilator::ApplyModeRule(VentModeID mode) {
    if (mode == VentModeID::VOID) {
        return;
    }
    const ModeRule& rule = ModeRuleOf(mode);
    const float peep = SettingValue(Setting::PEEP);
    switch (rule.limit) {
    case PressureLimit::Fixed100:
        FControl_Pressure_Limit = 100.0F;
        break;
    case PressureLimit::BelowAlarm:
        FControl_Pressure_Limit = SettingValue(Setting::Pressure_high) - 10.0F;
        break;
    case PressureLimit::ClosedLoop:
        FControl_Pressure_Limit = SettingValue(Setting::Pkrllimit);
        break;
    }
    if (rule.times != nullptr) {
        (this->*rule.times)();
    }
    if (rule.pressures != nullptr) {
        (this->*rule.pressures)(peep);
    }
    FControl_Pressure_Peep =
        truncToInt(rule.peep == WholePeep::FromPeepSetting ? peep : FControl_Pressure_Exp);
}

// Times.

void mdlBackBoneVentilator::ApplyTimesFromSetting() {
    FControl_Time_CycleMan = Cycle();
    FControl_Time_Insp = InspiratoryTimeFromSetting();
}

void mdlBackBoneVentilator::ApplyAdaptiveMandatoryTimes() {
    FControl_Time_CycleMan = Cycle();
    FControl_Time_Insp = timingPhilosophy == TimingPhilosophy::IEPause
                             ? roundToInt(breath::inspiratoryTimeFromIE(
                                   SettingValue(Setting::I_2_E), static_cast<float>(FControl_Time_CycleMan)))
                             : roundToInt(SettingValue(Setting::TI) * 1000.0F);
}

void mdlBackBoneVentilator::ApplyAdaptiveSynchronisedTimes() {
    FControl_Time_CycleMan = Cycle();
    FControl_Time_Insp = InspiratoryTimeFromSetting();
    FControl_Time_Flow = FControl_Time_Insp - roundToInt(SettingValue(Setting::Pause) *
                                                         static_cast<float>(FControl_Time_CycleMan) / 100.0F);
}

void mdlBackBoneVentilator::ApplyBilevelTimes() {
    FControl_Time_CycleMan = Cycle();
    FControl_Time_Insp = roundToInt(SettingValue(Setting::T_high) * 1000.0F);
    FControl_Time_TriggerExp =
        std::min(1000, std::max(25, roundToInt(static_cast<float>(FControl_Time_Insp) * 0.25F)));
}

void mdlBackBoneVentilator::ApplyReleaseTimes() {
    FControl_Time_Insp = roundToInt(SettingValue(Setting::T_high) * 1000.0F);
    FControl_Time_CycleMan = FControl_Time_Insp + roundToInt(SettingValue(Setting::T_low) * 1000.0F);
    FControl_Time_TriggerExp = 0;
}

void mdlBackBoneVentilator::ApplyCpapTimes() {
    FControl_Time_CycleMan = Cycle();
    FControl_Time_Insp = roundToInt(SettingValue(Setting::TI) * 1000.0F);
}

// Pressures.

void mdlBackBoneVentilator::ApplyExpiratoryPressure(float peep) {
    FControl_Pressure_Exp = peep;
}

void mdlBackBoneVentilator::ApplyControlPressure(float peep) {
    FControl_Pressure_Exp = peep;
    FControl_Pressure_Insp = peep + SettingValue(Setting::Pcontrol);
}

void mdlBackBoneVentilator::ApplySupportPressure(float peep) {
    FControl_Pressure_Exp = peep;
    FControl_Pressure_Support = FControl_Pressure_Insp = peep + SettingValue(Setting::Psupport);
}

void mdlBackBoneVentilator::ApplyInspiratoryPressure(float peep) {
    FControl_Pressure_Exp = peep;
    FControl_Pressure_Support = FControl_Pressure_Insp = peep + SettingValue(Setting::Pinsp);
}

// The inspiratory pressure comes from the adaptive pressure controller at the breath start.
void mdlBackBoneVentilator::ApplyAdaptiveSupportPressure(float peep) {
    FControl_Pressure_Exp = peep;
    FControl_Pressure_Support = peep + SettingValue(Setting::Psupport);
}

void mdlBackBoneVentilator::ApplyClosedLoopPressure(float peep) {
    if (auto* closedLoop = m_environment.akrlController(); closedLoop != nullptr) {
        closedLoop->setParam_Plimit(FControl_Pressure_Limit);
        closedLoop->setParam_MinVol(SettingValue(Setting::Percent_MinVol));
    }
    FControl_Pressure_Exp = peep;
}

void mdlBackBoneVentilator::ApplyBilevelPressures(float peep) {
    FControl_Pressure_Exp = peep;
    FControl_Pressure_Insp = SettingValue(Setting::Phigh_Twinlo);
    FControl_Pressure_Support = peep + SettingValue(Setting::Psupport);
    FControl_Pressure_SupportHigh = std::max(FControl_Pressure_Insp, FControl_Pressure_Support);
}

// An open interface keeps the pressures of the mode before and measures nothing at the airway.
void mdlBackBoneVentilator::ApplyOpenInterface(float /*peep*/) {
    InvalidateAirwayOutputs(true);
}

void mdlBackBoneVentilator::ApplyReleasePressures(float /*peep*/) {
    FControl_Pressure_Exp = SettingValue(Setting::Plow_APRV);
    FControl_Pressure_Insp = SettingValue(Setting::Phigh_APRV);
    FControl_Pressure_Support = FControl_Pressure_Exp + 1.0F;
    FControl_Pressure_SupportHigh = FControl_Pressure_Insp + 1.0F;
}

// Inspiratory time of the pressure modes that take it from TI, or from the I:E of 60 / rate seconds.
int mdlBackBoneVentilator::InspiratoryTimeFromSetting() const {
    if (timingPhilosophy == TimingPhilosophy::IEPause) {
        return roundToInt(
            breath::inspiratoryTimeFromIE(SettingValue(Setting::I_2_E), 60.0F / SettingValue(Setting::Rate)) *
            1000.0F);
    }
    return roundToInt(SettingValue(Setting::TI) * 1000.0F);
}

void mdlBackBoneVentilator::ApplyVolumeControlledTimes() {
    HasPause = SettingValue(Setting::Pause) > 0.0F;
    FControl_Time_CycleMan = Cycle();
    const auto cycle = static_cast<float>(FControl_Time_CycleMan);
    const int pattern = Qpattern();
    switch (timingPhilosophy) {
    case TimingPhilosophy::PeakFlow:
        // The pause is the Tip setting; the Pause setting plays no part.
        FControl_Flow_Peak = SettingValue(Setting::Peak_flow) * 100.0F / 6.0F;
        FControl_Time_Flow = breath::calculateFlowTime(FControl_Volume_Tital, FControl_Flow_Peak, pattern);
        FControl_Time_Insp = FControl_Time_Flow + roundToInt(SettingValue(Setting::Tip) * 1000.0F);
        return;
    case TimingPhilosophy::TIPause:
        FControl_Time_Insp = roundToInt(SettingValue(Setting::TI) * 1000.0F + FControl_Tpause * cycle);
        break;
    case TimingPhilosophy::IEPause:
        FControl_Time_Insp = roundToInt(breath::inspiratoryTimeFromIE(SettingValue(Setting::I_2_E), cycle));
        break;
    }
    FControl_Time_Flow = FControl_Time_Insp - roundToInt(FControl_Tpause * cycle);
    FControl_Flow_Peak =
        breath::calculatePeakFlow(FControl_Volume_Tital, static_cast<float>(FControl_Time_Flow), pattern);
}

void mdlBackBoneVentilator::ApplyPressureControlledTimes() {
    FControl_Time_CycleMan = Cycle();
    qCInfo(lcBreathControl, "FControl_Time_CycleMan after PCMV setting: %d", FControl_Time_CycleMan);
    if (timingPhilosophy == TimingPhilosophy::IEPause) {
        FControl_Time_Insp = roundToInt(breath::inspiratoryTimeFromIE(
            SettingValue(Setting::I_2_E), static_cast<float>(FControl_Time_CycleMan)));
    } else {
        FControl_Time_Insp = roundToInt(SettingValue(Setting::TI) * 1000.0F);
        if (timingPhilosophy == TimingPhilosophy::TIPause) {
            qCInfo(lcBreathControl, "FControl_Enum_VentilationlMode mcidTi: %d", FControl_Time_Insp);
        }
    }
    qCInfo(lcBreathControl, "FControl_Time_Insp 0: %d", FControl_Time_Insp);
}

// No mandatory cycle; the inspiratory time is a fifth of the breath at the rate for the patient's size.
void mdlBackBoneVentilator::ApplySpontaneousTimes() {
    FControl_Time_CycleMan = 0;
    TinspMin_ms = 300;
    TinspMax_ms = 3000;
    auto* settings = m_environment.settings();
    auto* patient = m_environment.patient();
    const int rate =
        settings == nullptr || patient == nullptr ? 0 : truncToInt(settings->CalcRateFromIBW(patient->IBW()));
    FControl_Time_Insp = rate == 0 ? 0 : (60000 / rate) / 5;
}

// Pass-through properties.
float mdlBackBoneVentilator::PercentMinVol() const {
    return SettingValue(Setting::Percent_MinVol);
}

void mdlBackBoneVentilator::SetPercentMinVol(float value) {
    if (auto* settings = m_environment.settings(); settings != nullptr) {
        settings->SetCurrentValue(Setting::Percent_MinVol, value);
    }
}

float mdlBackBoneVentilator::PSAV_LIMIT() const {
    return SettingValue(Setting::Pkrllimit);
}

float mdlBackBoneVentilator::VTHIGH_LIMIT() const {
    return SettingValue(Setting::Vt_high);
}

namespace {
// An infinite setting value gives 0.
float finiteOrZero(float value) {
    return std::isinf(value) ? 0.0F : value;
}
short flag(float value) {
    return static_cast<short>(breath::truncToInt(finiteOrZero(value)));
}
float whole(float value) {
    return static_cast<float>(breath::truncToInt(finiteOrZero(value)));
}
} // namespace

short mdlBackBoneVentilator::m_param_akrl_mv_en() const {
    return flag(SettingValue(Setting::PercentMinVol_Mode));
}
short mdlBackBoneVentilator::m_param_akrl_peep_en() const {
    return flag(SettingValue(Setting::PEEP_Mode));
}
short mdlBackBoneVentilator::m_param_akrl_o2_en() const {
    return flag(SettingValue(Setting::Oxygen_Mode));
}
float mdlBackBoneVentilator::m_param_co2_shift() const {
    return whole(SettingValue(Setting::Target_shift_etCO2));
}
float mdlBackBoneVentilator::m_param_o2_shift() const {
    return whole(SettingValue(Setting::Target_shift_SpO2));
}
float mdlBackBoneVentilator::m_param_akrl_peep_limit_high() const {
    return whole(SettingValue(Setting::High_PEEP_limit));
}
float mdlBackBoneVentilator::m_param_akrl_peep_limit_low() const {
    return whole(SettingValue(Setting::Low_PEEP_limit));
}
float mdlBackBoneVentilator::m_param_akrl_o2_limit_low() const {
    return whole(SettingValue(Setting::Min_Oxygen));
}

// The patient's effort before a triggered breath pulls against the set trigger: the closed circuit down
// by the pressure trigger, or the flow trigger's flow through the open one. The patient model shows it
// in the samples before the breath starts.
void mdlBackBoneVentilator::TellPatientTheTrigger() {
    auto* settings = m_environment.settings();
    if (settings == nullptr || !settings->HasCurrentSettings()) {
        return;
    }
    // 0 flow, 1 pressure, 2 the automatic trigger, which answers the flow.
    const bool pressureTrigger = SettingValue(Setting::Insp_Trigger_type) == 1.0F;
    auto& model = m_environment.model();
    model.SetFloatParameter(QStringLiteral("trigger_pressure"),
                            pressureTrigger ? SettingValue(Setting::P_trigger) : 0.0F);
    model.SetFloatParameter(QStringLiteral("trigger_flow"), SettingValue(Setting::Flow_trigger));
}

} // namespace pneumora
