/*
 * Rounds numbers half to even and writes them as fixed-point text. fixedPointText scales and
 * rounds the value itself, then lets QLocale write the digits.
 */
#include "NumberText.h"

#include <QLocale>
#include <cfenv>
#include <cmath>
#include <limits>

namespace pneumora {

double roundHalfToEven(double value) {
    // The caller's rounding mode is restored below, so other arithmetic is unaffected.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

int toIntClamped(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // The bounds are tested before the cast, because casting an out-of-range double to int is
    // undefined.
    if (value <= lowest) {
        return std::numeric_limits<int>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

QString fixedPointText(double value, int decimals, NumberCulture culture) {
    const int digits = decimals < 0 ? 0 : decimals;
    double rounded = value;
    // For example, 0.125 at 2 decimals scales to 12.5, rounds to 12 and prints 0.12. If scaling
    // overflows, the value stays as it was.
    if (std::isfinite(value) && digits <= 15) {
        const double scale = std::pow(10.0, digits);
        const double scaled = roundHalfToEven(value * scale);
        if (std::isfinite(scaled)) {
            rounded = scaled / scale;
        }
    }
    if (rounded == 0.0) {
        rounded = 0.0; // drops the sign of -0
    }
    QLocale locale = culture == NumberCulture::Invariant ? QLocale::c() : QLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(rounded, 'f', digits);
}

} // namespace pneumora
