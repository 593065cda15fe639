/*
 * Computes marker and target box positions in percent, scaling the bar by how far the value lies
 * outside its limits.
 */
#include "HorizonGeometry.h"

#include <algorithm>

namespace pneumora {

std::optional<HorizonPlacement> AdjustTargetAndBox(float value, float lowLimit, float highLimit, float first,
                                                   float second) {
    const float lo = lowLimit;
    const float hi = highLimit;
    // Written as a negation so that NaN limits are refused along with equal or reversed ones.
    if (!(hi > lo)) {
        return std::nullopt;
    }
    const float mid = lo + (hi - lo) / 2.0F;
    const float half = hi - mid;
    HorizonPlacement placement;
    if (value >= lo && value <= hi) {
        placement.xVal = (value - lo) / (hi - lo) * 50.0F + 25.0F;
        return placement;
    }
    float centre = 50.0F;
    float edge = 0.0F;
    float scale = 0.0F;
    // Example with limits 90 and 94 and multipliers 0.6 and 5: the edges are 88.8 and 80. Value 89
    // puts the marker at 12.5 and the box at 25 to 75; value 85 puts them at 10 and about 38.6 to
    // 61.4. At 79 the box centre moves to 54.
    if (value < lo) {
        const float nearEdge = lo - half * first;
        const float farEdge = lo - half * second;
        if (value > nearEdge) {
            edge = nearEdge;
        } else if (value > farEdge) {
            edge = value;
        } else {
            centre = std::min((farEdge - value) * 8.0F / half + 50.0F, 80.0F);
            edge = farEdge;
        }
        scale = 40.0F / (mid - edge);
        // Beyond the far edge the scale stops shrinking, so this bound is what keeps the marker at
        // 10.
        placement.xVal = std::max(50.0F - (mid - value) * scale, 10.0F);
    } else {
        const float nearEdge = hi + half * first;
        const float farEdge = hi + half * second;
        if (value < nearEdge) {
            edge = nearEdge;
        } else if (value < farEdge) {
            edge = value;
        } else {
            centre = std::max(50.0F - (value - farEdge) * 8.0F / half, 20.0F);
            edge = farEdge;
        }
        scale = 40.0F / (edge - mid);
        placement.xVal = std::min((value - mid) * scale + 50.0F, 90.0F);
    }
    placement.boxLow = centre - half * scale;
    placement.boxHigh = centre + half * scale;
    return placement;
}

} // namespace pneumora
