/*
 * Turns floats into the texts that the per-unit format table selects, and converts values between
 * units. The formatters first replace an invalid value with a placeholder, then round through
 * fixedPointText with "." as separator. The conversions instead pass an invalid value through, so
 * a formatter applied later still recognises it.
 */
#include "ParameterFormats.h"

#include "NumberText.h"

#include <cmath>

namespace pneumora {

namespace {

bool isInvalid(float value) {
    // Written as a negation so that NaN counts as invalid too.
    return !(value > ParameterFormats::NEGATIVE_INVALID);
}

QString invariant(double value, int decimals) {
    return fixedPointText(value, decimals, NumberCulture::Invariant);
}

// Factor conversions keep the invalid marker (anything below -999990) unchanged.
float scaled(float value, float factor) {
    // Without this test a factor below 1 would lift the marker into the valid range and it would
    // be shown as a number.
    return value < ParameterFormats::MINIMUM_VALID ? value : value * factor;
}

} // namespace

QString ratioText(float ratio, float highest) {
    // This is 1 / 9.5: below it the expiration part exceeds 9.5 and is written without decimals,
    // mirroring the test for large ratios. So 0.5 gives 1:2.0, 0.1 gives 1:10, 2.5 gives 2.5:1 and
    // 12 gives 12:1.
    constexpr float oneToNineAndAHalf = 0.10526315F;
    if (ratio < 0.01F || ratio > highest || std::isnan(ratio)) {
        return ParameterFormats::invalidText();
    }
    if (std::fabs(ratio - 1.0F) < 0.01F) {
        return QStringLiteral("1:1");
    }
    if (ratio > 9.5F) {
        return invariant(ratio, 0) + QStringLiteral(":1");
    }
    if (ratio > 1.0F) {
        return invariant(ratio, 1) + QStringLiteral(":1");
    }
    const double expiration = 1.0 / static_cast<double>(ratio);
    return QStringLiteral("1:") + invariant(expiration, ratio < oneToNineAndAHalf ? 0 : 1);
}

namespace ParameterFormats {

QString invalidText() {
    return QStringLiteral("---");
}

QString formatInteger(float value) {
    return isInvalid(value) ? invalidText() : invariant(value, 0);
}

QString format1f(float value) {
    return isInvalid(value) ? invalidText() : invariant(value, 1);
}

QString format2f(float value) {
    return isInvalid(value) ? invalidText() : invariant(value, 2);
}

QString format3f(float value) {
    return isInvalid(value) ? invalidText() : invariant(value, 3);
}

QString formatI2E(float ratio) {
    return isInvalid(ratio) ? invalidText() : ratioText(ratio, 99.0F);
}

QString formatTime_HHNN(float seconds) {
    if (isInvalid(seconds)) {
        return invalidText();
    }
    // Rounding to whole minutes comes before the split so that it carries into the hours: 3599
    // seconds become 60 minutes and print as 01:00.
    const int minutes = toIntClamped(roundHalfToEven(static_cast<double>(seconds) / 60.0));
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString formatIBW(float kilograms) {
    if (isInvalid(kilograms)) {
        return invalidText();
    }
    // The unrounded weight decides, so 29.96 prints as 30.0 but 30 prints as 30.
    return kilograms < 30.0F ? format1f(kilograms) : formatInteger(kilograms);
}

float convert_1(float value) {
    return value;
}

float convert_cm_inch(float value) {
    return value < MINIMUM_VALID ? value : value / 2.54F;
}

float convert_mmHg_Torr(float value) {
    return value;
}

// For example, 40 mmHg gives about 5.33 kPa.
float convert_mmHg_kPa(float value) {
    return scaled(value, 0.13332239F);
}

float convert_mbar_cmH2O(float value) {
    return scaled(value, 1.0197163F);
}

float convert_mbar_hPa(float value) {
    return value;
}

} // namespace ParameterFormats

} // namespace pneumora
