/*
 * Supplies stateless arithmetic for moving a value in steps: counting the steps, snapping to a
 * multiple and clamping.
 */
#include "ParameterSteps.h"

#include "FloatMath.h"

#include <algorithm>
#include <cmath>

namespace pneumora::parametersteps {

namespace {
// Below a step's ten-thousandth a quotient counts as whole.
constexpr double kWholeTolerance = 0.0001;
} // namespace

int SliderStepCount(float target, float native, float increment) {
    // Written as a negation so that a NaN increment is refused too.
    if (!(increment > 0.0F) || !std::isfinite(target) || !std::isfinite(native)) {
        return 0;
    }
    const double quotient = std::fabs(static_cast<double>(target) - static_cast<double>(native)) / increment;
    // From 1.0 to 1.25 by 0.1 the quotient 2.5 gives 3 steps.
    return std::max(0, static_cast<int>(std::ceil(quotient - kWholeTolerance)));
}

int AdjusterStepCount(float target, float native, float increment) {
    const float magnitude = std::fabs(increment);
    if (!(magnitude > 0.0F) || !std::isfinite(target) || !std::isfinite(native)) {
        return 0;
    }
    // Halves go to the even count: 2.5 gives 2 and 3.5 gives 4.
    return FloatMath::ToInt(FloatMath::RoundHalfToEven(std::fabs(target - native) / magnitude));
}

float SnapToStep(float value, float step) {
    if (step == 0.0F || !std::isfinite(step)) {
        return value;
    }
    // The remainder may be negative: 5.8 by 0.5 leaves -0.2, hence 6.0. The step's sign does not
    // matter.
    return value - std::remainder(value, step);
}

float Clamp(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

} // namespace pneumora::parametersteps
