// Setting arithmetic: the signed I:E setting (x >= 0 is (x+1):1, x < 0 is 1:(1-x)) as ratio terms, time
// and text; IBW-based starting values; and the values a screen derives for settings not yet applied.

#include "ModelOutput.h"
#include "VentilatorModel.h"

#include <cmath>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;
using Mode = VentModeID;

// The mirror of the 9.5 limit for ratios below one: beyond 1:9.5 the expiration term is shown as a
// whole number.
constexpr float kOneOverNineAndAHalf = 0.10526315F;

QString oneDecimal(float value) {
    return QString::number(static_cast<double>(value), 'f', 1);
}

// Rounds with the current floating-point mode, by default ties to even, so 10.5 becomes "10" and
// 11.5 becomes "12".
QString whole(float value) {
    return QString::number(static_cast<double>(std::nearbyint(value)), 'f', 0);
}

bool volumeMode(Mode mode) {
    return mode == Mode::CMV || mode == Mode::SIMV;
}

} // namespace

float mdlVentilatorModel::InspirationToExpirationRatio(float setting) {
    return setting >= 0.0F ? setting + 1.0F : 1.0F / (1.0F - setting);
}

// One of the two terms is always 1. A setting of -1.5 gives r = 0.4 and so 1 to 2.5; -9 gives r =
// 0.1, below the limit, and so a rounded 1 to 10.
void mdlVentilatorModel::Calculate_I_E_from_I2E(float setting, float& inspiration, float& expiration) {
    const float r = InspirationToExpirationRatio(setting);
    if (std::fabs(r - 1.0F) < 0.01F) {
        inspiration = expiration = 1.0F;
    } else if (r > 9.5F) {
        inspiration = std::nearbyint(r);
        expiration = 1.0F;
    } else if (r > 1.0F) {
        inspiration = r;
        expiration = 1.0F;
    } else {
        inspiration = 1.0F;
        expiration = r < kOneOverNineAndAHalf ? std::nearbyint(1.0F / r) : 1.0F / r;
    }
}

// The factor equals r / (r + 1), the inspiratory share of the cycle. Setting -1 with a 4 s cycle
// gives r = 0.5 and about 1.33 s.
float mdlVentilatorModel::Calculate_TI_from_I2E(float setting, float cycleTime) {
    const float r = InspirationToExpirationRatio(setting);
    return cycleTime * (1.0F - 1.0F / (r + 1.0F));
}

// Pass normalize for a signed setting and leave it off for a value that is already a quotient,
// such as the I:E result of CalculateParam. A signed -1 gives "1:2.0".
QString mdlVentilatorModel::FormatI2E(float value, bool normalize) {
    const float r = normalize ? InspirationToExpirationRatio(value) : value;
    // Written as a negated range test so that NaN, which fails both comparisons, also shows the
    // dashes.
    if (!(r >= 0.01F && r <= 999.0F)) {
        return QStringLiteral("---");
    }
    if (std::fabs(r - 1.0F) < 0.01F) {
        return QStringLiteral("1:1");
    }
    if (r > 9.5F) {
        return whole(r) + QStringLiteral(":1");
    }
    if (r > 1.0F) {
        return oneDecimal(r) + QStringLiteral(":1");
    }
    if (r < kOneOverNineAndAHalf) {
        return QStringLiteral("1:") + whole(1.0F / r);
    }
    return QStringLiteral("1:") + oneDecimal(1.0F / r);
}

// The part of a minute is cut off, not rounded: 125.5 gives "02:05". Hours above 99 simply take
// more digits.
QString mdlVentilatorModel::FormatMinutesToTime(float minutes) {
    const int hours = static_cast<int>(std::floor(minutes / 60.0F));
    const int rest = static_cast<int>(std::fmod(minutes, 60.0F));
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

// Returns the rate of the first row whose limit lies above the weight, so rows must stay in
// ascending order. Limits are exclusive: 20.0 skips the 25 row and gives 19, and 59.0 or more
// gives 12.
float mdlVentilatorModel::CalcRateFromIBW(float ibw) {
    struct Row {
        float below;
        float rate;
    };
    static constexpr std::array rows = {Row{5.8F, 38.0F},  Row{8.0F, 32.0F},  Row{20.0F, 25.0F},
                                        Row{29.9F, 19.0F}, Row{39.0F, 17.0F}, Row{59.0F, 15.0F}};
    for (const auto& row : rows) {
        if (ibw < row.below) {
            return row.rate;
        }
    }
    return 12.0F;
}

// Takes 8 per unit of weight and rounds to the nearest ten: 70 gives 560. An infinite result
// becomes 0.
float mdlVentilatorModel::CalcVtFromIBW(float ibw) {
    const float tens = std::nearbyint(ibw * 8.0F / 10.0F);
    return std::isinf(tens) ? 0.0F : tens * 10.0F;
}

// One fifth of the cycle, which is an I:E of 1:4; a rate of 12 gives 1 s.
float mdlVentilatorModel::CalcTiFromRate(float rate) {
    return 60.0F / (rate * 5.0F);
}

// Each limit is exclusive, so a weight of exactly 21 already gets 3.5.
float mdlVentilatorModel::CalcThighFromIBW_APRV(float ibw) {
    if (ibw < 3.0F) {
        return 1.4F;
    }
    if (ibw < 6.0F) {
        return 1.7F;
    }
    if (ibw < 9.0F) {
        return 2.1F;
    }
    if (ibw < 21.0F) {
        return 2.6F;
    }
    if (ibw < 40.0F) {
        return 3.5F;
    }
    return ibw < 60.0F ? 4.4F : 5.4F;
}

float mdlVentilatorModel::CalcTlowFromIBW_APRV(float ibw) {
    if (ibw < 3.0F) {
        return 0.2F;
    }
    if (ibw < 9.0F) {
        return 0.3F;
    }
    if (ibw < 21.0F) {
        return 0.4F;
    }
    return ibw < 40.0F ? 0.5F : 0.6F;
}

float mdlVentilatorModel::CalcETSFromIBW_APRV(float ibw) {
    if (ibw < 9.0F) {
        return 10.0F;
    }
    if (ibw < 15.0F) {
        return 15.0F;
    }
    return ibw < 30.0F ? 20.0F : 25.0F;
}

// Chooses the formula number for the switch in CalculateParam. The output type counts only when
// the setting type is Invalid; otherwise the setting alone decides. 10 means nothing can be
// derived.
int mdlVentilatorModel::NewMethod(Type type, int outputType) {
    using Output = mdl_outNum_full_set;
    const auto is = [outputType](Output output) { return outputType == static_cast<int>(output); };
    if (type == Type::Invalid) {
        if (is(Output::target_MV)) {
            return 1;
        }
        if (is(Output::MDL_O_VT_P_IBW)) {
            return 2;
        }
        if (is(Output::MDL_O_T_INSP)) {
            return 4;
        }
        if (is(Output::MDL_O_T_EXP)) {
            return 5;
        }
        return 10;
    }
    switch (type) {
    case Type::Rate:
        return 3;
    case Type::Pause:
    case Type::Tpause:
        return 6;
    case Type::T_low:
        return 7;
    case Type::I_2_E:
        return 8;
    case Type::T_high:
        return 9;
    default:
        return 10;
    }
}

// Settings come from the passed values, so a screen can preview changes, while body weight and
// timing philosophy come from the model. The shared terms are computed up front for every kind,
// whether or not it uses them.
float mdlVentilatorModel::CalculateParam(VentModeID mode, Type type, int outputType, Values values) const {
    const auto L = [values](Type setting) { return GetCurrentPanelValue(setting, values); };
    const float ibw = idealBodyWeight();
    const float T = 60.0F / L(Type::Rate);
    const float r = InspirationToExpirationRatio(L(Type::I_2_E));
    // Inspiratory part of the cycle under the I:E setting: rate 15 and setting -1 give 4 * 0.5 /
    // 1.5, about 1.33 s.
    const float base = T * r / (r + 1.0F);
    const float f = FlowPatternFactor(L(Type::Flow_pattern));
    const TimingPhilosophy philosophy = timingPhilosophy();
    // Time to deliver VT at the peak flow, stretched by the pattern factor. Peak flow 60 gives 60
    // / 0.06 = 1000, so VT 500 with factor 1 takes 0.5 s.
    const float flowTime = f * L(Type::VT) / (L(Type::Peak_flow) / 0.06F);
    switch (NewMethod(type, outputType)) {
    case 1:
        return ibw * L(Type::Percent_MinVol) * 0.001F;
    case 2:
        return L(Type::VT) / ibw;
    case 3:
        return mode == Mode::APRV ? 60.0F / (L(Type::T_high) + L(Type::T_low)) : L(Type::Rate);
    case 4:
        if (volumeMode(mode)) {
            if (philosophy == TimingPhilosophy::IEPause) {
                // The I:E time includes the pause, so the pause, a percentage of the cycle, is
                // taken off: 1.33 s less 10% of 4 s leaves 0.93 s.
                return base - T * L(Type::Pause) / 100.0F;
            }
            return philosophy == TimingPhilosophy::PeakFlow ? flowTime : L(Type::TI);
        }
        return philosophy == TimingPhilosophy::IEPause ? base : L(Type::TI);
    case 5:
        if (volumeMode(mode)) {
            if (philosophy == TimingPhilosophy::PeakFlow) {
                return T - flowTime - L(Type::Tip);
            }
            if (philosophy == TimingPhilosophy::TIPause) {
                return T - L(Type::TI) - T * L(Type::Pause) / 100.0F;
            }
            return T - base;
        }
        return philosophy == TimingPhilosophy::IEPause ? T - base : T - L(Type::TI);
    case 7:
        return mode == Mode::TWINLO ? 60.0F / L(Type::Rate) - L(Type::T_high) : kInvalidSettingValue;
    // These results are plain quotients, not signed settings: in TWINLO, rate 15 and T_high 1.5
    // give 1.5 / 2.5 = 0.6.
    case 8: {
        if (mode == Mode::TWINLO) {
            return L(Type::T_high) / (60.0F / L(Type::Rate) - L(Type::T_high));
        }
        if (mode == Mode::APRV) {
            return L(Type::T_high) / L(Type::T_low);
        }
        if (volumeMode(mode)) {
            // Here the pause counts as inspiration, so it is added to TI before dividing by the
            // rest of the cycle.
            const float ti = T * L(Type::Pause) / 100.0F + L(Type::TI);
            return ti / (T - ti);
        }
        return L(Type::TI) / (60.0F / L(Type::Rate) - L(Type::TI));
    }
    default:
        // Kind 6 (a pause) is the facade's own formula; 9 and 10 have no derived value.
        return kInvalidSettingValue;
    }
}

} // namespace pneumora
