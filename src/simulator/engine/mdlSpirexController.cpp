/*
 * Records the samples of a pressure-volume maneuver and derives its results from them. Init
 * empties the recording, WriteData appends a sample at a time, and Calculation then splits the
 * recording at _midPoint into inflation and deflation. The spirex functions work on copies of
 * pressure and volume, so the recorded curves stay complete for GetCurve. An aborted or
 * unsplittable recording gets fixed results instead of an analysis.
 */
#include "mdlSpirexController.h"

#include "BreathArithmetic.h"
#include "PVAnalysis.h"
#include "mdlBackBoneVentilator.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pneumora {

Q_LOGGING_CATEGORY(lcSpirex, "pneumora.engine.spirex", QtWarningMsg)

using Setting = mdlVentilatorParameterType;
using ModelOut = mdl_outNum_full_set;

namespace {
constexpr float Invalid = mdlSpirexController::INVALID_VALUE;
constexpr float AbortedPeepVolume = 5.0F;

// Accepts exact zero and the smallest subnormal of either sign, so in practice a pressure such as
// 0.001 is not zero.
bool isZero(float value) {
    return std::fabs(value) <= std::numeric_limits<float>::denorm_min();
}

// Of two neighbouring points, the one whose pressure lies nearer the reference; the second when equally near.
std::size_t nearer(const std::vector<float>& pressure, std::size_t first, std::size_t second,
                   float reference) {
    return std::fabs(pressure[first] - reference) < std::fabs(pressure[second] - reference) ? first : second;
}
} // namespace

mdlSpirexController::mdlSpirexController(mdlBackBoneVentilator& breathController)
    : m_breath(breathController) {}

void mdlSpirexController::UpdateParameters(mdlVentilatorParameterType type, float value) {
    switch (type) {
    case Setting::Ptop:
        lPtop = value;
        break;
    case Setting::End_PEEP:
        lEndPEEP = value;
        break;
    case Setting::Pstart:
        lPStart = value;
        break;
    case Setting::Ramp_speed:
        lRampSpeed = value;
        break;
    case Setting::Tpause:
        TimePause = value;
        break;
    default:
        // Other parameters do not enter the duration, so they leave without recomputing it.
        return;
    }
    UpdateManueverTime();
}

// Without a settings source the present values stay and only the duration is recomputed.
void mdlSpirexController::LoadAllData() {
    if (auto* settings = m_breath.Environment().settings(); settings != nullptr) {
        lPStart = settings->GetCurrentValue(Setting::Pstart);
        lPtop = settings->GetCurrentValue(Setting::Ptop);
        lEndPEEP = settings->GetCurrentValue(Setting::End_PEEP);
        TimePause = settings->GetCurrentValue(Setting::Tpause);
        lRampSpeed = settings->GetCurrentValue(Setting::Ramp_speed);
    }
    UpdateManueverTime();
}

// The announced duration counts the pause and a rise and fall between start and top pressure.
void mdlSpirexController::UpdateManueverTime() {
    // A pause of 2, a start of 0, a top of 40 and a ramp speed of 5 give 2 + 80 / 5 = 18.
    ManeuverTime = static_cast<float>(breath::roundToInt(TimePause + (lPtop - lPStart) * 2.0F / lRampSpeed));
}

void mdlSpirexController::Init(float /*time*/) {
    qCInfo(lcSpirex, "Start Spirex");
    _rawData.clear();
}

// A number of the lung's time constants (R x C of the last breath, in ms), within bounds.
float mdlSpirexController::WaitTime(int timeConstants, float shortest, float longest) const {
    const float timeConstant =
        m_breath.ModelOutput(ModelOut::MDL_O_R_RES) * m_breath.ModelOutput(ModelOut::MDL_O_C);
    // Clamping comes before rounding: a time constant of 500 ms taken 3 times gives 1500, which is
    // then held between the caller's bounds.
    const float wait = std::clamp(timeConstant * static_cast<float>(timeConstants), shortest, longest);
    return breath::roundTwoDecimals(wait);
}

float mdlSpirexController::GetWaitTimeBeforeManeuver() const {
    return WaitTime(RCTimeWaitBeforeManeuver, min_waitTime_before_ms, max_waitTime_before_ms);
}

float mdlSpirexController::GetWaitTimeAfterManeuver() const {
    return WaitTime(RCTimeWaitAfterManeuver, min_waitTime_after_ms, max_waitTime_after_ms);
}

void mdlSpirexController::WriteData(float t, float paw, float volume, float peso, float flow, float ptp) {
    // Flow is stored scaled, so 500 passed in reads back as 30 from the curve getters.
    _rawData.push_back({t, paw, volume, peso, flow * 0.06F, ptp, 0.0F});
}

// The three points become invalid and the difference buffer empty, but vPeep becomes 5, so vPeep
// alone does not reveal an aborted run.
void mdlSpirexController::SetAborted() {
    vPeep = AbortedPeepVolume;
    lip_uip_pdr.fill(Invalid);
    DVBuffer.clear();
}

void mdlSpirexController::Calculation(bool ManueverAborted) {
    if (ManueverAborted) {
        SetAborted();
        return;
    }
    std::vector<float> pressure;
    std::vector<float> volume;
    for (const auto& point : _rawData) {
        pressure.push_back(point.Pressure);
        volume.push_back(point.Volume);
    }
    // The match is exact, so _midPoint has to be the very time value of a recorded sample; a
    // merely close one ends in the aborted results.
    const auto midpoint = std::find_if(_rawData.begin(), _rawData.end(),
                                       [this](const PVPoint& point) { return point.time == _midPoint; });
    // Without an inflation and a deflation limb there is nothing to analyse.
    if (midpoint == _rawData.end() || midpoint == _rawData.begin()) {
        SetAborted();
        return;
    }
    int firstDeflation = static_cast<int>(midpoint - _rawData.begin());
    volume = spirex::volumeOffset(std::move(volume));
    // Hold removal shortens both vectors and moves the split, so the steps below must use the
    // returned index and not the recorded one.
    firstDeflation = spirex::holdRemoval(pressure, volume, firstDeflation);
    DVBuffer = spirex::dvBuffer(pressure, volume, firstDeflation);
    lip_uip_pdr = spirex::inflectionPoints(pressure, volume, firstDeflation);
    auto* settings = m_breath.Environment().settings();
    const float peep = settings == nullptr ? 0.0F : settings->GetCurrentValue(Setting::PEEP);
    vPeep = spirex::volumeAtPeep(pressure, volume, lPStart, peep);
}

// The recorded samples are kept, so the curves up to the abort can still be read until the next
// Init.
void mdlSpirexController::AbortRunning() {
    if (IsRunning) {
        Calculation(true);
        IsRunning = false;
    }
}

namespace {
float pointValue(const PVPoint& point, VentCurveID curve) {
    switch (curve) {
    case VentCurveID::Peso:
        return point.Peso;
    case VentCurveID::Flow:
        return point.Flow;
    case VentCurveID::Ptp:
        return point.Ptp;
    case VentCurveID::Volume:
        return point.Volume;
    default:
        // Any curve not listed reads as pressure, including DV when it is asked for through
        // GetLatestCurveValue.
        return point.Pressure;
    }
}
} // namespace

float mdlSpirexController::GetLatestCurveValue(VentCurveID curveID) const {
    if (_rawData.empty()) {
        return 0.0F;
    }
    const float value = pointValue(_rawData.back(), curveID);
    // A single sample cannot be shifted by the minimum of the whole curve, as GetCurve does, so a
    // negative volume is cut to 0 here.
    return curveID == VentCurveID::Volume ? std::max(0.0F, value) : value;
}

std::vector<float> mdlSpirexController::GetCurve(VentCurveID curveID) const {
    if (curveID == VentCurveID::DV) {
        return DVBuffer;
    }
    std::vector<float> values;
    values.reserve(_rawData.size());
    for (const auto& point : _rawData) {
        values.push_back(pointValue(point, curveID));
    }
    return curveID == VentCurveID::Volume ? spirex::volumeOffset(std::move(values)) : values;
}

namespace spirex {

// Shifts the curve so that its smallest volume is 0: -20, 30, 100 becomes 0, 50, 120.
std::vector<float> volumeOffset(std::vector<float> volume) {
    if (volume.empty()) {
        return volume;
    }
    const float smallest = *std::min_element(volume.begin(), volume.end());
    for (auto& value : volume) {
        value -= smallest;
    }
    return volume;
}

// Removes the run of samples at the top pressure that ends the inflation, the first of that run
// included, and returns the new split index. Pressures 0, 10, 20, 40, 40, 40, 30 with a split of 6
// become 0, 10, 20, 30 with a split of 3. The comparison is exact, so a plateau that wavers is cut
// only back to its last change.
int holdRemoval(std::vector<float>& pressure, std::vector<float>& volume, int firstDeflation) {
    const int last = firstDeflation - 1;
    if (last < 0) {
        return 0;
    }
    const float top = pressure[static_cast<std::size_t>(last)];
    for (int n = last; n >= 2; --n) {
        if (pressure[static_cast<std::size_t>(n - 1)] != top) {
            pressure.erase(pressure.begin() + n, pressure.begin() + last + 1);
            volume.erase(volume.begin() + n, volume.begin() + last + 1);
            return n;
        }
    }
    return last;
}

namespace {

// For each inflation sample, finds the deflation volume at about the same pressure and subtracts
// the inflation volume. Entry i of the result belongs to inflation sample i, and the result has m
// + 1 entries.
std::vector<float> inflationBased(const std::vector<float>& pressure, const std::vector<float>& volume,
                                  int m) {
    const auto n = static_cast<int>(pressure.size());
    std::vector<float> buffer;
    int start = 0;
    // When the inflation has more samples than the deflation, the surplus at its start is filled
    // with invalid entries to keep the indices aligned: n = 10 and m = 6 skip the first 2.
    if (2 * m - n > 0) {
        buffer.assign(static_cast<std::size_t>(2 * m - n), Invalid);
        start = 2 * m - n;
    }
    float reference = Invalid;
    for (int i = start; i < m; ++i) {
        const float target = pressure[static_cast<std::size_t>(i)];
        // Searching back from the end of the deflation meets the low pressures first. For a target
        // of 10 and closing pressures 12 and 4, the search stops at 12, which is nearer than 4, so
        // its volume is used. A stop at the very last sample has no lower neighbour and gives an
        // invalid reference.
        for (int j = n - 1; j >= m + 1; --j) {
            if (pressure[static_cast<std::size_t>(j)] >= target) {
                reference = j < n - 1 ? volume[nearer(pressure, static_cast<std::size_t>(j + 1),
                                                      static_cast<std::size_t>(j), target)]
                                      : Invalid;
                break;
            }
        }
        buffer.push_back(reference == Invalid ? Invalid : reference - volume[static_cast<std::size_t>(i)]);
    }
    buffer.push_back(0.0F);
    return buffer;
}

// The mirror case: for each deflation sample, subtracts the inflation volume at about the same
// pressure. It walks the deflation backwards, so the entries run from its late samples towards the
// split.
std::vector<float> deflationBased(const std::vector<float>& pressure, const std::vector<float>& volume,
                                  int m) {
    const auto n = static_cast<int>(pressure.size());
    std::vector<float> buffer;
    float reference = Invalid;
    // At most m - 1 samples are taken: n = 10 and m = 4 visit 7, 6 and 5, while n = 10 and m = 6
    // start at the last sample, 9.
    for (int j = std::min(2 * m - 1, n - 1); j >= m + 1; --j) {
        const float target = pressure[static_cast<std::size_t>(j)];
        for (int i = 0; i < m; ++i) {
            if (target <= pressure[static_cast<std::size_t>(i)]) {
                // A target at or below the first inflation pressure has no lower neighbour to
                // compare with, so it has no reference.
                reference = i > 0 ? volume[nearer(pressure, static_cast<std::size_t>(i - 1),
                                                  static_cast<std::size_t>(i), target)]
                                  : Invalid;
                break;
            }
        }
        buffer.push_back(reference == Invalid ? Invalid : volume[static_cast<std::size_t>(j)] - reference);
    }
    return buffer;
}

} // namespace

std::vector<float> dvBuffer(const std::vector<float>& pressure, const std::vector<float>& volume,
                            int firstDeflation) {
    const auto n = static_cast<int>(pressure.size());
    const int m = firstDeflation;
    if (n == 0) {
        return {};
    }
    const float first = pressure.front();
    const float last = pressure.back();
    // The choice depends on which limb has more samples and which end has the higher pressure.
    // With n = 10 and m = 6, a curve from 0 to 5 is based on inflation and one from 5 to 0 on
    // deflation.
    const bool fromInflation = (n - m > m && first > last) || (n - m <= m && first <= last);
    return fromInflation ? inflationBased(pressure, volume, m) : deflationBased(pressure, volume, m);
}

std::array<float, 3> inflectionPoints(const std::vector<float>& pressure, const std::vector<float>& volume,
                                      int firstDeflation) {
    std::array<float, 3> points{Invalid, Invalid, Invalid};
    if (pressure.empty()) {
        return points;
    }
    const auto count = static_cast<int>(pressure.size());
    // The split hands over two index and count pairs: 50 samples with a split of 30 give 0, 30 for
    // inflation and 30, 20 for deflation.
    PVAnalysis::eval(pressure, volume, 0, firstDeflation, firstDeflation, count - firstDeflation, points[0],
                     points[1], points[2]);
    const auto [lowest, highest] = std::minmax_element(pressure.begin(), pressure.end());
    for (auto& point : points) {
        // A point outside the measured pressures would be an extrapolation, so it is discarded;
        // each point is judged on its own.
        if (point < *lowest || point > *highest) {
            point = Invalid;
        }
    }
    return points;
}

// Gives the volume at the PEEP pressure relative to the volume at zero pressure, and so needs a
// maneuver that starts at zero. Pressures 0, 0, 4, 6 with volumes 0, 10, 50, 80 and a PEEP of 5
// give 80 - 10 = 70, as the tie between 4 and 6 goes to the later sample.
float volumeAtPeep(const std::vector<float>& pressure, const std::vector<float>& volume, float startPressure,
                   float peep) {
    if (!isZero(startPressure)) {
        return Invalid;
    }
    float zeroVolume = 0.0F;
    for (std::size_t i = 1; i < pressure.size(); ++i) {
        // This precedes the PEEP test so that a PEEP of 0 uses the current sample's volume as its
        // baseline and yields 0.
        if (isZero(pressure[i])) {
            zeroVolume = volume[i];
        }
        if (pressure[i] >= peep) {
            return volume[nearer(pressure, i - 1, i, peep)] - zeroVolume;
        }
    }
    return -zeroVolume;
}

} // namespace spirex

} // namespace pneumora
