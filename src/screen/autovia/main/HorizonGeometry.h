#pragma once

#include <optional>

namespace pneumora {

// Where a horizon bar draws a value against its current target limits, in percent of the bar's width:
// the marker, and the target box's two ends.
struct HorizonPlacement {
    float xVal = 50.0F;
    float boxLow = 25.0F;
    float boxHigh = 75.0F;
};

// Inside the limits the box fills the middle half and the marker moves through it. Outside, the bar
// rescales so that the marker stays between 10 and 90 %: within `first` half-widths of the range the box
// keeps its place, then it shrinks, and beyond `second` half-widths it slides away from the marker. Equal
// limits give no range to scale by: no placement.
std::optional<HorizonPlacement> AdjustTargetAndBox(float value, float lowLimit, float highLimit,
                                                   float firstLimitMultiplier, float secondLimitMultiplier);

} // namespace pneumora
