// Dynamic limits: the breath has to fit into its cycle, so the range of a timing, volume or flow setting
// follows the other settings. Lower limits snap up to the setting's step, upper limits down.

#include "VentModeSet.h"
#include "VentilatorLog.h"
#include "VentilatorModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;
using Mode = VentModeID;

bool isOneOf(Mode mode, std::initializer_list<Mode> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// A ratio inspiration / expiration as a signed I:E setting.
float encode(float ratio) {
    // 1:1 maps to 0, longer inspiration to positive values and longer expiration to negative ones:
    // 2:1 gives 1.0, 1:2 gives 1 - 1 / 0.5 = -1.0. Both branches meet at 0, so a larger ratio
    // always means a larger setting, and limits can be compared and snapped in the encoded form.
    // The ratio must be above zero.
    return ratio >= 1.0F ? ratio - 1.0F : 1.0F - 1.0F / ratio;
}

// The low bound is tested first and therefore wins if the bounds ever cross, a case in which
// std::clamp has undefined behaviour.
float clampLowFirst(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

} // namespace

// The terms of the limit rules over one set of settings: the live ones or a hypothetical list. Each rule
// takes the setting it limits, so that the data's minimum or maximum is at hand where a rule does not
// apply under the timing philosophy in use.
struct mdlVentilatorModel::Limits {
    mdlVentilatorModel& model;
    Mode mode;
    // Null means the live settings. Otherwise it points at the caller's list, which this struct
    // does not own, so a Limits object must not outlive the call that built it.
    const Values* values;
    // Taken from the model even for a hypothetical list, so the list cannot switch the philosophy.
    // The initializer reads model, which has to stay declared before it.
    TimingPhilosophy philosophy = model.timingPhilosophy();

    using Rule = float (Limits::*)(Type) const;
    // The rule is a member pointer, so it runs on the same Limits object and sees the same mode,
    // settings and philosophy as the lookup that found it.
    struct Row {
        Type setting;
        VentModeSet modes;
        Rule rule;
    };
    static const Row lowerRows[];
    static const Row upperRows[];

    // Rules read settings through here so that a hypothetical value replaces the live one. Reading
    // the model directly would ignore the list.
    float get(Type type) const { return model.GetDynamicParameter(type, values); }
    float cycle() const { return 60.0F / get(Type::Rate); }
    // A fifth of the cycle, held between 0.2 and 0.8 s: at rate 30 the cycle is 2 s and 0.4 s is
    // kept free, at rate 15 or slower it is 0.8 s, at rate 60 or faster 0.2 s.
    float minimumExpiration() const { return std::clamp(0.2F * cycle(), 0.2F, 0.8F); }
    float factor() const { return FlowPatternFactor(get(Type::Flow_pattern)); }
    // Time needed to deliver VT at this peak flow. Dividing by 0.06 turns a flow per minute into a
    // thousandth-unit flow per second: 30 becomes 500, so a VT of 500 with factor 1 takes 1 s.
    // Factor 2 doubles that.
    float flowTime(float peakFlow) const { return factor() * get(Type::VT) / (peakFlow / 0.06F); }
    // The data's range rather than the setting. Rules use these two bounds where the flow follows
    // from the other settings and may take any value in its range.
    float peakFlowMin() const { return model.GetVentilatorParameterMinValue(Type::Peak_flow, mode); }
    float peakFlowMax() const { return model.GetVentilatorParameterMaxValue(Type::Peak_flow, mode); }
    // The setting is a percentage of the whole cycle, not of the inspiration, which is why rules
    // multiply it by the cycle or subtract it from the inspiratory share.
    float pause() const { return get(Type::Pause) / 100.0F; }
    // Scales both parts to shares of the cycle that add up to 1: 1:2 gives i = 0.333 and e =
    // 0.667. Multiplying a share by the cycle gives seconds.
    void ratioTerms(float& i, float& e) const {
        float inspiration = 0.0F;
        float expiration = 0.0F;
        Calculate_I_E_from_I2E(get(Type::I_2_E), inspiration, expiration);
        i = inspiration / (inspiration + expiration);
        e = expiration / (inspiration + expiration);
    }
    float inspiratoryShare() const {
        float i = 0.0F;
        float e = 0.0F;
        ratioTerms(i, e);
        return i;
    }
    float up(Type type, float value) const { return model.SnapValueToHigherResolution(type, mode, value); }
    float down(Type type, float value) const { return model.SnapValueToLowerResolution(type, mode, value); }
    float dataMin(Type type) const { return model.GetVentilatorParameterMinValue(type, mode); }
    float dataMax(Type type) const { return model.GetVentilatorParameterMaxValue(type, mode); }
    // Lets a rule give a tighter or a plain range depending on whether it limits the live settings
    // or a list.
    bool currentSettings() const { return values == nullptr; }

    // The first row of the setting whose modes hold the mode decides; without one, none.
    std::optional<float> apply(const Row* rows, std::size_t count, Type type) const {
        // Table order is significant. For PEEP in TWINLO the scan stops at the TWINLO row, while
        // in CMV it runs on to the row for all modes.
        for (const Row* row = rows; row != rows + count; ++row) {
            if (row->setting == type && row->modes.contains(mode)) {
                return (this->*row->rule)(type);
            }
        }
        // Distinct from a limit of zero, so that lower() and upper() know when to fall back to the
        // data's range.
        return std::nullopt;
    }
    float lower(Type type) const;
    float upper(Type type) const;

    // Lower limits.
    float pkrlLimitLower(Type) const { return get(Type::PEEP) + 5.0F; }
    float highPressureLower(Type) const {
        // Keeps the high pressure at least 1 above the low one. The PEEP rules for TWINLO and APRV
        // keep the same distance from the other side, so the two gaps belong together.
        return (mode == Mode::APRV ? get(Type::Plow_APRV) : get(Type::PEEP)) + 1.0F;
    }
    float rateLowerMandatory(Type) const { return 4.0F; }
    float rateLowerSynchronised(Type) const { return 5.0F; }
    // The shortest inspiration is the time the highest permitted flow needs for VT, but not less
    // than 0.1 s.
    float inspirationLower(Type type) const { return up(type, std::max(flowTime(peakFlowMax()), 0.1F)); }
    float ratioLowerVolume(Type type) const {
        const float T = cycle();
        // Inspiration here includes the pause. With a 4 s cycle, a 10 percent pause and a flow
        // time of 0.25 s it is 0.65 s, a ratio of 0.65 / 3.35, encoded as about -4.15.
        const float ti = T * pause() + std::max(flowTime(peakFlowMax()), 0.1F);
        return up(type, encode(ti / (T - ti)));
    }
    float ratioLowerPressure(Type type) const {
        const float T = cycle();
        // An inspiration of 0.1 s is the shortest allowed: in a 4 s cycle that is 0.1 / 3.9,
        // encoded as 1 - 39 = -38.
        return up(type, encode(0.1F / (T - 0.1F)));
    }
    float volumeLower(Type type) const;
    float flowPatternLower(Type type) const;
    float peakFlowLower(Type type) const {
        const float T = cycle();
        // The lowest flow that still delivers VT in the time left after the plateau and the
        // minimum expiration. At rate 15 with VT 500, factor 1 and no plateau: 500 / 3.2 * 0.06 =
        // 9.375 before snapping.
        return up(type, factor() * get(Type::VT) / (T - minimumExpiration() - get(Type::Tip)) * 0.06F);
    }
    float maximumInspirationLower(Type type) const {
        const float T = cycle();
        // The limit on inspiration may not fall below the inspiration in force, which is TI itself
        // or the I:E share of the cycle.
        return up(type, philosophy == TimingPhilosophy::TIPause ? get(Type::TI) : T * inspiratoryShare());
    }
    float supportMaxLower(Type type) const {
        // Live settings keep the support maximum at or above the support minimum, and
        // supportMinUpper does the reverse. A hypothetical list gets the data's range for both.
        return currentSettings() ? get(Type::Psupport_min) : dataMin(type);
    }

    // Upper limits.
    float pressureAlarmBelow() const {
        // Read as the current value and not through get(), so a Pressure_high in a hypothetical
        // list has no effect on the PEEP limits.
        return model.GetVentilatorParameterCurrentValue(Type::Pressure_high) - 5.0F;
    }
    float peepUpperClosedLoop(Type) const { return get(Type::Pkrllimit) - 5.0F; }
    float peepUpperTwinlo(Type) const {
        // The stricter bound applies: with the alarm at 40 and Phigh_Twinlo at 25 the limit is
        // min(35, 24) = 24.
        return std::min(pressureAlarmBelow(), get(Type::Phigh_Twinlo) - 1.0F);
    }
    float peepUpperAPRV(Type) const { return std::min(pressureAlarmBelow(), get(Type::Phigh_APRV) - 1.0F); }
    float peepUpper(Type) const { return pressureAlarmBelow(); }
    float rampUpperFixed(Type) const { return 200.0F; }
    // A third of the high phase, in milliseconds: a T_high of 1.5 s allows a ramp of 500.
    float rampUpperBilevel(Type type) const { return down(type, get(Type::T_high) / 3.0F * 1000.0F); }
    float rampUpper(Type type) const {
        if (philosophy == TimingPhilosophy::TIPause) {
            return down(type, get(Type::TI) / 3.0F * 1000.0F);
        }
        return down(type, cycle() * inspiratoryShare() / 3.0F * 1000.0F);
    }
    float rateUpperPressure(Type type) const;
    float rateUpperVolume(Type type) const;
    // The same 0.2 s reserve as in timeUpperTwinlo, solved for the rate: T_high 1.8 gives 60 / 2.0
    // = 30, and a rate of 30 in turn allows T_high up to 1.8. Changing one side alone makes the
    // two limits disagree.
    float rateUpperTwinlo(Type type) const { return down(type, 60.0F / (get(Type::T_high) + 0.2F)); }
    float timeUpperTwinlo(Type) const { return down(Type::T_high, cycle() - 0.2F); }
    // Together with lowTimeUpper this keeps T_high + T_low within 60 s, that is at least one cycle
    // a minute. The TI row shares the rule and is snapped with the step of T_high.
    float timeUpperAPRV(Type) const { return down(Type::T_high, 60.0F - get(Type::T_low)); }
    float timeUpperVolume(Type) const {
        // Two bounds: TI must not be so long that the flow drops below its minimum, and it must
        // leave room for pause and expiration. At rate 15 with a 10 percent pause the second is 4
        // * 0.9 - 0.8 = 2.8 s.
        return down(Type::TI,
                    std::min(flowTime(peakFlowMin()), cycle() * (1.0F - pause()) - minimumExpiration()));
    }
    float timeUpper(Type) const { return down(Type::TI, cycle() - minimumExpiration()); }
    float ratioUpperVolume(Type type) const {
        const float T = cycle();
        const float ti = T * pause() + std::max(flowTime(peakFlowMax()), 0.1F);
        const float temin = minimumExpiration();
        // The second term is the ratio behind ratioLowerVolume. Taking the larger one keeps the
        // upper limit from falling below the lower one before snapping. For a 4 s cycle the first
        // term is 3.2 / 0.8 = 4, encoded as 3.
        return down(type, encode(std::max((T - temin) / temin, ti / (T - ti))));
    }
    float ratioUpperPressure(Type type) const {
        const float T = cycle();
        // Inspiration leaves 0.2 s for expiration and never exceeds 12 s. A 4 s cycle gives 3.8 /
        // 0.2 = 19, encoded as 18; in a 15 s cycle the cap applies and 12 / 3 = 4 is encoded as 3.
        const float a = std::min(T - 0.2F, 12.0F);
        return down(type, encode(a / (T - a)));
    }
    float volumeUpper(Type type) const;
    float pauseUpper(Type type) const;
    float plateauUpper(Type type) const {
        // What remains of the cycle after delivering VT at the set flow and keeping the minimum
        // expiration.
        return down(type, cycle() - flowTime(get(Type::Peak_flow)) - minimumExpiration());
    }
    float flowPatternUpper(Type type) const;
    // The flow that would deliver VT in 0.1 s, the shortest flow time: VT 500 with factor 1 gives
    // 300.
    float peakFlowUpper(Type type) const { return down(type, get(Type::VT) / 0.1F * factor() * 0.06F); }
    float lowTimeUpper(Type type) const { return down(type, 60.0F - get(Type::T_high)); }
    float spo2ShiftUpper(Type type) const { return currentSettings() ? 5.0F : dataMax(type); }
    float supportMinUpper(Type type) const {
        return currentSettings() ? get(Type::Psupport_max) : dataMax(type);
    }
};

namespace {

// VT, peak flow, pause, plateau and flow pattern have dynamic limits only in these modes.
// Elsewhere they keep the data's range.
constexpr VentModeSet kVolumeModes{Mode::CMV, Mode::SIMV};

} // namespace

// Lower limits, snapped up to the setting's step unless the row says otherwise.
const mdlVentilatorModel::Limits::Row mdlVentilatorModel::Limits::lowerRows[] = {
    {Type::Pkrllimit, VentModeSet::All(), &Limits::pkrlLimitLower},
    {Type::Phigh_APRV, VentModeSet::All(), &Limits::highPressureLower},
    {Type::Phigh_Twinlo, VentModeSet::All(), &Limits::highPressureLower},
    {Type::Rate, {Mode::CMV, Mode::PCMV, Mode::XJVCMV}, &Limits::rateLowerMandatory},
    {Type::Rate, {Mode::PSIMV, Mode::NIV_ST}, &Limits::rateLowerSynchronised},
    {Type::TI, kVolumeModes, &Limits::inspirationLower},
    {Type::I_2_E, kVolumeModes, &Limits::ratioLowerVolume},
    {Type::I_2_E, {Mode::PCMV, Mode::XJVCMV}, &Limits::ratioLowerPressure},
    {Type::VT, kVolumeModes, &Limits::volumeLower},
    {Type::Flow_pattern, kVolumeModes, &Limits::flowPatternLower}, // a pattern, not snapped
    {Type::Peak_flow, kVolumeModes, &Limits::peakFlowLower},
    {Type::TI_max, {Mode::NCPAP_PS}, &Limits::maximumInspirationLower},
    {Type::Psupport_max, VentModeSet::All(), &Limits::supportMaxLower},
};

// Upper limits, snapped down to the setting's step unless the row says otherwise; the first row of a
// setting whose modes hold the mode wins, so an "all" row comes last.
const mdlVentilatorModel::Limits::Row mdlVentilatorModel::Limits::upperRows[] = {
    {Type::PEEP, {Mode::KRL, Mode::AKRL}, &Limits::peepUpperClosedLoop},
    {Type::PEEP, {Mode::TWINLO}, &Limits::peepUpperTwinlo},
    {Type::PEEP, {Mode::APRV}, &Limits::peepUpperAPRV},
    {Type::PEEP, VentModeSet::All(), &Limits::peepUpper},
    {Type::Plow_APRV, {Mode::KRL, Mode::AKRL}, &Limits::peepUpperClosedLoop},
    {Type::Plow_APRV, {Mode::TWINLO}, &Limits::peepUpperTwinlo},
    {Type::Plow_APRV, {Mode::APRV}, &Limits::peepUpperAPRV},
    {Type::Plow_APRV, VentModeSet::All(), &Limits::peepUpper},
    {Type::Pramp, {Mode::SIMV, Mode::SPONT, Mode::KRL, Mode::AKRL, Mode::NIV}, &Limits::rampUpperFixed},
    {Type::Pramp, {Mode::TWINLO, Mode::APRV}, &Limits::rampUpperBilevel},
    {Type::Pramp, VentModeSet::All(), &Limits::rampUpper},
    {Type::Rate,
     {Mode::PCMV, Mode::PSIMV, Mode::XJVCMV, Mode::XJVSIMV, Mode::NIV_ST, Mode::NCPAP_PS},
     &Limits::rateUpperPressure},
    {Type::Rate, kVolumeModes, &Limits::rateUpperVolume},
    {Type::Rate, {Mode::TWINLO}, &Limits::rateUpperTwinlo},
    {Type::TI, {Mode::TWINLO}, &Limits::timeUpperTwinlo},
    {Type::TI, {Mode::APRV}, &Limits::timeUpperAPRV},
    {Type::TI, kVolumeModes, &Limits::timeUpperVolume},
    {Type::TI, VentModeSet::All(), &Limits::timeUpper},
    {Type::T_high, {Mode::TWINLO}, &Limits::timeUpperTwinlo},
    {Type::T_high, {Mode::APRV}, &Limits::timeUpperAPRV},
    {Type::T_high, kVolumeModes, &Limits::timeUpperVolume},
    {Type::T_high, VentModeSet::All(), &Limits::timeUpper},
    {Type::I_2_E, kVolumeModes, &Limits::ratioUpperVolume},
    {Type::I_2_E, {Mode::PCMV, Mode::XJVCMV}, &Limits::ratioUpperPressure},
    {Type::VT, kVolumeModes, &Limits::volumeUpper},
    {Type::Pause, kVolumeModes, &Limits::pauseUpper},
    {Type::Tip, kVolumeModes, &Limits::plateauUpper},
    {Type::Flow_pattern, kVolumeModes, &Limits::flowPatternUpper}, // a pattern, not snapped
    {Type::Peak_flow, kVolumeModes, &Limits::peakFlowUpper},
    {Type::T_low, VentModeSet::All(), &Limits::lowTimeUpper},
    {Type::Target_shift_SpO2, VentModeSet::All(), &Limits::spo2ShiftUpper},
    {Type::Psupport_min, VentModeSet::All(), &Limits::supportMinUpper},
};

float mdlVentilatorModel::Limits::lower(Type type) const {
    const std::optional<float> limit = apply(lowerRows, std::size(lowerRows), type);
    // A setting without a matching row is not an error: it has no dynamic limit in this mode.
    return limit ? *limit : dataMin(type);
}

float mdlVentilatorModel::Limits::upper(Type type) const {
    const std::optional<float> limit = apply(upperRows, std::size(upperRows), type);
    return limit ? *limit : dataMax(type);
}

float mdlVentilatorModel::Limits::volumeLower(Type type) const {
    const float T = cycle();
    float i = 0.0F;
    float e = 0.0F;
    ratioTerms(i, e);
    switch (philosophy) {
    case TimingPhilosophy::PeakFlow:
        // The volume the set flow delivers in the shortest flow time of 0.1 s: a flow of 30 with
        // factor 1 gives 500 * 0.1 = 50.
        return up(type, (get(Type::Peak_flow) / 0.06F) * 0.1F / factor());
    case TimingPhilosophy::TIPause:
        return up(type, get(Type::TI) * (peakFlowMin() / 0.06F) / factor());
    case TimingPhilosophy::IEPause:
        break;
    }
    // Flow time is the inspiratory share less the pause, so a smaller VT would need a flow below
    // the permitted minimum. A 4 s cycle at 1:2 with a 10 percent pause leaves 4 * (0.333 - 0.1) =
    // 0.93 s.
    return up(type, (peakFlowMin() / 0.06F) * T * (i - pause()) / factor());
}

// The pattern that the flow still fits; under the TI philosophy the data's minimum.
float mdlVentilatorModel::Limits::flowPatternLower(Type type) const {
    const float T = cycle();
    float i = 0.0F;
    float e = 0.0F;
    ratioTerms(i, e);
    if (philosophy == TimingPhilosophy::PeakFlow) {
        // The argument is flowTime solved for the factor: flow times time divided by VT. A pattern
        // with a smaller factor would deliver VT in less than 0.1 s.
        return GetMinFlowPattern((get(Type::Peak_flow) / 0.06F) * 0.1F / get(Type::VT));
    }
    if (philosophy == TimingPhilosophy::IEPause) {
        return GetMinFlowPattern((peakFlowMin() / 0.06F) * T * (i - pause()) / get(Type::VT));
    }
    return dataMin(type);
}

float mdlVentilatorModel::Limits::rateUpperPressure(Type type) const {
    const float ti = get(Type::TI);
    float inspiration = 0.0F;
    float expiration = 0.0F;
    Calculate_I_E_from_I2E(get(Type::I_2_E), inspiration, expiration);
    switch (philosophy) {
    case TimingPhilosophy::PeakFlow:
        return down(type, 60.0F / (get(Type::Tip) + flowTime(get(Type::Peak_flow)) + 0.2F));
    case TimingPhilosophy::TIPause:
        // Expiration of a fifth of the cycle equals a quarter of TI, which avoids needing the rate
        // to find the rate: TI 1 s gives 60 / 1.25 = 48. The bounds are those of
        // minimumExpiration.
        return down(type, 60.0F / (ti + clampLowFirst(0.25F * ti, 0.2F, 0.8F)));
    case TimingPhilosophy::IEPause:
        break;
    }
    // Expiration shrinks to 0.2 s and inspiration follows in proportion: 1:2 gives 60 / (0.1 +
    // 0.2) = 200.
    return down(type, 60.0F / (0.2F * inspiration / expiration + 0.2F));
}

float mdlVentilatorModel::Limits::rateUpperVolume(Type type) const {
    const float ti = get(Type::TI);
    const float p = pause();
    switch (philosophy) {
    case TimingPhilosophy::PeakFlow: {
        const float inspiration = get(Type::Tip) + flowTime(get(Type::Peak_flow));
        return down(type, clampLowFirst(60.0F / (inspiration + 0.8F), 60.0F / (inspiration + 0.2F),
                                        48.0F / inspiration));
    }
    case TimingPhilosophy::TIPause:
        // The three candidates are the minimum expiration at a fifth of the cycle, at 0.8 s and at
        // 0.2 s, each solved for the rate. TI 1 s and a 10 percent pause give 42 between 30 and
        // 45, so 42 is used: the cycle is 1.43 s and 0.29 s of it remains for expiration.
        return down(type, clampLowFirst((0.8F - p) * 60.0F / ti, (1.0F - p) * 60.0F / (ti + 0.8F),
                                        (1.0F - p) * 60.0F / (ti + 0.2F)));
    case TimingPhilosophy::IEPause:
        break;
    }
    float i = 0.0F;
    float e = 0.0F;
    ratioTerms(i, e);
    // The first term leaves time to deliver VT at the highest flow, the second keeps expiration at
    // 0.2 s or more, since 60 * e / 0.2 is 300 * e. With i = 0.333, a 10 percent pause and a flow
    // time of 0.25 s: min(56, 200) = 56.
    return down(type, std::min(60.0F * (i - p) / std::max(flowTime(peakFlowMax()), 0.1F), 300.0F * e));
}

float mdlVentilatorModel::Limits::volumeUpper(Type type) const {
    const float T = cycle();
    float i = 0.0F;
    float e = 0.0F;
    ratioTerms(i, e);
    switch (philosophy) {
    case TimingPhilosophy::PeakFlow:
        // Counterpart of peakFlowLower: flow 30 at rate 15 with factor 1 and no plateau allows 500
        // * 3.2 = 1600, and a VT of 1600 in turn needs a flow of at least 30.
        return down(type,
                    (get(Type::Peak_flow) / 0.06F) * (T - minimumExpiration() - get(Type::Tip)) / factor());
    case TimingPhilosophy::TIPause:
        return down(type, get(Type::TI) * (peakFlowMax() / 0.06F) / factor());
    case TimingPhilosophy::IEPause:
        break;
    }
    return down(type, (peakFlowMax() / 0.06F) * T * (i - pause()) / factor());
}

float mdlVentilatorModel::Limits::pauseUpper(Type type) const {
    const float T = cycle();
    if (philosophy == TimingPhilosophy::TIPause) {
        // Counterpart of the second bound in timeUpperVolume: TI 1 s in a 4 s cycle leaves 1 - 1.8
        // / 4, a pause of 55 percent, and at that pause TI may be at most 1 s.
        return down(type, (1.0F - (get(Type::TI) + minimumExpiration()) / T) * 100.0F);
    }
    return down(type, (T * inspiratoryShare() - std::max(flowTime(peakFlowMax()), 0.1F)) / T * 100.0F);
}

float mdlVentilatorModel::Limits::flowPatternUpper(Type) const {
    const float T = cycle();
    float i = 0.0F;
    float e = 0.0F;
    ratioTerms(i, e);
    const float vt = get(Type::VT);
    if (philosophy == TimingPhilosophy::PeakFlow) {
        // The largest factor that still fits the time available. Flow 30 at rate 15 without
        // plateau and VT 1000 gives 500 * 3.2 / 1000 = 1.6, which selects pattern 2.
        return GetMaxFlowPattern((get(Type::Peak_flow) / 0.06F) * (T - minimumExpiration() - get(Type::Tip)) /
                                 vt);
    }
    if (philosophy == TimingPhilosophy::TIPause) {
        return GetMaxFlowPattern(get(Type::TI) * (peakFlowMax() / 0.06F) / vt);
    }
    return GetMaxFlowPattern((peakFlowMax() / 0.06F) * T * (i - pause()) / vt);
}

float mdlVentilatorModel::limitOrDefault(bool lower, Type type, VentModeID mode, const Values* values) {
    // Happens only for a hypothetical list on standby, and before any rule reads a setting.
    // Queries on the live settings never trigger the reload.
    if (values != nullptr && IsOnStandby() && breathEngine_ != nullptr) {
        breathEngine_->reloadControlValues();
    }
    if (!VentilatorData) {
        // Without data there are no ranges or steps to work with, so fixed bounds are returned
        // before any rule runs: 0 below, and above 1000 for a list or 10 for the live settings.
        return lower ? 0.0F : (values != nullptr ? 1000.0F : 10.0F);
    }
    const Limits limits{*this, mode, values};
    return lower ? limits.lower(type) : limits.upper(type);
}

float mdlVentilatorModel::GetVentilatorParameterMinLimitValue(Type type) {
    return limitOrDefault(true, type, GetCurrentVentModeID(), nullptr);
}

float mdlVentilatorModel::GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values) {
    // The by-value parameter lives until the return, which keeps the pointer valid. An empty list
    // still counts as hypothetical because the pointer is not null.
    return limitOrDefault(true, type, mode, &values);
}

float mdlVentilatorModel::GetVentilatorParameterMaxLimitValue(Type type) {
    return limitOrDefault(false, type, GetCurrentVentModeID(), nullptr);
}

float mdlVentilatorModel::GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode, Values values) {
    return limitOrDefault(false, type, mode, &values);
}

float mdlVentilatorModel::GetDynamicParameter(Type type, const Values* values) const {
    if (values != nullptr) {
        // A screen passes only the settings it shows; an absent one is read as the facade sees it rather
        // than as the invalid marker, which would turn the formulas upside down.
        for (const auto& pair : *values) {
            // The first match wins if a list holds the setting twice.
            if (pair.VentilatorParameterType == type) {
                return pair.Value;
            }
        }
    }
    return GetVentilatorParameterCurrentValueFromQueue(type);
}

float mdlVentilatorModel::GetCurrentPanelValue(Type type, Values values) {
    for (const auto& pair : values) {
        if (pair.VentilatorParameterType == type) {
            return pair.Value;
        }
    }
    // Unlike GetDynamicParameter there is no fallback to the model, so callers have to check for
    // the marker before calculating with the result.
    return kInvalidSettingValue;
}

float mdlVentilatorModel::GetMinFlowPattern(float m) {
    // Returns the first pattern whose factor is above m, or 3 if m reaches the factor of pattern
    // 2. The thresholds have to equal the values in FlowPatternFactor.
    if (m < 1.0F) {
        return 0.0F;
    }
    if (m < 1.333F) {
        return 1.0F;
    }
    return m < 1.5707964F ? 2.0F : 3.0F;
}

float mdlVentilatorModel::GetMaxFlowPattern(float m) {
    // Returns the last pattern whose factor does not exceed m. Below 1.333 the answer is pattern
    // 0, even if m is under its factor of 1.
    if (m >= 2.0F) {
        return 3.0F;
    }
    if (m >= 1.5707964F) {
        return 2.0F;
    }
    return m >= 1.333F ? 1.0F : 0.0F;
}

float mdlVentilatorModel::GetRateMin(VentModeID mode) {
    // The 4 and 5 match the fixed Rate rows in lowerRows, which do not call this method, so a
    // change has to be made in both places. A mode not named here gets 5.
    if (isOneOf(mode, {Mode::SIMV, Mode::XJVSIMV, Mode::TWINLO, Mode::NCPAP_PS})) {
        return 1.0F;
    }
    return isOneOf(mode, {Mode::CMV, Mode::PCMV, Mode::XJVCMV}) ? 4.0F : 5.0F;
}

float mdlVentilatorModel::FlowPatternFactor(float pattern) {
    // The factor is peak flow times flow time divided by the delivered volume. Patterns are whole
    // numbers stored as float, so exact comparison works; a value other than 0, 1 or 2 is treated
    // as pattern 3.
    if (pattern == 0.0F) {
        return 1.0F;
    }
    if (pattern == 1.0F) {
        return 1.333F;
    }
    return pattern == 2.0F ? 1.5707964F : 2.0F;
}

// Snapping: q = value / step + 0.0001, so an exact multiple snapped up moves one step, and a tie of the
// nearest snap goes up unless it is an exact half, which rounds to even.
namespace {

enum class Snap { Nearest, Lower, Higher };

float snap(const mdlVentilatorModel& model, Type type, Mode mode, float value, Snap kind) {
    if (!model.VentilatorData) {
        return value;
    }
    // The step is looked up for the value as well as the setting and mode, so it has to be fetched
    // anew for each value.
    const float step = model.VentilatorData->GetResolutionFloatValue(type, mode, value);
    // A zero step would make the division below yield infinity or NaN, so the value passes through
    // unsnapped with a warning.
    if (step == 0.0F) {
        qCWarning(ventilatorLog).noquote()
            << QStringLiteral("No resolution defined for parameter type %1 in %2 mode...")
                   .arg(QString::fromUtf8(enumName(type).data()), QString::fromUtf8(enumName(mode).data()));
        return value;
    }
    // The small offset keeps a quotient that rounding left just under a whole number, such as
    // 2.99995, from being floored a full step too low.
    const float q = value / step + 0.0001F;
    switch (kind) {
    case Snap::Nearest:
        return step * std::nearbyint(q);
    case Snap::Lower:
        // floor and ceil keep their direction for negative values, which matters for the signed
        // I:E setting: with a step of 0.1, -4.15 goes down to -4.2 and up to -4.1.
        return step * std::floor(q);
    case Snap::Higher:
        return step * std::ceil(q);
    }
    return value;
}

} // namespace

float mdlVentilatorModel::SnapValueToNearestResolution(Type type, VentModeID mode, float value) const {
    return snap(*this, type, mode, value, Snap::Nearest);
}

float mdlVentilatorModel::SnapValueToLowerResolution(Type type, VentModeID mode, float value) const {
    return snap(*this, type, mode, value, Snap::Lower);
}

float mdlVentilatorModel::SnapValueToHigherResolution(Type type, VentModeID mode, float value) const {
    return snap(*this, type, mode, value, Snap::Higher);
}

} // namespace pneumora
