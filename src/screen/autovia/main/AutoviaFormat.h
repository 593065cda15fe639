#pragma once

#include "Parameter.h"

#include <QString>
#include <cmath>

namespace pneumora {

// Values below this are absent and read "---".
inline constexpr float autoviaAbsent = -1000000.0F;

// Rounds half to even at one decimal, as the kPa figures are shown.
inline float roundToTenthHalfEven(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

// One decimal, half to even; absent values read "---".
inline QString formatOneDecimal(float value) {
    if (!(value > autoviaAbsent)) {
        return QStringLiteral("---");
    }
    return QString::number(static_cast<double>(roundToTenthHalfEven(value)), 'f', 1);
}

inline QString formatPercent(float value) {
    return Parameter::format(ParamUnit::PERCENT, value);
}

inline QString formatPressure(float value) {
    return Parameter::format(ParamUnit::MILLIBARS, value);
}

} // namespace pneumora
