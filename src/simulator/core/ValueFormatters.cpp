/*
 * Turns setting values and model outputs into the text shown for them. Settings are dispatched on
 * their type to a ratio, a time or fixed-point text. Outputs become fixed-point text first, and
 * that text, not the float, is compared with the known forms of an invalid value. Both ratio paths
 * end in ratioText, each with its own bound.
 */
#include "ValueFormatters.h"

#include "NumberText.h"
#include "ParameterFormats.h"

#include <QStringList>
#include <cmath>

namespace pneumora {

namespace {

constexpr float settingRatioBound = 999.0F;
constexpr float measuredRatioBound = 99.0F;

// A setting of 1 gives 2 (2:1), 0 gives 1, and -1 gives 1 / 2 = 0.5 (1:2). Below zero the divisor
// is greater than 1, so it cannot reach zero.
float ratioOfSignedIE(float setting) {
    return setting >= 0.0F ? setting + 1.0F : 1.0F / (1.0F - setting);
}

} // namespace

QString mdlVentilatorParameterFormater::FormatSignedIE(float setting) {
    return ratioText(ratioOfSignedIE(setting), settingRatioBound);
}

QString mdlVentilatorParameterFormater::FormatMinutesToTime(float minutes) {
    // 135 minutes split into floor(2.25) = 2 hours and a rest of 15, giving "02:15".
    const double hours = std::floor(static_cast<double>(minutes) / 60.0);
    const double rest = std::fmod(static_cast<double>(minutes), 60.0);
    return QStringLiteral("%1:%2")
        .arg(toIntClamped(hours), 2, 10, QLatin1Char('0'))
        .arg(toIntClamped(roundHalfToEven(rest)), 2, 10, QLatin1Char('0'));
}

QString mdlVentilatorParameterFormater::FormatVentilatorParameter(float value,
                                                                  mdlVentilatorParameterType type,
                                                                  int decimals) {
    switch (type) {
    case mdlVentilatorParameterType::I_2_E:
    case mdlVentilatorParameterType::Backup_I_2_E:
        return FormatSignedIE(value);
    case mdlVentilatorParameterType::SBT_Time_after:
    case mdlVentilatorParameterType::SBT_Time_before:
        return FormatMinutesToTime(value);
    default:
        return fixedPointText(value, decimals, NumberCulture::Current);
    }
}

QString mdlModelOutputFormater::FormatI2E(float ratio) {
    return ratioText(ratio, measuredRatioBound);
}

QString mdlModelOutputFormater::FormatModelOutput(float value, mdl_outNum_full_set output, int decimals) {
    // Both decimal separators are listed because the text follows the current culture.
    static const QStringList invalidTexts = {
        QStringLiteral("-2147483648"), QStringLiteral("-1000000.00"), QStringLiteral("-1000000.0"),
        QStringLiteral("-1000000,00"), QStringLiteral("-1000000,0"),  QStringLiteral("-1000000"),
    };
    QString text = fixedPointText(value, decimals < 0 ? 0 : decimals, NumberCulture::Current);
    // An invalid ratio is no ratio: it shows as any invalid value does.
    if (output == mdl_outNum_full_set::I_2_E && !invalidTexts.contains(text)) {
        text = FormatI2E(value);
    }
    // Tested on the value with no decimals, so neither the requested decimals nor a ratio text set
    // above can hide this marker.
    if (fixedPointText(value, 0, NumberCulture::Current) == QLatin1String("-10000000000")) {
        return INVALID_VALUE_DISPLAY();
    }
    return invalidTexts.contains(text) ? INVALID_VALUE_DISPLAY() : text;
}

} // namespace pneumora
