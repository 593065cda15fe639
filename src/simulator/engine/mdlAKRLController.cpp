/*
 * Runs a control loop, breath by breath, between the ventilator and CorvaneLibrary:
 * beginInspiration hands over the trial settings, has the library compute new targets, and writes
 * the results back as settings and as status for the listeners. start only arms the loop; the next
 * inspiration loads standard values, and the library's controller takes over with the one after.
 * getSBTInfos follows the breathing trial that the library runs. Manual starts and stops wait in
 * two flags, which beginInspiration passes on and UpdateTrialStatus clears. sleep brings both
 * state machines back to idle.
 */
#include "mdlAKRLController.h"

#include "BreathArithmetic.h"
#include "CorvaneLibrary.h"
#include "Parameter.h"
#include "PatientModelEnum.h"
#include "WallClockTicks.h"
#include "mdlBackBoneVentilator.h"

#include <algorithm>
#include <stdexcept>

namespace pneumora {

using Setting = mdlVentilatorParameterType;
using ModelOut = mdl_outNum_full_set;
using namespace mdlPatientModelEnum;

namespace {
// Marks a missing value. Unlike NaN it equals itself, so the change checks in updateKRLStatus stay
// quiet while a value remains invalid.
constexpr float InvalidValue = -1000000.0F;
constexpr float MaximumRapidShallowBreathing = 105.0F;

// Zero and negative values become InvalidValue, and so does NaN, because its comparison is false.
float validOrInvalid(float value) {
    return value > 0.0F ? value : InvalidValue;
}
} // namespace

// Copies the record of a trial only. The live counters startingIn, evaluatingSince, runningSince
// and conditionsMetSince are not taken over, so a new field that belongs to the record has to be
// added to this list.
SBT_Status::SBT_Status(const SBT_Status& other)
    : fulfilled(other.fulfilled)
    , startTimestamp(other.startTimestamp)
    , startedManually(other.startedManually)
    , stopTimestamp(other.stopTimestamp)
    , stoppedManually(other.stoppedManually)
    , totalRunningTime(other.totalRunningTime)
    , conditions(other.conditions) {}

// Walks along the curve rate * volume = minute volume, from the point where it meets the top of
// the volume axis up to a rate of 59. With 6 l and an axis of 800 ml the first point is (7.5, 800)
// and the index 7; next then yields (8, 750), (9, 666.7) and so on.
AKRLMinVolPlot::AKRLMinVolPlot(float minuteVolume_l, float volumeAxisMax_ml)
    : m_volume_ml(minuteVolume_l * 1000.0F) {
    if (m_volume_ml > 0.0F && volumeAxisMax_ml > 0.0F) {
        m_x = m_volume_ml / volumeAxisMax_ml;
        m_y = volumeAxisMax_ml;
        m_index = static_cast<int>(m_x);
    }
}

bool AKRLMinVolPlot::hasNext() const {
    return m_index < 60;
}

// Hands out the point computed earlier and prepares the one at the next whole rate, so the
// fractional first point appears only once.
void AKRLMinVolPlot::next(float& x, float& y) {
    x = m_x;
    y = m_y;
    ++m_index;
    if (m_index < 60) {
        m_x = static_cast<float>(m_index);
        m_y = m_volume_ml / static_cast<float>(m_index);
    }
}

mdlAKRLController::mdlAKRLController(mdlBackBoneVentilator& breathController)
    : m_breath(breathController) {}

// Takes effect at the next inspiration. A call while starting or running changes nothing and
// returns true as well.
bool mdlAKRLController::start() {
    if (m_akrl_state == AKRL_State::idle) {
        m_akrl_state = AKRL_State::starting;
    }
    return true;
}

void mdlAKRLController::sleep() {
    // Has to be tested before the state is set to idle below. The control outputs are wiped only
    // after a run, the trial infos on every call.
    if (m_akrl_state == AKRL_State::running) {
        std::fill(m_out_akrl.begin(), m_out_akrl.end(), InvalidValue);
    }
    std::fill(m_out_sbt_infos.begin(), m_out_sbt_infos.end(), InvalidValue);
    VentilatorParameterLoaded = false;
    m_akrl_state = AKRL_State::idle;
    // A trial that was running ends here: the history must not show it running for ever.
    if (m_sbt_state == SBT_State::running) {
        m_sbt_status.stopTimestamp = NowTicks();
        m_sbt_status.stoppedManually = false;
        // Taken from the status, because the library's infos have just been overwritten with
        // InvalidValue.
        m_sbt_status.totalRunningTime = m_sbt_status.runningSince;
    }
    m_sbt_state = SBT_State::idle;
}

std::int64_t mdlAKRLController::NowTicks() const {
    return localTicks(m_breath.Environment().now());
}

// Returns false while idle and true once the controller supplies the breath. The first inspiration
// after start returns early with the library's standard values; callAKRL runs from the second one
// on. Pkrllimit is refreshed even while idle.
bool mdlAKRLController::beginInspiration() {
    Pkrllimit = m_breath.PSAV_LIMIT();
    if (m_akrl_state == AKRL_State::idle) {
        return false;
    }
    HandOverTrialSettings();
    m_param_FiO2 = m_breath.FControl_FiO2;
    if (m_akrl_state == AKRL_State::starting) {
        m_akrl_state = AKRL_State::running;
        float percentMinVol = 0.0F;
        float pressure = 0.0F;
        float rate = 0.0F;
        float ratio = 0.0F;
        CorvaneLibrary::getStandardKRLParam(percentMinVol, pressure, rate, ratio);
        m_out_akrl[AKRL_RR] = rate;
        m_out_akrl[AKRL_ITOE] = ratio;
        m_out_akrl[AKRL_PINSP] = pressure;
        m_out_akrl[AKRL_P_MV] = percentMinVol;
        // A new run begins with a pending stop, so the next status update reads as idle whatever
        // the library reports.
        _forceStopSBT = true;
        return true;
    }
    VentilatorParameterLoaded = true;
    // Overrides two entries that HandOverTrialSettings has just written, so it must stay after
    // that call. The flag remains set until UpdateTrialStatus clears it, and until then the
    // request is repeated with each inspiration.
    if (_forceStartSBT) {
        m_sbt_settings[SBT_START] = 1.0F;
        m_sbt_settings[SBT_AUTO_ENABLE] = 1.0F;
        CorvaneLibrary::updateSBT(m_sbt_settings.data());
    }
    // Comes after the start block, so a stop wins when both requests are pending.
    if (_forceStopSBT) {
        m_sbt_settings[SBT_START] = -1.0F;
        m_sbt_settings[SBT_AUTO_ENABLE] = 0.0F;
        CorvaneLibrary::updateSBT(m_sbt_settings.data());
    }
    auto* settings = m_breath.Environment().settings();
    const auto setting = [settings](Setting type) {
        return settings == nullptr ? 0.0F : settings->GetCurrentValue(type);
    };
    CorvaneLibrary::callAKRL(setting(Setting::Percent_MinVol), setting(Setting::Pkrllimit),
                             setting(Setting::Vt_high), m_breath.FControl_Pressure_Exp, m_param_FiO2,
                             m_breath.m_smp_time, GetTimeUntilInSBTRange(), m_breath.m_param_akrl_mv_en(),
                             m_breath.m_param_akrl_peep_en(), m_breath.m_param_akrl_o2_en(),
                             m_breath.m_param_co2_shift(), m_breath.m_param_o2_shift(), m_out_akrl.data());
    m_out_akrl[_AKRL_P_LIMIT] = setting(Setting::Pkrllimit);
    updateKRLStatus();
    applyAutoviaAutoAdjustments();
    return true;
}

// Fills the trial settings from the ventilator settings and the preferences and sends them to the
// library. It runs at each inspiration while the controller is not idle, so a value put into one
// of these entries through UpdateSBTConfig lasts only until then. Without a settings object, the
// entries taken from it are computed from 0.
void mdlAKRLController::HandOverTrialSettings() {
    auto* settings = m_breath.Environment().settings();
    const auto setting = [settings](Setting type) {
        return settings == nullptr ? 0.0F : settings->GetCurrentValue(type);
    };
    const BreathPreferences preferences = m_breath.Environment().preferences();
    const bool weaning = setting(Setting::Lobrel) > 0.0F;
    auto& values = m_sbt_settings;
    // Without weaning this sends the same pair, -1 and 0, as a forced stop.
    values[SBT_START] = weaning ? 0.0F : -1.0F;
    values[SBT_AUTO_ENABLE] = weaning ? setting(Setting::Automatic_SBT) : 0.0F;
    // Percent becomes a fraction here, 40 to 0.4, and the times further down become seconds, 30 to
    // 1800.
    values[SBT_MAX_FIO2] = static_cast<float>(preferences.SbtStartOxygen) / 100.0F;
    values[SBT_MIN_VT] = static_cast<float>(preferences.SbtStartVt);
    values[SBT_MAX_PEEP] = static_cast<float>(preferences.SbtStartPeep);
    values[SBT_MAX_PINSP] = setting(Setting::Psupport_max);
    values[SBT_MIN_PINSP] = setting(Setting::Psupport_min);
    values[SBT_MAX_RSB] = MaximumRapidShallowBreathing;
    values[SBT_MAX_RR] = setting(Setting::Rate_max);
    values[SBT_MIN_F_SPONT] = 0.0F;
    values[SBT_MAX_CO2_INC] = static_cast<float>(preferences.SbtStopPetCo2Inc);
    values[MAX_RR_INC] = static_cast<float>(preferences.SbtStopRateInc);
    values[TOL_START] = static_cast<float>(preferences.SbtStartToleranceTime);
    values[TOL_ABORT] = static_cast<float>(preferences.SbtStopToleranceTime);
    values[SBT_T_STRT] = setting(Setting::Time_before_starting_SBT) * 60.0F;
    values[SBT_DUR] = static_cast<float>(preferences.SbtStopMaxDuration) * 60.0F;
    values[SBT_PAUSE] = setting(Setting::Time_between_2_SBTs) * 60.0F;
    values[SBT_START_PEEP] = static_cast<float>(preferences.SbtPeep);
    values[SBT_START_MV] = static_cast<float>(preferences.SbtMinVol);
    CorvaneLibrary::updateSBT(values.data());
}

// Seconds of wall-clock time until the trial window opens, scaled by the simulation speed.
float mdlAKRLController::GetTimeUntilInSBTRange() const {
    auto* settings = m_breath.Environment().settings();
    if (settings == nullptr) {
        return 0.0F;
    }
    // The settings hold minutes of the day: 480 means 08:00 and becomes 28800 s.
    const int after = static_cast<int>(settings->GetCurrentValue(Setting::SBT_Time_after)) * 60;
    const int before = static_cast<int>(settings->GetCurrentValue(Setting::SBT_Time_before)) * 60;
    const int now = secondsOfLocalDay(m_breath.Environment().now());
    int seconds = 0;
    // The window lies within one day. For 08:00 to 20:00 the wait at 07:00 is 3600 s, and at 21:00
    // it is 86400 - 75600 + 28800 = 39600 s, which reaches into the next morning. Inside the
    // window, its limits included, it is 0.
    if (after < before) {
        if (now < after) {
            seconds = after - now;
        } else if (now > before) {
            seconds = 86400 - now + after;
        }
    } else if (after > before && before < now && now < after) {
        // The window spans midnight, so it is closed only between the two times: for 22:00 to
        // 06:00 the wait at noon is 36000 s. Equal times match neither branch and give 0, a window
        // that is open all day.
        seconds = after - now;
    }
    auto* facade = m_breath.Environment().facade();
    return static_cast<float>(seconds) * static_cast<float>(facade == nullptr ? 1 : facade->TimeScale());
}

// Compares the new library outputs with the stored ones, collects the differences as flags and
// tells the listeners once. ACTUAL is always set, so they hear of each breath even when no target
// moved.
void mdlAKRLController::updateKRLStatus() {
    m_krl_pInsp = m_out_akrl[AKRL_PINSP];
    const float volume = validOrInvalid(m_out_akrl[AKRL_VTARGET]);
    const float largest =
        std::max({m_out_akrl[AKRL_KRL_VT_MAX], volume, m_breath.ModelOutput(ModelOut::MDL_O_VT)});
    // Takes the first step that holds the largest volume, which needs a scale in ascending order.
    // A volume beyond the last step gets the last step.
    const auto* axis = std::find_if(KRL_VT_SCALE.begin(), KRL_VT_SCALE.end(),
                                    [largest](float step) { return step >= largest; });
    const float axisMax = axis == KRL_VT_SCALE.end() ? KRL_VT_SCALE.back() : *axis;
    KRLStatusEvents events = KRLStatusEvents::ACTUAL;
    if (axisMax != m_krl_volumeAxisMax) {
        m_krl_volumeAxisMax = axisMax;
        events = events | KRLStatusEvents::AXIS;
    }
    // The library's millilitres become litres, 6000 to 6; AKRLMinVolPlot multiplies by 1000 again.
    const float minuteVolume =
        m_out_akrl[AKRL_MV_TARGET] > 0.0F ? m_out_akrl[AKRL_MV_TARGET] / 1000.0F : InvalidValue;
    if (minuteVolume != m_krl_targetMinuteVolume) {
        m_krl_targetMinuteVolume = minuteVolume;
        // The target point lies on the minute volume curve, so a new minute volume is reported as
        // a new target too.
        events = events | KRLStatusEvents::MINUTEVOLUME | KRLStatusEvents::TARGET;
    }
    const float rate = validOrInvalid(m_out_akrl[AKRL_RR_TARGET]);
    if (rate != _krl_targetRate || volume != m_krl_targetVolume) {
        _krl_targetRate = rate;
        m_krl_targetVolume = volume;
        events = events | KRLStatusEvents::TARGET;
    }
    const std::array<float, 4> limits = {m_out_akrl[AKRL_KRL_RR_MIN], m_out_akrl[AKRL_KRL_RR_MAX],
                                         m_out_akrl[AKRL_KRL_VT_MIN], m_out_akrl[AKRL_KRL_VT_MAX]};
    // The order of the four values must match that of the array above, or a change would be
    // reported with every breath.
    if (limits != std::array<float, 4>{m_krl_minRate, m_krl_maxRate, m_krl_minVolume, m_krl_maxVolume}) {
        m_krl_minRate = limits[0];
        m_krl_maxRate = limits[1];
        m_krl_minVolume = limits[2];
        m_krl_maxVolume = limits[3];
        events = events | KRLStatusEvents::PROTECTIONLIMITS;
    }
    // Called once all fields are stored, so a listener can read the new values through the
    // getters.
    NotifyListeners(events);
    // The I:E setting is signed: r means (r - 1 + 1):1 from 1:1 up, and 1:(1/r) below.
    const float ratio = getControl_I2E();
    // Ratio 2 is stored as 1, ratio 1 as 0 and ratio 0.5 as -1, so the scale passes through 1:1
    // without a gap.
    WriteSetting(Setting::I_2_E, ratio >= 1.0F ? ratio - 1.0F : 1.0F - 1.0F / ratio, false);
}

// Writes back only those settings whose automatic control is switched on. This closes the loop:
// the Percent_MinVol stored here is an input of callAKRL at the next inspiration.
void mdlAKRLController::applyAutoviaAutoAdjustments() {
    if (m_breath.m_param_akrl_mv_en() == 1) {
        WriteSetting(Setting::Percent_MinVol, m_out_akrl[AKRL_P_MV], true);
    }
    if (m_breath.m_param_akrl_peep_en() == 1) {
        WriteSetting(Setting::PEEP, m_out_akrl[AKRL_PEEP], true);
    }
    if (m_breath.m_param_akrl_o2_en() == 1) {
        // The library works with a fraction and the setting with percent: 0.4 becomes 40.
        WriteSetting(Setting::Oxygen, m_out_akrl[AKRL_FIO2] * 100.0F, true);
    }
}

// Stores the value before raising the change, so a handler that reads the setting finds the new
// one. Without a settings object the value is dropped, but a requested announcement still goes
// out.
void mdlAKRLController::WriteSetting(Setting type, float value, bool announce) {
    if (auto* settings = m_breath.Environment().settings(); settings != nullptr) {
        settings->SetCurrentValue(type, value);
    }
    if (auto* facade = m_breath.Environment().facade(); announce && facade != nullptr) {
        facade->RaiseVentilatorParameterChange(type);
    }
}

// The infos must be fetched first, since the status update reads the counters and conditions from
// the same array as the state.
void mdlAKRLController::getSBTInfos() {
    CorvaneLibrary::getSBTInfos(m_out_sbt_infos.data());
    UpdateTrialStatus(m_out_sbt_infos[LBRIF_SBT_STATE]);
    RefreshDebugOutput();
}

void mdlAKRLController::RefreshDebugOutput() {
    debugOutput.Refresh(m_out_akrl, m_sbt_settings, m_out_sbt_infos);
}

// Maps the library's state to idle, starting or running, lets a pending manual request override
// it, then stamps the record on a change and refreshes the counters. A state not listed keeps the
// previous one.
void mdlAKRLController::UpdateTrialStatus(float libraryState) {
    const int state = static_cast<int>(libraryState);
    switch (state) {
    // These outcomes all end as idle; success is told apart further down through fulfilled.
    case LBRIF_OFF:
    case LBRIF_COND_NOT_MET:
    case LBRIF_ABORTED:
    case LBRIF_SUCCESS:
        m_sbt_state = SBT_State::idle;
        break;
    case LBRIF_EVALUATING:
    case LBRIF_NA:
        m_sbt_state = SBT_State::starting;
        break;
    case LBRIF_RUNNING:
        m_sbt_state = SBT_State::running;
        break;
    default:
        break;
    }
    // The library may still report the state from before the request, so the request decides for
    // this one update. With the flag cleared, the library's state counts again from the next
    // update on.
    if (_forceStartSBT) {
        m_sbt_state = SBT_State::running;
        _forceStartSBT = false;
    }
    if (_forceStopSBT) {
        m_sbt_state = SBT_State::idle;
        _forceStopSBT = false;
    }
    const auto& infos = m_out_sbt_infos;
    auto& status = m_sbt_status;
    // Only a change writes the time stamps. ManualStartSBT and ManualStopSBT set _prevSbtState
    // themselves, so this block does not run for their change and the manual marks they set
    // survive.
    if (m_sbt_state != _prevSbtState) {
        _prevSbtState = m_sbt_state;
        if (m_sbt_state == SBT_State::idle) {
            status.fulfilled = state == LBRIF_SUCCESS;
            status.startingIn = status.evaluatingSince = status.runningSince = 0.0F;
            status.stopTimestamp = NowTicks();
            status.stoppedManually = false;
            status.totalRunningTime = infos[LBRIF_SBT_RUNNING_SINCE];
        } else if (m_sbt_state == SBT_State::running) {
            status.fulfilled = false;
            status.conditionsMetSince = status.startingIn = 0.0F;
            status.startTimestamp = NowTicks();
            status.startedManually = false;
            status.stopTimestamp = 0;
            status.stoppedManually = false;
            status.totalRunningTime = 0.0F;
        }
    }
    // Each state refreshes only its own counters; the others keep their last value until a change
    // of state resets them.
    if (m_sbt_state == SBT_State::running) {
        status.runningSince = infos[LBRIF_SBT_RUNNING_SINCE];
    } else if (m_sbt_state == SBT_State::starting) {
        status.startingIn = infos[LBRIF_START_SBT_IN];
        status.evaluatingSince = infos[LBRIF_SBT_EVALUATING_SINCE];
    } else {
        status.conditionsMetSince = infos[LBRIF_SBT_STATUS_INDEPENDENT_COND_COUNTER];
    }
    // The order must follow the library's consecutive ids from LBRIF_PEEP_NOT_TOO_HIGH on: index
    // 3, for example, fills pinspNotTooHigh.
    bool* conditions[] = {&status.conditions.peepNotTooHigh,   &status.conditions.fiO2NotTooHigh,
                          &status.conditions.vtNotTooLow,      &status.conditions.pinspNotTooHigh,
                          &status.conditions.rsbNotTooHigh,    &status.conditions.rrNotTooHigh,
                          &status.conditions.rrSpontNotTooLow, &status.conditions.spO2NotTooLow,
                          &status.conditions.rrincNotTooHigh,  &status.conditions.cO2incNotTooHigh};
    for (int index = 0; index < 10; ++index) {
        *conditions[index] = infos[static_cast<std::size_t>(LBRIF_PEEP_NOT_TOO_HIGH + index)] != 0.0F;
    }
}

// Shows the trial as running at once, while the library learns of it through the flag at an
// inspiration. A call during a running trial is ignored, so its start time is kept.
void mdlAKRLController::ManualStartSBT() {
    if (m_sbt_state == SBT_State::running) {
        return;
    }
    // Both are set together so that UpdateTrialStatus sees no change and leaves startedManually as
    // it is set below.
    m_sbt_state = _prevSbtState = SBT_State::running;
    auto& status = m_sbt_status;
    status.fulfilled = false;
    status.evaluatingSince = status.runningSince = status.conditionsMetSince = status.startingIn = 0.0F;
    status.startTimestamp = NowTicks();
    status.stopTimestamp = 0;
    status.stoppedManually = false;
    status.totalRunningTime = 0.0F;
    status.startedManually = true;
    _forceStartSBT = true;
}

// The counterpart of ManualStartSBT; without a running trial it does nothing, so an earlier stop
// time is not overwritten.
void mdlAKRLController::ManualStopSBT() {
    if (m_sbt_state != SBT_State::running) {
        return;
    }
    m_sbt_state = _prevSbtState = SBT_State::idle;
    auto& status = m_sbt_status;
    status.fulfilled = false;
    status.conditionsMetSince = status.startingIn = status.evaluatingSince = status.runningSince = 0.0F;
    status.stopTimestamp = NowTicks();
    status.stoppedManually = true;
    // Read from the infos last fetched, because runningSince has just been set to zero.
    status.totalRunningTime = m_out_sbt_infos[LBRIF_SBT_RUNNING_SINCE];
    _forceStopSBT = true;
}

// Changes the local array only; the library receives it with the next updateSBT. An index outside
// the array is ignored.
void mdlAKRLController::UpdateSBTConfig(int setting, float value) {
    if (setting >= 0 && setting < SBT_SET_NUMELEMENTS) {
        m_sbt_settings[static_cast<std::size_t>(setting)] = value;
    }
    RefreshDebugOutput();
}

// After sleep has ended a run the output is negative, so this reads as not limited.
bool mdlAKRLController::getControl_PressureLimited() const {
    return m_out_akrl[AKRL_ALRM_PLIM] > 0.0F;
}
// This and the next three getters return the output unchecked, so callers get InvalidValue once
// sleep has ended a run.
float mdlAKRLController::getControl_Rate() const {
    return m_out_akrl[AKRL_RR];
}
float mdlAKRLController::getControl_I2E() const {
    return m_out_akrl[AKRL_ITOE];
}
float mdlAKRLController::getControl_Pinsp() const {
    return m_out_akrl[AKRL_PINSP];
}
float mdlAKRLController::getControl_VTarget() const {
    return m_out_akrl[AKRL_VTARGET];
}

// Stored without a change event; callAKRL picks it up at the next inspiration.
void mdlAKRLController::setParam_Plimit(float value) {
    WriteSetting(Setting::Pkrllimit, value, false);
}

void mdlAKRLController::setParam_MinVol(float value) {
    WriteSetting(Setting::Percent_MinVol, value, false);
}

float mdlAKRLController::getSpO2() const {
    return m_breath.ModelOutput(ModelOut::MDL_O_SPO2);
}
float mdlAKRLController::getEtCO2() const {
    return m_breath.ModelOutput(ModelOut::MDL_O_ETCO2);
}
float mdlAKRLController::getPMax() const {
    return m_breath.ModelOutput(ModelOut::MDL_O_PMAX);
}

// An id outside the array gives the same InvalidValue as an output that was wiped.
float mdlAKRLController::getOutput(int id) const {
    return id >= 0 && id < AKRL_OUTPUT_ELEMENT_NUM ? m_out_akrl[static_cast<std::size_t>(id)] : InvalidValue;
}

void mdlAKRLController::getProtectionLimits(float& minRate, float& maxRate, float& minVolume,
                                            float& maxVolume) const {
    minRate = m_krl_minRate;
    maxRate = m_krl_maxRate;
    minVolume = m_krl_minVolume;
    maxVolume = m_krl_maxVolume;
}

float mdlAKRLController::getActualRate() const {
    return m_breath.ModelOutput(ModelOut::MDL_O_F_TOTAL);
}

float mdlAKRLController::getActualVolume() const {
    return m_breath.ModelOutput(ModelOut::MDL_O_VT);
}

// An invalid target arrives in the constructor as a negative volume, for which no first point is
// computed.
AKRLMinVolPlot mdlAKRLController::getTargetMinuteVolumePlot() const {
    return {m_krl_targetMinuteVolume, m_krl_volumeAxisMax};
}

QString mdlAKRLController::getPinspString() const {
    return Parameter::format(ParamUnit::MILLIBARS, m_krl_pInsp);
}
QString mdlAKRLController::formatRate(float x) {
    return Parameter::format(ParamUnit::BREATHS_PER_MINUTE, x);
}
QString mdlAKRLController::formatVolume(float y) {
    return Parameter::format(ParamUnit::MILLILITRES, y);
}
QString mdlAKRLController::formatMinuteVolume(float x) {
    return Parameter::format(ParamUnit::LITRES_PER_MINUTE, x);
}

// 60 / rate is the length of a breath in seconds, 4 s at 15 per minute, and the I:E ratio decides
// the share of inspiration.
float mdlAKRLController::getControl_Ti() const {
    return 60.0F / m_out_akrl[AKRL_RR] * breath::inspiratoryTimeFromIE(m_out_akrl[AKRL_ITOE], 1.0F);
}

float mdlAKRLController::GetTi() const {
    const float ratio = m_out_akrl[AKRL_ITOE];
    return static_cast<float>(
        breath::roundToInt(60000.0F / m_out_akrl[AKRL_RR] * ratio / (ratio + 1.0F) * 0.001F));
}

// Carries the last target volume over as the VT setting. It has to run before sleep, which
// replaces the target with InvalidValue.
void mdlAKRLController::SetParameterForChangeMode() {
    WriteSetting(Setting::VT, m_out_akrl[AKRL_VTARGET], true);
}

void mdlAKRLController::isPeepAutoAllowed(bool /*ards*/, bool /*copd*/, bool /*braininj*/) const {
    throw std::logic_error("isPeepAutoAllowed is not implemented");
}
void mdlAKRLController::GetEnum_Thresholds_CO2(float /*co2Shift*/) const {
    throw std::logic_error("GetEnum_Thresholds_CO2 is not implemented");
}
void mdlAKRLController::GetEnum_Thresholds_O2(float /*o2Shift*/) const {
    throw std::logic_error("GetEnum_Thresholds_O2 is not implemented");
}
void mdlAKRLController::GetEnum_Previous_inc() const {
    throw std::logic_error("GetEnum_Previous_inc is not implemented");
}
void mdlAKRLController::GetEnum_Previous_dec() const {
    throw std::logic_error("GetEnum_Previous_dec is not implemented");
}

// The new listener is called at once with _ANY to receive the current state. That happens before
// the id is returned, so the callback cannot rely on knowing its own id during this first call.
int mdlAKRLController::registerKRLStatusCallback(KRLStatusCallback callback) {
    const int id = m_nextCallbackId++;
    m_krl_callback.emplace_back(id, std::move(callback));
    m_krl_callback.back().second(*this, KRLStatusEvents::_ANY);
    return id;
}

// An unknown id removes nothing.
void mdlAKRLController::removeKRLStatusCallback(int id) {
    std::erase_if(m_krl_callback, [id](const auto& entry) { return entry.first == id; });
}

void mdlAKRLController::NotifyListeners(KRLStatusEvents events) {
    // Works on a copy, so a callback may register or remove listeners without upsetting the loop.
    // One removed during a round is still called in that round, and one added joins with the next.
    const auto listeners = m_krl_callback;
    for (const auto& [id, callback] : listeners) {
        callback(*this, events);
    }
}

} // namespace pneumora
