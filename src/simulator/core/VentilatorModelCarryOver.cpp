// What a setting starts at in another mode: the target mode's rule keeps the current value, takes the
// target's default, or derives it from the mode being left (a control pressure becomes a support
// pressure, and so on). Each result is snapped to the target's step and kept inside its range.

#include "SimulatorManager.h"
#include "VentModeSet.h"
#include "VentilationModeController.h"
#include "VentilatorModel.h"
#include "mdlServiceHelper.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;
using Mode = VentModeID;

bool isOneOf(Mode mode, std::initializer_list<Mode> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// The same conversion as InspirationToExpirationRatio: 1 becomes 2, -1 becomes 0.5.
float ratioOf(float setting) {
    return setting >= 0.0F ? setting + 1.0F : 1.0F / (1.0F - setting);
}

// Inspiratory time of a signed I:E setting at a rate.
float inspiratoryTime(float setting, float rate) {
    // Setting -1 at rate 15 gives r = 0.5 and 4 * 0.5 / 1.5, about 1.33 s.
    const float r = ratioOf(setting);
    return (60.0F / rate) * r / (r + 1.0F);
}

// The inverse of ratioOf: a quotient of 2 becomes setting 1, and 0.5 becomes -1.
float encode(float ratio) {
    return ratio >= 1.0F ? ratio - 1.0F : 1.0F - 1.0F / ratio;
}

// When one of these modes is left, the controller's outputs stand in for the stored settings,
// provided its parameters are loaded.
constexpr std::initializer_list<Mode> kClosedLoop = {Mode::KRL, Mode::AKRL};
// Modes whose pressure is taken from the breath engine when they are left; support() does so for
// XJVCMV alone.
constexpr std::initializer_list<Mode> kAdaptive = {Mode::XJVCMV, Mode::XJVSIMV};
// Modes whose pressure setting is Pinsp, which the pressure rules read when such a mode is left.
constexpr std::initializer_list<Mode> kInspiratoryPressure = {Mode::PSIMV, Mode::NIV_ST, Mode::NCPAP_PS};

} // namespace

// One carry-over query: the mode left (`from`), the target (`to`) and the rule of each setting.
struct mdlVentilatorModel::CarryOver {
    // Must stay declared before philosophy, whose initializer reads it. The struct holds a
    // reference, so it is built for one query and dropped.
    mdlVentilatorModel& model;
    Mode from;
    Mode to;
    TimingPhilosophy philosophy = model.timingPhilosophy();

    float cur(Type type) const { return model.GetVentilatorParameterCurrentValueFromQueue(type); }
    // Defaults and bounds belong to the target mode, whereas cur reads the value in force while
    // the old mode is still selected.
    float def(Type type) const { return model.GetVentilatorParameterDefaultValue(type, to); }
    float min(Type type) const { return model.GetVentilatorParameterMinValue(type, to); }
    float max(Type type) const { return model.GetVentilatorParameterMaxValue(type, to); }
    // A value of zero counts as not set and gives way to the target's default.
    float curOrDef(Type type) const {
        const float value = cur(type);
        return value != 0.0F ? value : def(type);
    }
    bool apnea() const {
        return model.VentilationModeController && model.VentilationModeController->ApneaVentilation;
    }
    float cached(Type type) const { return model.GetParameterToRestoreAfterApneaVentilation(type); }
    // Checked before any controller output is read, since the controller may be absent or have no
    // parameters yet.
    bool loaded() const {
        return model.AKRLController != nullptr && model.AKRLController->parametersLoaded();
    }
    // Reads the given controller output, or the target's default for the fallback setting while
    // the controller is not loaded.
    float akrl(float (IClosedLoopController::*output)() const, Type fallback) const {
        return loaded() ? (model.AKRLController->*output)() : def(fallback);
    }
    float controllerInspiratoryTime(Type fallback) const {
        if (!loaded()) {
            return def(fallback);
        }
        // The controller reports a plain quotient, so it is used directly without ratioOf: q = 0.5
        // at rate 15 gives about 1.33 s.
        const float q = model.AKRLController->outputInspirationToExpiration();
        return (60.0F / model.AKRLController->outputRate()) * q / (q + 1.0F);
    }
    bool breathed() const {
        return model.breathEngine_ != nullptr && model.breathEngine_->breathCount() >= 1;
    }
    // The engine's pressure is used only once it has counted a breath; before that the target's
    // default stands in.
    float controllerPressure(Type fallback) const {
        return breathed() ? model.breathEngine_->inspiratoryControlPressure() : def(fallback);
    }

    // Snap to the target's step, then bound.
    float finish(Type type, float candidate, float low, float high) const {
        // Snapping first means a value that the step pushes past a bound is still brought back. A
        // returned bound is not snapped again, and if the bounds cross, the low one wins for
        // values below it.
        const float snapped = model.SnapValueToNearestResolution(type, to, candidate);
        if (snapped < low) {
            return low;
        }
        return snapped > high ? high : snapped;
    }
    float finish(Type type, float candidate) const { return finish(type, candidate, min(type), max(type)); }

    // Leaving APRV, the low pressure level becomes PEEP, without the fallback to the default that
    // zero gets elsewhere.
    float peep(Type) const {
        return finish(Type::PEEP, from == Mode::APRV ? cur(Type::Plow_APRV) : curOrDef(Type::PEEP));
    }
    float rateMandatory(std::initializer_list<Mode> raised) const;
    // Serves CMV and XJVCMV. The listed modes are those whose rate is lifted to at least the
    // target's default; a mode on neither list, such as PCMV, hands over its rate within the
    // target's range.
    float rateCMV(Type) const {
        return rateMandatory({Mode::SIMV, Mode::PSIMV, Mode::SPONT, Mode::XJVCMV, Mode::XJVSIMV, Mode::TWINLO,
                              Mode::NIV, Mode::NIV_ST, Mode::NCPAP_PS});
    }
    // Differs from rateCMV in its list: CMV is lifted here and XJVCMV is not.
    float ratePCMV(Type) const {
        return rateMandatory({Mode::CMV, Mode::SIMV, Mode::PSIMV, Mode::SPONT, Mode::XJVSIMV, Mode::TWINLO,
                              Mode::NIV, Mode::NIV_ST, Mode::NCPAP_PS});
    }
    float rateSIMV(Type) const;
    float ratePSIMV(Type) const;
    float ratio(Type) const;
    float tiCMV(Type) const;
    float tiSIMV(Type) const;
    float tiPCMV(Type) const;
    float tiPSIMV(Type) const;
    float tHighTwinlo(Type) const;
    // Narrows the target's range by the Vt_low and Vt_high settings in force: with Vt_low at 300
    // and a target minimum of 20, a candidate of 250 becomes 300.
    float volume(Type type, float candidate) const {
        return finish(type, candidate, std::max(cur(Type::Vt_low), min(type)),
                      std::min(cur(Type::Vt_high), max(type)));
    }
    float support(Type) const;
    float control(Type type) const;
    float highTwinlo(Type) const;
    float highAPRV(Type) const;
    // The counterpart of peep: PEEP becomes the low level, except from Cannora, which keeps the
    // setting's own value or its default.
    float lowAPRV(Type) const {
        return finish(Type::Plow_APRV, from == Mode::Cannora ? curOrDef(Type::Plow_APRV) : cur(Type::PEEP));
    }
    float maximumInspiration(Type) const;
    // Leaving one of the listed modes turns backup on whatever the stored value is; from other
    // modes a stored zero gives way to the target's default.
    float apneaBackup(Type) const {
        const bool on = isOneOf(from, {Mode::CMV, Mode::PCMV, Mode::PSIMV, Mode::XJVCMV, Mode::KRL,
                                       Mode::AKRL, Mode::NIV_ST, Mode::NCPAP_PS, Mode::Cannora});
        return on ? 1.0F : curOrDef(Type::Apnea_backup);
    }
    // The higher of the current rate and the backup default: with a default of 15, a rate of 20
    // stays 20 and a rate of 10 becomes 15.
    float backupRate(Type) const {
        const float rate = cur(Type::Rate);
        return finish(Type::Backup_Rate,
                      rate != 0.0F && rate > def(Type::Backup_Rate) ? rate : def(Type::Backup_Rate));
    }
    // Like backupRate, but the result must also fit between Vt_low and Vt_high.
    float backupVolume(Type) const {
        const float vt = cur(Type::VT);
        return volume(Type::Backup_VT, vt != 0.0F && vt > def(Type::Backup_VT) ? vt : def(Type::Backup_VT));
    }
    float backupRatio(Type) const;
    float backupTime(Type) const;
    float expiratorySensitivity(Type) const;

    // From a closed-loop mode the volume is the controller's target volume; both sources pass
    // through the limits in volume().
    float targetVolume(Type type) const {
        return volume(type, isOneOf(from, kClosedLoop)
                                ? akrl(&IClosedLoopController::outputTargetVolume, type)
                                : curOrDef(type));
    }
    // Zero is a valid pattern here, so only a negative value falls back to the default, unlike in
    // curOrDef.
    float flowPattern(Type type) const {
        const float pattern = cur(type);
        return finish(type, pattern >= 0.0F ? pattern : def(type));
    }
    // Returns the value as it is, neither snapped nor bounded.
    float current(Type type) const { return cur(type); }
    float defaultValue(Type type) const { return finish(type, def(type)); }
    // Skips finish, so the default reaches the target exactly as defined.
    float defaultUnbounded(Type type) const { return def(type); }

    // The rule of a setting in each target mode that has one: the first row of the setting whose target
    // modes hold the target decides; a setting without a row keeps cur.
    using Rule = float (CarryOver::*)(Type) const;
    // Rules share one signature so that they fit this pointer; a rule that serves a single setting
    // ignores its argument.
    struct Row {
        Type setting;
        VentModeSet targets;
        Rule rule;
    };
    static const Row rows[];
    float rule(Type type) const;
};

namespace {

constexpr VentModeSet kVolumeTargets{Mode::CMV, Mode::XJVCMV};
constexpr VentModeSet kSimvTargets{Mode::SIMV, Mode::XJVSIMV};
// Modes that receive backup settings. Backup_VT leaves out NIV, which gets Backup_Pcontrol
// instead.
constexpr VentModeSet kBackupTargets{Mode::SIMV,   Mode::XJVSIMV, Mode::SPONT,
                                     Mode::TWINLO, Mode::APRV,    Mode::NIV};

} // namespace

// Order matters where target sets overlap: the APRV row for PEEP must precede the one for all
// modes, or it would never be reached.
const mdlVentilatorModel::CarryOver::Row mdlVentilatorModel::CarryOver::rows[] = {
    {Type::PEEP, {Mode::APRV}, &CarryOver::current},
    {Type::PEEP, VentModeSet::All(), &CarryOver::peep},
    {Type::Rate, kVolumeTargets, &CarryOver::rateCMV},
    {Type::Rate, {Mode::PCMV}, &CarryOver::ratePCMV},
    {Type::Rate, {Mode::SIMV, Mode::XJVSIMV, Mode::TWINLO}, &CarryOver::rateSIMV},
    {Type::Rate, {Mode::PSIMV, Mode::NIV_ST}, &CarryOver::ratePSIMV},
    {Type::TI, kVolumeTargets, &CarryOver::tiCMV},
    {Type::TI, kSimvTargets, &CarryOver::tiSIMV},
    {Type::TI, {Mode::PCMV}, &CarryOver::tiPCMV},
    {Type::TI, {Mode::PSIMV, Mode::NIV_ST}, &CarryOver::tiPSIMV},
    {Type::I_2_E,
     {Mode::CMV, Mode::XJVCMV, Mode::SIMV, Mode::XJVSIMV, Mode::PCMV, Mode::PSIMV, Mode::NIV_ST},
     &CarryOver::ratio},
    {Type::VT, {Mode::CMV, Mode::XJVCMV, Mode::SIMV, Mode::XJVSIMV}, &CarryOver::targetVolume},
    {Type::Flow_pattern, {Mode::CMV, Mode::SIMV}, &CarryOver::flowPattern},
    {Type::Psupport,
     {Mode::SIMV, Mode::XJVSIMV, Mode::PSIMV, Mode::SPONT, Mode::TWINLO, Mode::NIV},
     &CarryOver::support},
    {Type::Pcontrol, {Mode::PCMV}, &CarryOver::control},
    {Type::Pinsp, {Mode::PSIMV, Mode::NIV_ST}, &CarryOver::control},
    {Type::Phigh_Twinlo, {Mode::TWINLO}, &CarryOver::highTwinlo},
    {Type::Phigh_APRV, {Mode::APRV}, &CarryOver::highAPRV},
    {Type::Plow_APRV, {Mode::APRV}, &CarryOver::lowAPRV},
    {Type::T_high, {Mode::TWINLO}, &CarryOver::tHighTwinlo},
    {Type::T_high, {Mode::APRV}, &CarryOver::defaultUnbounded},
    {Type::T_low, {Mode::APRV}, &CarryOver::defaultUnbounded},
    {Type::TI_max,
     {Mode::XJVSIMV, Mode::PSIMV, Mode::SPONT, Mode::TWINLO, Mode::NIV, Mode::NIV_ST},
     &CarryOver::maximumInspiration},
    {Type::Apnea_backup, kBackupTargets, &CarryOver::apneaBackup}, // neither snapped nor bounded
    {Type::Backup_Rate, kBackupTargets, &CarryOver::backupRate},
    {Type::Backup_TI, kBackupTargets, &CarryOver::backupTime},
    {Type::Backup_I_2_E, kBackupTargets, &CarryOver::backupRatio},
    {Type::Backup_VT,
     {Mode::SIMV, Mode::XJVSIMV, Mode::SPONT, Mode::TWINLO, Mode::APRV},
     &CarryOver::backupVolume},
    {Type::ETS, {Mode::NIV, Mode::NIV_ST}, &CarryOver::expiratorySensitivity},
    {Type::Backup_Pcontrol, {Mode::NIV}, &CarryOver::defaultValue},
    // The closed loop's own settings start at their defaults.
    {Type::Target_shift_SpO2, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Target_shift_etCO2, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::High_PEEP_limit, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Low_PEEP_limit, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Min_Oxygen, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::SBT_Time_after, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::SBT_Time_before, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Time_before_starting_SBT, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Time_between_2_SBTs, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Psupport_max, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Psupport_min, {Mode::AKRL}, &CarryOver::defaultValue},
    {Type::Rate_max, {Mode::AKRL}, &CarryOver::defaultValue},
};

// From a raised mode the result is the larger of the current rate and the default, capped at 35
// instead of the target's maximum: with a default of 15, 12 becomes 15 and 40 becomes 35.
// Closed-loop modes use the controller's rate in the same way, and other modes pass their rate on
// within the target's own range.
float mdlVentilatorModel::CarryOver::rateMandatory(std::initializer_list<Mode> raised) const {
    const float a = curOrDef(Type::Rate);
    if (isOneOf(from, raised)) {
        return finish(Type::Rate, std::max(def(Type::Rate), a), min(Type::Rate), 35.0F);
    }
    if (isOneOf(from, kClosedLoop)) {
        const float candidate =
            loaded() ? std::max(def(Type::Rate), model.AKRLController->outputRate()) : def(Type::Rate);
        return finish(Type::Rate, candidate, min(Type::Rate), 35.0F);
    }
    return finish(Type::Rate, a);
}

// Unlike rateMandatory, the controller's rate is not lifted to the default and is held only by the
// target's own range.
float mdlVentilatorModel::CarryOver::rateSIMV(Type) const {
    const float a = curOrDef(Type::Rate);
    if (isOneOf(from, {Mode::SPONT, Mode::TWINLO, Mode::NIV})) {
        return finish(Type::Rate, std::max(def(Type::Rate), a), min(Type::Rate), 35.0F);
    }
    if (isOneOf(from, kClosedLoop)) {
        return finish(Type::Rate, akrl(&IClosedLoopController::outputRate, Type::Rate));
    }
    return finish(Type::Rate, a);
}

// Here the floor for the controller's rate is the target's minimum, not its default.
float mdlVentilatorModel::CarryOver::ratePSIMV(Type) const {
    const float a = curOrDef(Type::Rate);
    if (isOneOf(from, {Mode::SPONT, Mode::NIV})) {
        return finish(Type::Rate, std::max(def(Type::Rate), a), min(Type::Rate), 35.0F);
    }
    if (isOneOf(from, kClosedLoop)) {
        return finish(Type::Rate, loaded() ? std::max(min(Type::Rate), model.AKRLController->outputRate())
                                           : def(Type::Rate));
    }
    if (isOneOf(from, {Mode::CMV, Mode::PCMV, Mode::SIMV, Mode::XJVCMV, Mode::XJVSIMV, Mode::TWINLO})) {
        return finish(Type::Rate, std::max(min(Type::Rate), a));
    }
    return finish(Type::Rate, a);
}

// Modes in the first list always start the target at its default ratio. From TWINLO only SIMV
// takes over a nonzero current ratio.
float mdlVentilatorModel::CarryOver::ratio(Type) const {
    if (isOneOf(from, {Mode::SPONT, Mode::KRL, Mode::AKRL, Mode::NIV})) {
        return finish(Type::I_2_E, def(Type::I_2_E));
    }
    if (from == Mode::TWINLO) {
        const float value = cur(Type::I_2_E);
        return finish(Type::I_2_E, to == Mode::SIMV && value != 0.0F ? value : def(Type::I_2_E));
    }
    return finish(Type::I_2_E, curOrDef(Type::I_2_E));
}

// The target's rate is worked out first because a time derived from an I:E ratio must fit the
// cycle the new mode will run, not the old one.
float mdlVentilatorModel::CarryOver::tiCMV(Type) const {
    const float rate = rateCMV(Type::Rate);
    float a = curOrDef(Type::TI);
    if (isOneOf(from, {Mode::SPONT, Mode::KRL, Mode::AKRL, Mode::NIV})) {
        a = inspiratoryTime(def(Type::I_2_E), rate);
    } else if (isOneOf(from, {Mode::CMV, Mode::SIMV}) && to == Mode::XJVCMV &&
               philosophy == TimingPhilosophy::PeakFlow) {
        // Under PeakFlow the inspiratory time of CMV and SIMV follows from volume and flow rather
        // than from TI, so TI is rebuilt from the carried ratio.
        a = inspiratoryTime(ratio(Type::I_2_E), rate);
    } else if (from == Mode::TWINLO) {
        // The time at the high level is the inspiratory time of TWINLO, so it is taken over
        // directly.
        a = cur(Type::T_high);
    }
    return finish(Type::TI, a);
}

// Follows tiCMV with two differences: TWINLO starts from the default ratio instead of T_high, and
// a closed-loop mode hands over the controller's own inspiratory time.
float mdlVentilatorModel::CarryOver::tiSIMV(Type) const {
    const float rate = rateSIMV(Type::Rate);
    float a = curOrDef(Type::TI);
    if (isOneOf(from, {Mode::SPONT, Mode::TWINLO, Mode::NIV})) {
        a = inspiratoryTime(def(Type::I_2_E), rate);
    } else if (isOneOf(from, {Mode::CMV, Mode::SIMV}) && to == Mode::XJVSIMV &&
               philosophy == TimingPhilosophy::PeakFlow) {
        a = inspiratoryTime(ratio(Type::I_2_E), rate);
    } else if (isOneOf(from, kClosedLoop)) {
        a = controllerInspiratoryTime(Type::TI);
    }
    return finish(Type::TI, a);
}

// The PeakFlow branch applies from CMV and SIMV alike; TWINLO and the closed-loop modes start from
// the default ratio at the new rate.
float mdlVentilatorModel::CarryOver::tiPCMV(Type) const {
    const float rate = ratePCMV(Type::Rate);
    float a = curOrDef(Type::TI);
    if (isOneOf(from, {Mode::SPONT, Mode::KRL, Mode::AKRL, Mode::TWINLO, Mode::NIV})) {
        a = inspiratoryTime(def(Type::I_2_E), rate);
    } else if (isOneOf(from, {Mode::CMV, Mode::SIMV}) && philosophy == TimingPhilosophy::PeakFlow) {
        a = inspiratoryTime(ratio(Type::I_2_E), rate);
    }
    return finish(Type::TI, a);
}

float mdlVentilatorModel::CarryOver::tiPSIMV(Type) const {
    const float rate = ratePSIMV(Type::Rate);
    const float a = curOrDef(Type::TI);
    const bool peakFlow = philosophy == TimingPhilosophy::PeakFlow;
    // Leaves at least 0.2 s of the new cycle for expiration: at rate 30 the cycle is 2 s, so a TI
    // of 2.5 is cut to 1.8.
    const float fitted = std::min(a, 60.0F / rate - 0.2F);
    float candidate = a;
    if (from == Mode::CMV) {
        // Without PeakFlow, the trim for the cycle applies only on the way to PSIMV; NIV_ST takes
        // TI untrimmed when CMV is left, but trimmed when SIMV is left.
        candidate = peakFlow ? inspiratoryTime(ratio(Type::I_2_E), rate) : (to == Mode::PSIMV ? fitted : a);
    } else if (from == Mode::SIMV) {
        candidate = peakFlow ? inspiratoryTime(ratio(Type::I_2_E), rate) : fitted;
    } else if (from == Mode::XJVSIMV) {
        candidate = fitted;
    } else if (isOneOf(from, {Mode::SPONT, Mode::TWINLO, Mode::NIV})) {
        candidate = inspiratoryTime(def(Type::I_2_E), rate);
    } else if (isOneOf(from, kClosedLoop)) {
        candidate = controllerInspiratoryTime(Type::TI);
    }
    return finish(Type::TI, candidate);
}

// The high-level time starts from TI, or from the target's default when TI is zero. It uses
// rateSIMV because the table gives TWINLO its rate by that rule.
float mdlVentilatorModel::CarryOver::tHighTwinlo(Type) const {
    const float rate = rateSIMV(Type::Rate);
    const float ti = cur(Type::TI);
    float a = ti != 0.0F ? ti : def(Type::T_high);
    // The numeric id bounds the PeakFlow branch below to modes 1 to 14; the earlier branches have
    // already taken their modes out.
    const int value = static_cast<int>(from);
    if (isOneOf(from, {Mode::SPONT, Mode::NIV})) {
        a = inspiratoryTime(def(Type::I_2_E), rate);
    } else if (isOneOf(from, kClosedLoop)) {
        a = controllerInspiratoryTime(Type::T_high);
    } else if (!isOneOf(from, {Mode::TWINLO, Mode::APRV}) && value >= 1 && value <= 14 &&
               philosophy == TimingPhilosophy::PeakFlow) {
        a = inspiratoryTime(ratio(Type::I_2_E), rate);
    }
    return finish(Type::T_high, a);
}

// Picks the pressure the old mode applied: Pcontrol, Pinsp, the engine's or the controller's.
// Modes without a branch, XJVSIMV among them, keep their own Psupport.
float mdlVentilatorModel::CarryOver::support(Type) const {
    float a = curOrDef(Type::Psupport);
    if (from == Mode::PCMV) {
        // When PCMV was running as apnea backup, its Pcontrol came from the backup settings, so
        // the support pressure cached before the switch is used instead.
        a = apnea() ? cached(Type::Psupport) : cur(Type::Pcontrol);
    } else if (isOneOf(from, kInspiratoryPressure)) {
        a = cur(Type::Pinsp);
    } else if (from == Mode::XJVCMV) {
        a = controllerPressure(Type::Psupport);
    } else if (isOneOf(from, kClosedLoop)) {
        a = akrl(&IClosedLoopController::outputInspiratoryPressure, Type::Psupport);
    }
    return finish(Type::Psupport, a);
}

// Pcontrol and Pinsp share their rule; Pinsp takes Pcontrol from PCMV, Pcontrol takes Pinsp.
float mdlVentilatorModel::CarryOver::control(Type type) const {
    // The branches are tried in order and the first match decides. For Pcontrol, the PCMV test
    // does not apply and the current value or default stays.
    float a = curOrDef(type);
    if (type == Type::Pinsp && from == Mode::PCMV) {
        a = cur(Type::Pcontrol);
    } else if (isOneOf(from, {Mode::SIMV, Mode::SPONT, Mode::NIV})) {
        // These modes carry a support pressure, and the larger of it and the setting's own value
        // is kept so that the switch does not lower the pressure.
        a = std::max(a, cur(Type::Psupport));
    } else if (type == Type::Pcontrol && isOneOf(from, kInspiratoryPressure)) {
        a = cur(Type::Pinsp);
    } else if (isOneOf(from, kAdaptive)) {
        a = controllerPressure(type);
    } else if (isOneOf(from, kClosedLoop)) {
        a = akrl(&IClosedLoopController::outputInspiratoryPressure, type);
    } else if (from == Mode::TWINLO) {
        // The TWINLO level includes PEEP, while this setting is the pressure above it: 20 over a
        // PEEP of 5 gives 15.
        a = cur(Type::Phigh_Twinlo) - cur(Type::PEEP);
    }
    return finish(type, a);
}

// The reverse of the TWINLO step in control: pressures above PEEP are added to the PEEP the target
// will start with, so a Pcontrol of 15 over a PEEP of 5 gives 20. The PEEP is the finished result
// of peep(), already snapped and bounded.
float mdlVentilatorModel::CarryOver::highTwinlo(Type) const {
    const float b = peep(Type::PEEP);
    const float c = curOrDef(Type::Phigh_Twinlo);
    float a = c;
    if (from == Mode::PCMV) {
        a = b + cur(Type::Pcontrol);
    } else if (isOneOf(from, {Mode::SIMV, Mode::SPONT, Mode::NIV})) {
        a = std::max(c, b + cur(Type::Psupport));
    } else if (isOneOf(from, kInspiratoryPressure)) {
        a = b + cur(Type::Pinsp);
    } else if (isOneOf(from, kAdaptive)) {
        a = b + controllerPressure(Type::Pcontrol);
    } else if (isOneOf(from, kClosedLoop)) {
        a = b + akrl(&IClosedLoopController::outputInspiratoryPressure, Type::Pcontrol);
    } else if (from == Mode::APRV) {
        // Both levels already include PEEP, so nothing is added; the high level is only kept from
        // falling below the new PEEP.
        a = std::max(b, cur(Type::Phigh_APRV));
    }
    return finish(Type::Phigh_Twinlo, a);
}

// The high level is built from PEEP plus the old mode's pressure and held at or above the low
// level that lowAPRV gives the target. With PEEP 5 and Pcontrol 15 it becomes 20.
float mdlVentilatorModel::CarryOver::highAPRV(Type) const {
    const float plow = lowAPRV(Type::Plow_APRV);
    const float b = curOrDef(Type::Phigh_APRV);
    const float p = cur(Type::PEEP);
    float a = b;
    if (isOneOf(from, {Mode::CMV, Mode::SIMV})) {
        // CMV and SIMV are set by volume, so the default Pcontrol of PCMV serves as the pressure
        // above PEEP.
        a = std::max(plow, p + model.GetVentilatorParameterDefaultValue(Type::Pcontrol, Mode::PCMV));
    } else if (from == Mode::PCMV) {
        a = std::max(plow, p + cur(Type::Pcontrol));
    } else if (isOneOf(from, kInspiratoryPressure)) {
        a = std::max(plow, p + cur(Type::Pinsp));
    } else if (isOneOf(from, {Mode::SPONT, Mode::NIV})) {
        a = std::max(plow, std::max(b, p + cur(Type::Psupport)));
    } else if (isOneOf(from, kAdaptive)) {
        // Without a counted breath the default is used whole, since it is already a full level and
        // not a pressure above PEEP. The closed-loop branch does the same while its controller is
        // not loaded.
        a = breathed() ? std::max(plow, p + model.breathEngine_->inspiratoryControlPressure())
                       : def(Type::Phigh_APRV);
    } else if (isOneOf(from, kClosedLoop)) {
        a = loaded() ? std::max(plow, p + model.AKRLController->outputInspiratoryPressure())
                     : def(Type::Phigh_APRV);
    } else if (from == Mode::TWINLO) {
        a = std::max(b, plow);
    }
    return finish(Type::Phigh_APRV, a);
}

float mdlVentilatorModel::CarryOver::maximumInspiration(Type) const {
    const float c = curOrDef(Type::TI_max);
    // The limit is lifted to at least 1.5 when the body weight is above 10, and to at least 1.0
    // otherwise: a stored 1.2 becomes 1.5 at a weight of 70 and stays 1.2 at 8.
    float a = std::max(c, cur(Type::IBW) > 10.0F ? 1.5F : 1.0F);
    if (isOneOf(from, {Mode::PCMV, Mode::XJVSIMV}) && apnea()) {
        // Returning from backup, the limit cached before the switch replaces the lifted one.
        a = cached(Type::TI_max);
    } else if (from == Mode::Cannora && to == Mode::NIV) {
        a = c;
    }
    return finish(Type::TI_max, a);
}

// Keeps the current ratio only while the current rate reaches the backup default, because then the
// backup runs at the current rate too. A slower rate gives the default ratio, except from TWINLO.
float mdlVentilatorModel::CarryOver::backupRatio(Type) const {
    const float backupDefault = def(Type::Backup_Rate);
    const float current = cur(Type::Rate);
    const float rate = current != 0.0F ? current : backupDefault;
    float a = def(Type::Backup_I_2_E);
    if (rate >= backupDefault) {
        const float value = cur(Type::I_2_E);
        a = value != 0.0F ? value : a;
    } else if (from == Mode::TWINLO) {
        const float high = cur(Type::T_high);
        // The rest of the cycle is the low-level time: rate 10 and T_high 2 give 2 / 4 = 0.5,
        // stored as the signed setting -1.
        a = encode(high / (60.0F / rate - high));
    }
    return finish(Type::Backup_I_2_E, a);
}

// Follows the choice made in backupRate. If the default rate is the faster one, the time is
// derived from it and the default ratio, so that it fits the shorter cycle; otherwise the current
// TI stays, or the default if TI is zero.
float mdlVentilatorModel::CarryOver::backupTime(Type) const {
    const float backupDefault = def(Type::Backup_Rate);
    const float current = cur(Type::Rate);
    const float rate = current != 0.0F ? current : backupDefault;
    float a = 0.0F;
    if (backupDefault > rate) {
        a = inspiratoryTime(def(Type::I_2_E), backupDefault);
    } else {
        const float ti = cur(Type::TI);
        a = ti != 0.0F ? ti : def(Type::Backup_TI);
    }
    return finish(Type::Backup_TI, a);
}

// Modes that hand over no sensitivity of their own start at 35. PCMV does so as well unless it ran
// as backup, when the cached value returns.
float mdlVentilatorModel::CarryOver::expiratorySensitivity(Type) const {
    float a = curOrDef(Type::ETS);
    if (from == Mode::PCMV) {
        a = apnea() ? cached(Type::ETS) : 35.0F;
    } else if (isOneOf(from, {Mode::CMV, Mode::XJVCMV, Mode::APRV}) ||
               (from == Mode::Cannora && to != Mode::NCPAP_PS)) {
        a = 35.0F;
    }
    return finish(Type::ETS, a);
}

// A setting without a matching row keeps its current value, neither snapped nor bounded to the
// target.
float mdlVentilatorModel::CarryOver::rule(Type type) const {
    for (const Row& row : rows) {
        if (row.setting == type && row.targets.contains(to)) {
            return (this->*row.rule)(type);
        }
    }
    return cur(type);
}

// Answers what the setting would start at in the given mode without changing the setting. It does
// record the mode in toMode, unless the mode is already selected.
float mdlVentilatorModel::GetVentilatorParameterCurrentValue(Type type, VentModeID mode) {
    const VentModeID selected = GetCurrentVentModeID();
    if (mode == selected) {
        return GetVentilatorParameterCurrentValue(type);
    }
    toMode = mode;
    // These modes have no carry-over rules, so the stored value is returned, or 0 while no
    // definition data is loaded.
    if (isOneOf(mode, {Mode::VOID, Mode::NCPAP_PS, Mode::Cannora}) || static_cast<int>(mode) >= 16) {
        return VentilatorData ? GetVentilatorParameterCurrentValue(type) : 0.0F;
    }
    if (!VentilatorData) {
        return 0.0F;
    }
    // The braces set the first three members; philosophy is filled by its own initializer from the
    // model.
    return CarryOver{*this, selected, mode}.rule(type);
}

// Switches the mode only; carrying settings over is left to the caller. Any call ends backup
// ventilation, and without a controller it still sends the event and records the mode.
bool mdlVentilatorModel::SetVentilationMode(VentModeID mode, VentModeID backupMode) {
    mdlServiceHelper::Logger::Log(
        QStringLiteral("Change Mode to %1, Backup Mode %2")
            .arg(QString::fromUtf8(enumName(mode).data()), QString::fromUtf8(enumName(backupMode).data())));
    if (namedEvents_ != nullptr) {
        namedEvents_->sendModeEvent(QStringLiteral("CHANGEMODE"), mode);
    }
    if (VentilationModeController) {
        // Runs before the flag is cleared and before previousMode moves on, so the controller is
        // called with the old values of both.
        VentilationModeController->OnVentilationModeChange(mode, backupMode, previousMode);
        VentilationModeController->ApneaVentilation = false;
    }
    // From here previousMode holds the mode just set, which the next switch passes to the
    // controller as the one before it.
    previousMode = mode;
    return true;
}

} // namespace pneumora
