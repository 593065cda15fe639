#pragma once

#include "FloatMath.h"

#include <cmath>

namespace pneumora::breath {

// Conversion of the breath engine's computed values to whole numbers; what is not a number becomes the
// lowest int (FloatMath::ToIntOrLowest).

// The value rounded to the nearest whole number, ties to even, computed in double precision.
inline int roundToInt(double value) {
    return FloatMath::ToIntOrLowest(std::nearbyint(value));
}

// The value truncated toward zero.
inline int truncToInt(double value) {
    return FloatMath::ToIntOrLowest(value);
}

// Rounded to two decimals, ties to even.
inline float roundTwoDecimals(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// The inspiratory time of a cycle from the signed I:E setting: x means (x + 1):1 for x >= 0 and 1:(1 - x)
// below. Same unit as the cycle.
inline float inspiratoryTimeFromIE(float ie, float cycle) {
    const float ratio = ie >= 0.0F ? ie + 1.0F : 1.0F / (1.0F - ie);
    return ratio / (ratio + 1.0F) * cycle;
}

} // namespace pneumora::breath
