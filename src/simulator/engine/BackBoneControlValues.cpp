// The breath controller's control values: what the current settings mean for the next breath, mode by
// mode and by the timing philosophy.
#include "BreathArithmetic.h"
#include "FlowPattern.h"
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

// The mode rules. Pressures are absolute; "Peep" is the whole PEEP that is written back to the table.
void mdlBackBoneVentilator::ApplyModeRule(VentModeID mode) {
    const float peep = SettingValue(Setting::PEEP);
    const float limitBelowAlarm = SettingValue(Setting::Pressure_high) - 10.0F;
    switch (mode) {
    case VentModeID::VOID:
        return;
    case VentModeID::CMV:
        FControl_Pressure_Limit = 100.0F;
        ApplyVolumeControlledTimes();
        FControl_Pressure_Exp = peep;
        break;
    case VentModeID::PCMV:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_CycleMan = Cycle();
        ApplyPressureControlledTimes();
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Insp = peep + SettingValue(Setting::Pcontrol);
        break;
    case VentModeID::SIMV:
        FControl_Pressure_Limit = limitBelowAlarm;
        ApplyVolumeControlledTimes();
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Support = FControl_Pressure_Insp = peep + SettingValue(Setting::Psupport);
        break;
    case VentModeID::PSIMV:
    case VentModeID::NIV_ST:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_CycleMan = Cycle();
        FControl_Time_Insp = InspiratoryTimeFromSetting();
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Support = FControl_Pressure_Insp = peep + SettingValue(Setting::Pinsp);
        break;
    case VentModeID::SPONT:
    case VentModeID::NIV:
        FControl_Pressure_Limit = limitBelowAlarm;
        ApplySpontaneousTimes();
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Support = FControl_Pressure_Insp = peep + SettingValue(Setting::Psupport);
        break;
    case VentModeID::XJVCMV:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_CycleMan = Cycle();
        FControl_Time_Insp =
            timingPhilosophy == TimingPhilosophy::IEPause
                ? roundToInt(breath::inspiratoryTimeFromIE(SettingValue(Setting::I_2_E),
                                                           static_cast<float>(FControl_Time_CycleMan)))
                : roundToInt(SettingValue(Setting::TI) * 1000.0F);
        FControl_Pressure_Exp = peep;
        break;
    case VentModeID::XJVSIMV:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_CycleMan = Cycle();
        FControl_Time_Insp = InspiratoryTimeFromSetting();
        FControl_Time_Flow =
            FControl_Time_Insp -
            roundToInt(SettingValue(Setting::Pause) * static_cast<float>(FControl_Time_CycleMan) / 100.0F);
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Support = peep + SettingValue(Setting::Psupport);
        break;
    case VentModeID::KRL:
    case VentModeID::AKRL:
        FControl_Pressure_Limit = SettingValue(Setting::Pkrllimit);
        if (auto* closedLoop = m_environment.akrlController(); closedLoop != nullptr) {
            closedLoop->setParam_Plimit(FControl_Pressure_Limit);
            closedLoop->setParam_MinVol(SettingValue(Setting::Percent_MinVol));
        }
        FControl_Pressure_Exp = peep;
        break;
    case VentModeID::TWINLO:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_CycleMan = Cycle();
        FControl_Time_Insp = roundToInt(SettingValue(Setting::T_high) * 1000.0F);
        FControl_Time_TriggerExp =
            std::min(1000, std::max(25, roundToInt(static_cast<float>(FControl_Time_Insp) * 0.25F)));
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Insp = SettingValue(Setting::Phigh_Twinlo);
        FControl_Pressure_Support = peep + SettingValue(Setting::Psupport);
        FControl_Pressure_SupportHigh = std::max(FControl_Pressure_Insp, FControl_Pressure_Support);
        break;
    case VentModeID::APRV:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_Insp = roundToInt(SettingValue(Setting::T_high) * 1000.0F);
        FControl_Time_CycleMan = FControl_Time_Insp + roundToInt(SettingValue(Setting::T_low) * 1000.0F);
        FControl_Time_TriggerExp = 0;
        FControl_Pressure_Exp = SettingValue(Setting::Plow_APRV);
        FControl_Pressure_Insp = SettingValue(Setting::Phigh_APRV);
        FControl_Pressure_Support = FControl_Pressure_Exp + 1.0F;
        FControl_Pressure_SupportHigh = FControl_Pressure_Insp + 1.0F;
        // The whole PEEP follows the PEEP setting, not the lower pressure.
        FControl_Pressure_Peep = truncToInt(peep);
        return;
    case VentModeID::NCPAP_PS:
        FControl_Pressure_Limit = limitBelowAlarm;
        FControl_Time_CycleMan = Cycle();
        FControl_Time_Insp = roundToInt(SettingValue(Setting::TI) * 1000.0F);
        FControl_Pressure_Exp = peep;
        FControl_Pressure_Support = FControl_Pressure_Insp = peep + SettingValue(Setting::Pinsp);
        break;
    case VentModeID::Cannora:
        // Oxygen therapy keeps the times and pressures of the mode before it, so the whole PEEP written
        // back below stays the PEEP that was set and a later mode starts from it.
        FControl_Pressure_Limit = limitBelowAlarm;
        break;
    case VentModeID::_COUNT:
    default:
        FControl_Pressure_Limit = limitBelowAlarm;
        break;
    }
    FControl_Pressure_Peep = truncToInt(FControl_Pressure_Exp);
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

} // namespace pneumora
