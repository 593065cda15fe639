#pragma once

#include <climits>
#include <cmath>

namespace pneumora::breath {

// Conversion of the breath engine's computed values to whole numbers. A plain cast of NaN, an infinity
// or a value beyond the int range is undefined in C++; here every such value becomes the lowest int, so
// a rate of 0 (an infinite cycle) gives a cycle that is plainly not a time.
inline int toIntOrLowest(double value) {
    if (!std::isfinite(value) || value >= 2147483648.0 || value < -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// The value rounded to the nearest whole number, ties to even, computed in double precision.
inline int roundToInt(double value) {
    return toIntOrLowest(std::nearbyint(value));
}

// The value truncated toward zero.
inline int truncToInt(double value) {
    return toIntOrLowest(value);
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
