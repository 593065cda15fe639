/*
 * Sets up the curves for each channel and chooses the scale their values are shown on.
 * makeSpirexCurve fills in the name, unit and candidate scales; RecalculateActiveScale later picks
 * the closest candidate that holds a given range, and chooseScaleForValues takes that range from
 * the curve's own samples. The choice is stored as an index into Scales, which activeScale turns
 * back into a scale, so the index and the list must change together.
 */
#include "SpirexCurve.h"

#include "LanguageID.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

// The largest volume a scale is chosen for, as on the live curves.
constexpr float LargestVolumeScale = 3200.0F;

SpirexScale scale(float min, float max, std::vector<float> markers, std::vector<float> labels) {
    return SpirexScale{min, max, std::move(markers), std::move(labels)};
}

int id(LanguageID languageId) {
    return static_cast<int>(languageId);
}

std::vector<SpirexScale> pressureScales() {
    // One lower bound for every scale, so that a curve can grow into the next one.
    return {scale(-5.0F, 20.0F, {0, 5, 10, 15, 20}, {0, 10, 20}),
            scale(-5.0F, 40.0F, {0, 10, 20, 30, 40}, {0, 20, 40}),
            scale(-5.0F, 60.0F, {0, 20, 40, 60}, {0, 20, 40, 60})};
}

std::vector<SpirexScale> volumeScales() {
    return {scale(0.0F, 500.0F, {0, 100, 200, 300, 400, 500}, {0, 250, 500}),
            scale(0.0F, 1000.0F, {0, 250, 500, 750, 1000}, {0, 250, 500, 750, 1000}),
            scale(0.0F, 2000.0F, {0, 500, 1000, 1500, 2000}, {0, 1000, 2000}),
            scale(0.0F, 3200.0F, {0, 800, 1600, 2400, 3200}, {0, 1600, 3200})};
}

// The bounds give only the positive half, while the markers carry both signs;
// RecalculateActiveScale allows for this through the Symmetric type.
std::vector<SpirexScale> flowScales() {
    return {scale(0.0F, 30.0F, {-30, -15, 0, 15, 30}, {-30, 0, 30}),
            scale(0.0F, 60.0F, {-60, -30, 0, 30, 60}, {-60, 0, 60}),
            scale(0.0F, 120.0F, {-120, -60, 0, 60, 120}, {-120, 0, 120})};
}

std::vector<SpirexScale> volumeDifferenceScales() {
    return {scale(0.0F, 250.0F, {0, 125, 250}, {0, 250}), scale(0.0F, 500.0F, {0, 250, 500}, {0, 500}),
            scale(0.0F, 1000.0F, {0, 500, 1000}, {0, 1000})};
}

} // namespace

const SpirexScale& SpirexCurve::activeScale() const {
    // Static, because a reference is returned and must outlive the call. A reference into Scales,
    // by contrast, lasts only until that list changes.
    static const SpirexScale empty;
    if (ActiveScale < 0 || ActiveScale >= static_cast<int>(Scales.size())) {
        return empty;
    }
    return Scales[static_cast<std::size_t>(ActiveScale)];
}

void SpirexCurve::RecalculateActiveScale(float min, float max) {
    // Without the cap a volume of 3500 would fit no scale and the old one would stay; capped to
    // 3200 it gets the largest. The lower end is set to 0 because the volume scales start there.
    if (Channel == VentCurveID::Volume) {
        max = std::min(max, LargestVolumeScale);
        min = 0.0F;
    }
    // Symmetric scales are stored with a lower bound of 0, so a negative minimum would rule all of
    // them out.
    const float lower = ScaleType == SpirexScaleType::Symmetric ? 0.0F : min;
    int chosen = -1;
    float best = 0.0F;
    for (int i = 0; i < static_cast<int>(Scales.size()); ++i) {
        const SpirexScale& candidate = Scales[static_cast<std::size_t>(i)];
        if (candidate.MinScale > lower || candidate.MaxScale < max) {
            continue;
        }
        // For pressures from 3 to 25 the 20 scale is too small; the 40 scale scores 8 + 15 = 23
        // and the 60 scale 8 + 35 = 43, so 40 is chosen.
        const float distance = std::abs(candidate.MinScale - lower) + std::abs(candidate.MaxScale - max);
        if (chosen < 0 || distance < best) {
            chosen = i;
            best = distance;
        }
    }
    // When no scale holds the range, such as a pressure of 70, the active scale stays as it was.
    if (chosen >= 0) {
        const auto first = std::find(Scales.begin(), Scales.end(), Scales[static_cast<std::size_t>(chosen)]);
        ActiveScale = static_cast<int>(first - Scales.begin());
    }
}

void SpirexCurve::chooseScaleForValues() {
    const auto positive =
        std::find_if(Values.begin(), Values.end(), [](float value) { return value > 0.0F; });
    // This is the first positive sample in recording order, not the smallest: -2, 4, 3, 18 gives
    // 4. With no positive sample it is 0.
    const float lo = positive == Values.end() ? 0.0F : *positive;
    const float hi = Values.empty() ? 0.0F : *std::max_element(Values.begin(), Values.end());
    RecalculateActiveScale(lo, hi);
}

SpirexCurve makeSpirexCurve(VentCurveID channel) {
    SpirexCurve curve;
    curve.Channel = channel;
    switch (channel) {
    case VentCurveID::Paw:
        curve.NameId = id(LanguageID::ID_CurveCaptionPressure);
        curve.UnitId = id(LanguageID::ID_CurveUnitPressure);
        curve.ScaleType = SpirexScaleType::PositiveNegative;
        curve.Scales = pressureScales();
        // Index 1 is the scale up to 40 here. It applies until a recalculation finds a fitting
        // one, so a new curve has a usable scale before it has samples.
        curve.ActiveScale = 1;
        break;
    case VentCurveID::Peso:
        curve.NameId = id(LanguageID::ID_Pes);
        curve.UnitId = id(LanguageID::ID_CurveUnitPressure);
        curve.ScaleType = SpirexScaleType::PositiveNegative;
        curve.Scales = pressureScales();
        curve.ActiveScale = 1;
        break;
    case VentCurveID::Ptp:
        curve.NameId = id(LanguageID::ID_Ptranspulm);
        curve.UnitId = id(LanguageID::ID_CurveUnitPressure);
        curve.ScaleType = SpirexScaleType::PositiveNegative;
        curve.Scales = pressureScales();
        curve.ActiveScale = 1;
        break;
    case VentCurveID::Volume:
        curve.NameId = id(LanguageID::ID_CurveCaptionVolume);
        curve.UnitId = id(LanguageID::ID_CurveUnitVolume);
        curve.Scales = volumeScales();
        curve.ActiveScale = 1;
        break;
    case VentCurveID::Flow:
        curve.NameId = id(LanguageID::ID_CurveCaptionFlow);
        curve.UnitId = id(LanguageID::ID_CurveUnitFlow);
        curve.ScaleType = SpirexScaleType::Symmetric;
        curve.Scales = flowScales();
        curve.ActiveScale = 1;
        break;
    case VentCurveID::DV:
        curve.NameId = id(LanguageID::ID_deltaV);
        curve.UnitId = id(LanguageID::ID_CurveUnitVolume);
        curve.Scales = volumeDifferenceScales();
        curve.ActiveScale = 1;
        break;
    // Other channels keep the defaults of SpirexCurve in everything but the channel.
    default:
        break;
    }
    return curve;
}

} // namespace pneumora
