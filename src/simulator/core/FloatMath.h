#pragma once

#include <climits>
#include <cmath>

namespace pneumora {

// Rounding and integer conversion of the simulation's single-precision values, in one place.
class FloatMath {
public:
    // The nearest whole number; a value halfway between two goes to the even one (2.5 -> 2, 3.5 -> 4).
    static float RoundHalfToEven(float value) {
        const float rounded = std::round(value);
        if (std::fabs(value - std::trunc(value)) == 0.5F) {
            return 2.0F * std::round(value * 0.5F);
        }
        return rounded;
    }

    // Rounds to `decimals` places, half to even, computed in float.
    static float RoundHalfToEven(float value, int decimals) {
        const float scale = std::pow(10.0F, static_cast<float>(decimals));
        return RoundHalfToEven(value * scale) / scale;
    }

    // The value truncated toward zero as an int. A plain cast of NaN, an infinity or a value beyond the int
    // range is undefined: NaN gives 0, the rest saturate at the ends of the range.
    static int ToInt(float value) {
        if (std::isnan(value)) {
            return 0;
        }
        if (value >= 2147483648.0F) {
            return INT_MAX;
        }
        if (value < -2147483648.0F) {
            return INT_MIN;
        }
        return static_cast<int>(value);
    }

    // The value truncated toward zero as an int, for the breath engine's times and counts: NaN, an
    // infinity or a value beyond the int range becomes the lowest int, so a rate of 0 (an infinite cycle)
    // gives a cycle that is plainly not a time rather than a saturated one that looks like a long breath.
    static int ToIntOrLowest(double value) {
        if (!std::isfinite(value) || value >= 2147483648.0 || value < -2147483648.0) {
            return INT_MIN;
        }
        return static_cast<int>(value);
    }
};

} // namespace pneumora
