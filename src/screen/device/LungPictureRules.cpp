/*
 * Turns lung and heart measurements into sprite numbers and sizes for the picture. The functions
 * keep no state of their own: lungSize smooths through a value its caller owns, and PulseMark
 * holds its timer. Thresholds are tested in order, so the first match decides.
 */
#include "LungPictureRules.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace pneumora::lungpicture {

namespace {

// Half to even, as the picture's rules round.
double roundHalfToEven(double value) {
    // The result of nearbyint depends on the current rounding mode, so nearest is set for the call
    // and the caller's mode is put back. 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

} // namespace

bool approximatelyEqual(float a, float b) {
    const float tolerance = std::max(0.000001F * std::max(std::fabs(a), std::fabs(b)),
                                     8.0F * std::numeric_limits<float>::denorm_min());
    // The comparison is strict, so the tiny floor on the tolerance is what lets two zeros count as
    // equal.
    return std::fabs(a - b) < tolerance;
}

float predictedCompliance(float height_cm) {
    const double h = height_cm;
    if (h <= 135.0) {
        return static_cast<float>(0.000395 * std::pow(h, 2.38));
    }
    // 170 cm gives -80.9 + 229.4 - 84.3, about 64.
    return static_cast<float>(-0.0028 * h * h + 1.3493 * h - 84.268);
}

float normalInspiratoryResistance(float height_cm) {
    if (height_cm > 210.0F) {
        return 5.5F;
    }
    // Falls with height: 170 cm gives 10.2 * 0.429 + 5, about 9.4.
    return 10.2F * (1.993F - 0.0092F * height_cm) + 5.0F;
}

BronchiLook bronchiLook(float resistanceRatio) {
    // Must come first: each comparison below is false for NaN, which would end as the normal
    // sprite.
    if (std::isnan(resistanceRatio)) {
        return {.sprite = -1, .normal = false, .changes = false};
    }
    if (approximatelyEqual(resistanceRatio, -1.0F)) {
        return {.sprite = 3, .normal = false};
    }
    if (resistanceRatio > 2.2222223F) {
        return {.sprite = 0, .normal = false};
    }
    if (resistanceRatio > 1.3333334F) {
        return {.sprite = 1, .normal = false};
    }
    return {.sprite = 2, .normal = true};
}

int heartSprite(float spo2, float volume_ml, float tidalVolume_ml, float heartLungInteraction) {
    if (approximatelyEqual(spo2, -1.0F)) {
        return 0;
    }
    if (approximatelyEqual(volume_ml, 0.0F)) {
        return 1;
    }
    if (approximatelyEqual(volume_ml, tidalVolume_ml)) {
        // Widened to double for the tests, so 0.2F, which lies slightly above 0.2, gives 5.
        const double interaction = heartLungInteraction;
        if (interaction < 0.1) {
            return 2;
        }
        return interaction <= 0.2 ? 4 : 5;
    }
    return 3;
}

int lungCondition(double complianceRatio) {
    if (complianceRatio > 1.18) {
        return 0;
    }
    if (complianceRatio > 0.79) {
        return 1;
    }
    if (complianceRatio > 0.55) {
        return 2;
    }
    if (complianceRatio > 0.39) {
        return 3;
    }
    return 4;
}

int lungSize(float volume_mlPerKg, float& previousSize) {
    float size = 0.0F;
    if (volume_mlPerKg <= 10.0F) {
        const auto unsmoothed = static_cast<float>(roundHalfToEven(0.7 * volume_mlPerKg) - 1.0);
        // At 7 ml/kg, 4.9 rounds to 5 and the unsmoothed size is 4; with a previous 2 the result
        // is 3, and 4 is stored for the next frame.
        size = (previousSize + unsmoothed) / 2.0F;
        previousSize = unsmoothed;
    } else {
        size = static_cast<float>(roundHalfToEven(0.3 * volume_mlPerKg + 4.0) - 1.0);
    }
    // A NaN volume ends here, before the conversion to int, which is undefined for it.
    if (!std::isfinite(size)) {
        return 0;
    }
    return std::clamp(static_cast<int>(std::trunc(std::clamp(size, -1.0F, 10.0F))), 0, 9);
}

void PulseMark::step(float frameSeconds, int speed, float pulse_perMinute) {
    if (speed < 1) {
        return;
    }
    m_waitSeconds += frameSeconds;
    if (pulse_perMinute > 0.0F) {
        const float off = 0.2F / static_cast<float>(speed);
        // At 75 beats per minute and speed 1 the timer passes 0.6 s, drops to -0.2 and hides the
        // mark until it is back at 0, a period of 0.8 s.
        if (m_waitSeconds > 60.0F / pulse_perMinute / static_cast<float>(speed) - off) {
            m_waitSeconds = -off;
        }
    }
    m_shown = pulse_perMinute != 0.0F && m_waitSeconds >= 0.0F;
}

} // namespace pneumora::lungpicture
