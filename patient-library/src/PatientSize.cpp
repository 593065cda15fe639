#include "PatientSize.h"

#include <algorithm>
#include <cmath>

namespace patient {

double idealBodyWeight(double heightCm, int gender) {
    // Single precision, as the ventilator computes it, so that both sides agree to the last digit.
    auto h = static_cast<float>(heightCm);
    if (h <= 70.0f) {
        return 0.125f * h - 0.75f;
    }
    if (h <= 128.0f) {
        return 0.0037f * h * h - 0.4018f * h + 18.62f;
    }
    return gender == 1 ? 0.9049f * h - 92.006f : 0.9079f * h - 88.022f;
}

double bodySurfaceArea(double heightCm, double weightKg) {
    return std::sqrt(std::max(heightCm, 1.0) * std::max(weightKg, 1.0) / 3600.0);
}

double minuteVolumeFactor(double idealWeightKg) {
    if (idealWeightKg <= 5) {
        return 3;
    }
    if (idealWeightKg <= 15) {
        return (15 - idealWeightKg) * 0.1 + 2;
    }
    if (idealWeightKg <= 30) {
        return (30 - idealWeightKg) * 0.06666667 + 1;
    }
    return 1;
}

} // namespace patient
