// Dynamic limits: the breath has to fit into its cycle, so the range of a timing, volume or flow setting
// follows the other settings. Lower limits snap up to the setting's step, upper limits down.

#include "VentilatorLog.h"
#include "VentilatorModel.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;
using Mode = VentModeID;

bool isOneOf(Mode mode, std::initializer_list<Mode> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// A ratio inspiration / expiration as a signed I:E setting.
float encode(float ratio) {
    return ratio >= 1.0F ? ratio - 1.0F : 1.0F - 1.0F / ratio;
}

float clampLowFirst(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

} // namespace

// The terms of the limit rules over one set of settings: the live ones or a hypothetical list.
struct mdlVentilatorModel::Limits {
    mdlVentilatorModel& model;
    Mode mode;
    const Values* values;
    TimingPhilosophy philosophy = model.timingPhilosophy();

    float get(Type type) const { return model.GetDynamicParameter(type, values); }
    float cycle() const { return 60.0F / get(Type::Rate); }
    float minimumExpiration() const { return std::clamp(0.2F * cycle(), 0.2F, 0.8F); }
    float factor() const { return FlowPatternFactor(get(Type::Flow_pattern)); }
    float flowTime(float peakFlow) const { return factor() * get(Type::VT) / (peakFlow / 0.06F); }
    float peakFlowMin() const { return model.GetVentilatorParameterMinValue(Type::Peak_flow, mode); }
    float peakFlowMax() const { return model.GetVentilatorParameterMaxValue(Type::Peak_flow, mode); }
    float pause() const { return get(Type::Pause) / 100.0F; }
    void ratioTerms(float& i, float& e) const {
        float inspiration = 0.0F;
        float expiration = 0.0F;
        Calculate_I_E_from_I2E(get(Type::I_2_E), inspiration, expiration);
        i = inspiration / (inspiration + expiration);
        e = expiration / (inspiration + expiration);
    }
    float up(Type type, float value) const { return model.SnapValueToHigherResolution(type, mode, value); }
    float down(Type type, float value) const { return model.SnapValueToLowerResolution(type, mode, value); }
    float dataMin(Type type) const { return model.GetVentilatorParameterMinValue(type, mode); }
    float dataMax(Type type) const { return model.GetVentilatorParameterMaxValue(type, mode); }
    bool volumeMode() const { return isOneOf(mode, {Mode::CMV, Mode::SIMV}); }

    float lower(Type type) const;
    float upper(Type type) const;
    float rateUpper() const;
    float timeUpper(Type type) const;
    float volumeUpper() const;
};

float mdlVentilatorModel::Limits::lower(Type type) const {
    const float T = cycle();
    switch (type) {
    case Type::Pkrllimit:
        return get(Type::PEEP) + 5.0F;
    case Type::Phigh_APRV:
    case Type::Phigh_Twinlo:
        return (mode == Mode::APRV ? get(Type::Plow_APRV) : get(Type::PEEP)) + 1.0F;
    case Type::Rate:
        if (isOneOf(mode, {Mode::CMV, Mode::PCMV, Mode::XJVCMV})) {
            return 4.0F;
        }
        if (isOneOf(mode, {Mode::PSIMV, Mode::NIV_ST})) {
            return 5.0F;
        }
        break;
    case Type::TI:
        if (volumeMode()) {
            return up(type, std::max(flowTime(peakFlowMax()), 0.1F));
        }
        break;
    case Type::I_2_E:
        if (volumeMode()) {
            const float ti = T * pause() + std::max(flowTime(peakFlowMax()), 0.1F);
            return up(type, encode(ti / (T - ti)));
        }
        if (isOneOf(mode, {Mode::PCMV, Mode::XJVCMV})) {
            return up(type, encode(0.1F / (T - 0.1F)));
        }
        break;
    case Type::VT:
        if (volumeMode()) {
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            switch (philosophy) {
            case TimingPhilosophy::PeakFlow:
                return up(type, (get(Type::Peak_flow) / 0.06F) * 0.1F / factor());
            case TimingPhilosophy::TIPause:
                return up(type, get(Type::TI) * (peakFlowMin() / 0.06F) / factor());
            case TimingPhilosophy::IEPause:
                return up(type, (peakFlowMin() / 0.06F) * T * (i - pause()) / factor());
            }
        }
        break;
    case Type::Flow_pattern:
        if (volumeMode()) {
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            if (philosophy == TimingPhilosophy::PeakFlow) {
                return GetMinFlowPattern((get(Type::Peak_flow) / 0.06F) * 0.1F / get(Type::VT));
            }
            if (philosophy == TimingPhilosophy::IEPause) {
                return GetMinFlowPattern((peakFlowMin() / 0.06F) * T * (i - pause()) / get(Type::VT));
            }
        }
        break;
    case Type::Peak_flow:
        if (volumeMode()) {
            return up(type, factor() * get(Type::VT) / (T - minimumExpiration() - get(Type::Tip)) * 0.06F);
        }
        break;
    case Type::TI_max:
        if (mode == Mode::NCPAP_PS) {
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            return up(type, philosophy == TimingPhilosophy::TIPause ? get(Type::TI) : T * i);
        }
        break;
    case Type::Psupport_max:
        if (values == nullptr) {
            return get(Type::Psupport_min);
        }
        break;
    default:
        break;
    }
    return dataMin(type);
}

float mdlVentilatorModel::Limits::rateUpper() const {
    const float ti = get(Type::TI);
    if (isOneOf(mode, {Mode::PCMV, Mode::PSIMV, Mode::XJVCMV, Mode::XJVSIMV, Mode::NIV_ST, Mode::NCPAP_PS})) {
        float inspiration = 0.0F;
        float expiration = 0.0F;
        Calculate_I_E_from_I2E(get(Type::I_2_E), inspiration, expiration);
        switch (philosophy) {
        case TimingPhilosophy::PeakFlow:
            return down(Type::Rate, 60.0F / (get(Type::Tip) + flowTime(get(Type::Peak_flow)) + 0.2F));
        case TimingPhilosophy::TIPause:
            return down(Type::Rate, 60.0F / (ti + clampLowFirst(0.25F * ti, 0.2F, 0.8F)));
        case TimingPhilosophy::IEPause:
            return down(Type::Rate, 60.0F / (0.2F * inspiration / expiration + 0.2F));
        }
    }
    if (volumeMode()) {
        const float p = pause();
        switch (philosophy) {
        case TimingPhilosophy::PeakFlow: {
            const float inspiration = get(Type::Tip) + flowTime(get(Type::Peak_flow));
            return down(Type::Rate, clampLowFirst(60.0F / (inspiration + 0.8F), 60.0F / (inspiration + 0.2F),
                                                  48.0F / inspiration));
        }
        case TimingPhilosophy::TIPause:
            return down(Type::Rate, clampLowFirst((0.8F - p) * 60.0F / ti, (1.0F - p) * 60.0F / (ti + 0.8F),
                                                  (1.0F - p) * 60.0F / (ti + 0.2F)));
        case TimingPhilosophy::IEPause: {
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            return down(Type::Rate,
                        std::min(60.0F * (i - p) / std::max(flowTime(peakFlowMax()), 0.1F), 300.0F * e));
        }
        }
    }
    if (mode == Mode::TWINLO) {
        return down(Type::Rate, 60.0F / (get(Type::T_high) + 0.2F));
    }
    return dataMax(Type::Rate);
}

float mdlVentilatorModel::Limits::timeUpper(Type type) const {
    const float T = cycle();
    if (mode == Mode::TWINLO) {
        return down(Type::T_high, T - 0.2F);
    }
    if (mode == Mode::APRV) {
        return down(Type::T_high, 60.0F - get(Type::T_low));
    }
    if (volumeMode()) {
        return down(Type::TI, std::min(flowTime(peakFlowMin()), T * (1.0F - pause()) - minimumExpiration()));
    }
    (void)type;
    return down(Type::TI, T - minimumExpiration());
}

float mdlVentilatorModel::Limits::volumeUpper() const {
    const float T = cycle();
    float i = 0.0F;
    float e = 0.0F;
    ratioTerms(i, e);
    switch (philosophy) {
    case TimingPhilosophy::PeakFlow:
        return down(Type::VT,
                    (get(Type::Peak_flow) / 0.06F) * (T - minimumExpiration() - get(Type::Tip)) / factor());
    case TimingPhilosophy::TIPause:
        return down(Type::VT, get(Type::TI) * (peakFlowMax() / 0.06F) / factor());
    case TimingPhilosophy::IEPause:
        break;
    }
    return down(Type::VT, (peakFlowMax() / 0.06F) * T * (i - pause()) / factor());
}

float mdlVentilatorModel::Limits::upper(Type type) const {
    const float T = cycle();
    switch (type) {
    case Type::PEEP:
    case Type::Plow_APRV: {
        const float alarm = model.GetVentilatorParameterCurrentValue(Type::Pressure_high) - 5.0F;
        if (isOneOf(mode, {Mode::KRL, Mode::AKRL})) {
            return get(Type::Pkrllimit) - 5.0F;
        }
        if (mode == Mode::TWINLO) {
            return std::min(alarm, get(Type::Phigh_Twinlo) - 1.0F);
        }
        if (mode == Mode::APRV) {
            return std::min(alarm, get(Type::Phigh_APRV) - 1.0F);
        }
        return alarm;
    }
    case Type::Pramp:
        if (isOneOf(mode, {Mode::SIMV, Mode::SPONT, Mode::KRL, Mode::AKRL, Mode::NIV})) {
            return 200.0F;
        }
        if (isOneOf(mode, {Mode::TWINLO, Mode::APRV})) {
            return down(type, get(Type::T_high) / 3.0F * 1000.0F);
        }
        if (philosophy == TimingPhilosophy::TIPause) {
            return down(type, get(Type::TI) / 3.0F * 1000.0F);
        } else {
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            return down(type, T * i / 3.0F * 1000.0F);
        }
    case Type::Rate:
        return rateUpper();
    case Type::TI:
    case Type::T_high:
        return timeUpper(type);
    case Type::I_2_E:
        if (volumeMode()) {
            const float ti = T * pause() + std::max(flowTime(peakFlowMax()), 0.1F);
            const float temin = minimumExpiration();
            return down(type, encode(std::max((T - temin) / temin, ti / (T - ti))));
        }
        if (isOneOf(mode, {Mode::PCMV, Mode::XJVCMV})) {
            const float a = std::min(T - 0.2F, 12.0F);
            return down(type, encode(a / (T - a)));
        }
        break;
    case Type::VT:
        if (volumeMode()) {
            return volumeUpper();
        }
        break;
    case Type::Pause:
        if (volumeMode()) {
            if (philosophy == TimingPhilosophy::TIPause) {
                return down(type, (1.0F - (get(Type::TI) + minimumExpiration()) / T) * 100.0F);
            }
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            return down(type, (T * i - std::max(flowTime(peakFlowMax()), 0.1F)) / T * 100.0F);
        }
        break;
    case Type::Tip:
        if (volumeMode()) {
            return down(type, T - flowTime(get(Type::Peak_flow)) - minimumExpiration());
        }
        break;
    case Type::Flow_pattern:
        if (volumeMode()) {
            float i = 0.0F;
            float e = 0.0F;
            ratioTerms(i, e);
            const float vt = get(Type::VT);
            if (philosophy == TimingPhilosophy::PeakFlow) {
                return GetMaxFlowPattern((get(Type::Peak_flow) / 0.06F) *
                                         (T - minimumExpiration() - get(Type::Tip)) / vt);
            }
            if (philosophy == TimingPhilosophy::TIPause) {
                return GetMaxFlowPattern(get(Type::TI) * (peakFlowMax() / 0.06F) / vt);
            }
            return GetMaxFlowPattern((peakFlowMax() / 0.06F) * T * (i - pause()) / vt);
        }
        break;
    case Type::Peak_flow:
        if (volumeMode()) {
            return down(type, get(Type::VT) / 0.1F * factor() * 0.06F);
        }
        break;
    case Type::T_low:
        return down(type, 60.0F - get(Type::T_high));
    case Type::Target_shift_SpO2:
        if (values == nullptr) {
            return 5.0F;
        }
        break;
    case Type::Psupport_min:
        if (values == nullptr) {
            return get(Type::Psupport_max);
        }
        break;
    default:
        break;
    }
    return dataMax(type);
}

float mdlVentilatorModel::limitOrDefault(bool lower, Type type, VentModeID mode, const Values* values) {
    if (values != nullptr && IsOnStandby() && breathEngine_ != nullptr) {
        breathEngine_->reloadControlValues();
    }
    if (!VentilatorData) {
        return lower ? 0.0F : (values != nullptr ? 1000.0F : 10.0F);
    }
    const Limits limits{*this, mode, values};
    return lower ? limits.lower(type) : limits.upper(type);
}

float mdlVentilatorModel::GetVentilatorParameterMinLimitValue(Type type) {
    return limitOrDefault(true, type, GetCurrentVentModeID(), nullptr);
}

float mdlVentilatorModel::GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values) {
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
    return kInvalidSettingValue;
}

float mdlVentilatorModel::GetMinFlowPattern(float m) {
    if (m < 1.0F) {
        return 0.0F;
    }
    if (m < 1.333F) {
        return 1.0F;
    }
    return m < 1.5707964F ? 2.0F : 3.0F;
}

float mdlVentilatorModel::GetMaxFlowPattern(float m) {
    if (m >= 2.0F) {
        return 3.0F;
    }
    if (m >= 1.5707964F) {
        return 2.0F;
    }
    return m >= 1.333F ? 1.0F : 0.0F;
}

float mdlVentilatorModel::GetRateMin(VentModeID mode) {
    if (isOneOf(mode, {Mode::SIMV, Mode::XJVSIMV, Mode::TWINLO, Mode::NCPAP_PS})) {
        return 1.0F;
    }
    return isOneOf(mode, {Mode::CMV, Mode::PCMV, Mode::XJVCMV}) ? 4.0F : 5.0F;
}

float mdlVentilatorModel::FlowPatternFactor(float pattern) {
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
    const float step = model.VentilatorData->GetResolutionFloatValue(type, mode, value);
    if (step == 0.0F) {
        qCWarning(ventilatorLog).noquote()
            << QStringLiteral("No resolution defined for parameter type %1 in %2 mode...")
                   .arg(QString::fromUtf8(enumName(type).data()), QString::fromUtf8(enumName(mode).data()));
        return value;
    }
    const float q = value / step + 0.0001F;
    switch (kind) {
    case Snap::Nearest:
        return step * std::nearbyint(q);
    case Snap::Lower:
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
