/*
 * Maps a curve type to two of the run's own buffers; the returned pointers are valid only as long
 * as the run, and both are null for a type without a pair.
 */
#include "mdlSavedSpirexRun.h"

namespace pneumora {

std::pair<const SpirexCurve*, const SpirexCurve*>
mdlSavedSpirexRun::GetBufferBySelectedCurveType(mdlSpirexCurveType type) const {
    switch (type) {
    case mdlSpirexCurveType::PAW_VOL:
    case mdlSpirexCurveType::PAW_VOL_DV:
        return {&Buffer_PAW, &Buffer_VOL};
    case mdlSpirexCurveType::PAW_FLO:
        return {&Buffer_PAW, &Buffer_FLO};
    case mdlSpirexCurveType::PES_VOL:
        return {&Buffer_PES, &Buffer_VOL};
    case mdlSpirexCurveType::PTR_VOL:
        return {&Buffer_PTR, &Buffer_VOL};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace pneumora
