#pragma once

#include "VentCurveID.h"

#include <vector>

namespace pneumora {

// How a curve's axis sits: at the bottom, in the middle (values judged by magnitude), or placed by the
// ratio of the bounds.
enum class SpirexScaleType { PositiveOnly = 0, Symmetric = 10, PositiveNegative = 20 };

// One selectable scale of a curve: its bounds, the values that get a tick and those that get a label.
struct SpirexScale {
    float MinScale = 0.0F;
    float MaxScale = 0.0F;
    std::vector<float> ScaleMarkerPositions;
    std::vector<float> ScaleLabels;

    bool operator==(const SpirexScale&) const = default;
};

// A growing curve of the maneuver screen: one value per recorded maneuver sample, with the channel's
// caption, unit and scales. Live curves and the curves of recorded runs are both of this kind.
struct SpirexCurve {
    VentCurveID Channel = VentCurveID::None;
    int NameId = -1; // LanguageID of the caption
    int UnitId = -1; // LanguageID of the unit
    SpirexScaleType ScaleType = SpirexScaleType::PositiveOnly;
    std::vector<SpirexScale> Scales;
    int ActiveScale = 0;
    std::vector<float> Values;

    // The scale in use; an empty scale when the curve has none.
    const SpirexScale& activeScale() const;
    // Chooses the scale for the value range: the candidates hold the range, the nearest one wins, the
    // first on a tie; without a candidate the scale stays.
    void RecalculateActiveScale(float min, float max);
    // The scale choice of a recorded curve: from its first value above 0 (0 when none) to its largest.
    void chooseScaleForValues();
};

// The channel's curve with no values, as the maneuver screen's definitions describe it.
SpirexCurve makeSpirexCurve(VentCurveID channel);

} // namespace pneumora
