/*
 * Turns oxygen pressure into saturation and content, and inverts content back to pressure by
 * Newton steps that use the curve's own derivative, so curve and slope must change together.
 */
#include "OxygenDissociation.h"

#include <algorithm>

namespace patient {

namespace {
constexpr double halfSaturationTerm = 23400;
constexpr double dissolvedPerMmHg = 0.00003; // ml O2 per ml blood per mmHg
// Keeps the pressure off zero, where a step limited to half or double could never move it.
constexpr double lowestPressure = 1;
constexpr double highestPressure = 800;
} // namespace

double oxygenSaturation(double po2) {
    double p = std::clamp(po2, 0.0, highestPressure);
    double x = p * p * p + 150 * p;
    return x / (x + halfSaturationTerm);
}

double oxygenSaturationSlope(double po2) {
    double p = std::clamp(po2, 0.0, highestPressure);
    double x = p * p * p + 150 * p;
    double sum = x + halfSaturationTerm;
    return halfSaturationTerm * (3 * p * p + 150) / (sum * sum);
}

double oxygenContent(double po2, double capacity) {
    return capacity * oxygenSaturation(po2) + dissolvedPerMmHg * std::clamp(po2, 0.0, highestPressure);
}

double refinePartialPressure(double guess, double content, double capacity) {
    double p = std::clamp(guess, lowestPressure, highestPressure);
    for (int i = 0; i < 2; ++i) {
        double error = oxygenContent(p, capacity) - content;
        double slope = capacity * oxygenSaturationSlope(p) + dissolvedPerMmHg;
        // The curve flattens at high pressure, so a raw step could overshoot; two passes take a
        // guess of 1 to at most 4.
        p = std::clamp(p - error / slope, 0.5 * p, 2 * p);
        p = std::clamp(p, lowestPressure, highestPressure);
    }
    return p;
}

} // namespace patient
