/*
 * Computes ideal body weight from height and gender, and brings a height given in either unit into
 * its limits together with its counterpart in the other unit.
 */
#include "PatientBody.h"

#include "FloatMath.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {
constexpr float cmPerInch = 2.54F;
}

float PatientBody::calculateIBW(float heightCm, mdlGender gender) {
    const float h = heightCm;
    // Gender plays no part up to 128 cm. A height of 70 cm gives 0.125 * 70 - 0.75 = 8 kg; at 180
    // cm a male gets 75.4 kg and a female about 70.9 kg.
    if (h <= 70.0F) {
        return 0.125F * h - 0.75F;
    }
    if (h <= 128.0F) {
        return 0.0037F * h * h - 0.4018F * h + 18.62F;
    }
    return gender == mdlGender::Female ? 0.9049F * h - 92.006F : 0.9079F * h - 88.022F;
}

// A height that is not a number takes the lower limit, like any height below it.
PatientBody::Height PatientBody::FromCm(float cm) {
    // This has to come before the clamp, which would let a value that is not a number through.
    cm = std::isnan(cm) ? static_cast<float>(MinHeightCm) : cm;
    const float clamped = std::clamp(cm, static_cast<float>(MinHeightCm), static_cast<float>(MaxHeightCm));
    return {clamped, FloatMath::RoundHalfToEven(clamped / cmPerInch)};
}

PatientBody::Height PatientBody::FromInch(float inch) {
    inch = std::isnan(inch) ? static_cast<float>(MinHeightInch) : inch;
    const float clamped =
        std::clamp(inch, static_cast<float>(MinHeightInch), static_cast<float>(MaxHeightInch));
    // Only the inches are clamped: 51 in is 129.54 cm and becomes 130, while 98 in is 248.92 cm
    // and becomes 249, so this way never reaches 250 cm.
    return {InchToWholeCm(clamped), clamped};
}

float PatientBody::InchToWholeCm(float inch) {
    return FloatMath::RoundHalfToEven(inch * cmPerInch);
}

} // namespace pneumora
