#pragma once

#include "SpirexCurve.h"
#include "SpirexTypes.h"

#include <utility>

namespace pneumora {

// The statistics and results of the curves of one run, copied by value.
struct mdlSavedCurveStats {
    mdlSpirexCurveType CurveType = mdlSpirexCurveType::PAW_VOL;
    int MidPoint = 0; // index of the first deflation sample; 0 when the run never deflated
    int MidPointTPause = 0;
    int Ptop = 0;
    int TPause = 0;
    float LIP = 0.0F;
    float UIP = 0.0F;
    float PDR = 0.0F;
    float Vpeep = 0.0F;
};

// One recorded pressure-volume maneuver: copies of its curves (all of the same length, one value per
// recorded sample), its statistics and results, and the local clock time of recording.
struct mdlSavedSpirexRun {
    int EpochTime = 0;
    SpirexCurve Buffer_PAW;
    SpirexCurve Buffer_VOL;
    SpirexCurve Buffer_FLO;
    SpirexCurve Buffer_PES;
    SpirexCurve Buffer_PTR;
    SpirexCurve Buffer_DV;
    mdlSavedCurveStats CurveStats;

    // The (horizontal, vertical) pair of a curve type; none for a type that names no pair.
    std::pair<const SpirexCurve*, const SpirexCurve*>
    GetBufferBySelectedCurveType(mdlSpirexCurveType type) const;
    mdlSavedCurveStats GetPVCurveStats() const { return CurveStats; }
    // The number of samples, and the mid point limited to it (a run aborted before its ramp has none).
    int sampleCount() const { return static_cast<int>(Buffer_PAW.Values.size()); }
};

} // namespace pneumora
