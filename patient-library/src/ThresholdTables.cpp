/*
 * Supplies target bands for oxygen saturation and CO2, and PEEP steps for a given FiO2, from fixed
 * tables chosen by the patient's conditions. A band is interpolated in its table, by PEEP for
 * oxygen and by peak pressure for CO2, and then shifted and clamped so that its limits stay in
 * order. The PEEP lookup does not interpolate but steps through pairs whose FiO2 is first raised
 * to the patient's floor. Nothing here keeps state between calls.
 */
#include "ThresholdTables.h"

#include <algorithm>
#include <array>

namespace patient {

namespace {

// Each row holds the PEEP, then the very low, low and high saturation limits as fractions. Rows
// must ascend by PEEP for interpolate(); the limits never rise with PEEP, so lower saturation is
// accepted at higher pressure.
constexpr std::array<OxygenBand, 3> usualOxygen{
    {{0, 0.88, 0.94, 0.98}, {10, 0.87, 0.93, 0.97}, {25, 0.85, 0.91, 0.96}}};
constexpr std::array<OxygenBand, 3> ardsOxygen{
    {{0, 0.85, 0.90, 0.96}, {10, 0.85, 0.89, 0.95}, {25, 0.84, 0.88, 0.93}}};
constexpr std::array<OxygenBand, 3> copdOxygen{
    {{0, 0.86, 0.90, 0.95}, {10, 0.86, 0.90, 0.95}, {25, 0.85, 0.89, 0.94}}};
constexpr std::array<OxygenBand, 3> brainOxygen{
    {{0, 0.90, 0.95, 0.99}, {10, 0.90, 0.95, 0.99}, {25, 0.89, 0.94, 0.98}}};

// Each row holds the peak pressure, then the low and high CO2 limits. Here the limits never fall
// as the pressure rises, so more CO2 is accepted when ventilation already takes high pressures.
constexpr std::array<CarbonDioxideBand, 4> usualCarbonDioxide{
    {{0, 35, 41}, {25, 36, 43}, {35, 39, 47}, {50, 42, 52}}};
constexpr std::array<CarbonDioxideBand, 4> ardsCarbonDioxide{
    {{0, 35, 43}, {25, 38, 48}, {35, 42, 55}, {50, 45, 60}}};
constexpr std::array<CarbonDioxideBand, 4> copdCarbonDioxide{
    {{0, 42, 50}, {25, 44, 52}, {35, 46, 56}, {50, 48, 60}}};
constexpr std::array<CarbonDioxideBand, 4> brainCarbonDioxide{
    {{0, 33, 38}, {25, 33, 38}, {35, 34, 40}, {50, 35, 42}}};

// Pairs of PEEP and FiO2, ascending in both; peepForOxygen() stops at the first FiO2 that is too
// high and so depends on that order.
constexpr std::array<PeepOxygenPair, 9> usualRising{{{5, 0.21},
                                                     {6, 0.30},
                                                     {8, 0.40},
                                                     {10, 0.50},
                                                     {12, 0.60},
                                                     {14, 0.70},
                                                     {16, 0.80},
                                                     {18, 0.90},
                                                     {20, 1.00}}};
// The same PEEP steps as the rising table, with an equal or lower FiO2 at each. One FiO2 therefore
// gives an equal or higher PEEP here: 0.40 gives 10 against 8 in the rising table.
constexpr std::array<PeepOxygenPair, 9> usualFalling{{{5, 0.21},
                                                      {6, 0.25},
                                                      {8, 0.30},
                                                      {10, 0.40},
                                                      {12, 0.50},
                                                      {14, 0.60},
                                                      {16, 0.70},
                                                      {18, 0.80},
                                                      {20, 1.00}}};
// The ARDS tables go up to a PEEP of 24 and reach a given PEEP at an equal or lower FiO2 than the
// usual ones.
constexpr std::array<PeepOxygenPair, 10> ardsRising{{{5, 0.21},
                                                     {8, 0.30},
                                                     {10, 0.40},
                                                     {12, 0.45},
                                                     {14, 0.50},
                                                     {16, 0.60},
                                                     {18, 0.70},
                                                     {20, 0.80},
                                                     {22, 0.90},
                                                     {24, 1.00}}};
constexpr std::array<PeepOxygenPair, 10> ardsFalling{{{5, 0.21},
                                                      {8, 0.25},
                                                      {10, 0.30},
                                                      {12, 0.35},
                                                      {14, 0.40},
                                                      {16, 0.45},
                                                      {18, 0.50},
                                                      {20, 0.60},
                                                      {22, 0.70},
                                                      {24, 1.00}}};

constexpr double highestSaturation = 1.0;
// Smallest distance kept between neighbouring saturation limits.
constexpr double saturationGap = 0.01;

// The member pointers pick the column to search and the column to read, so one function serves
// both band types. Rows must not be empty, and their levels must strictly ascend, or the share
// would divide by zero.
template <typename Row>
double interpolate(std::span<const Row> rows, double x, double Row::*level, double Row::*value) {
    // Outside the table the end row's value holds; nothing is extrapolated.
    if (x <= rows.front().*level) {
        return rows.front().*value;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (x <= rows[i].*level) {
            double share = (x - rows[i - 1].*level) / (rows[i].*level - rows[i - 1].*level);
            return rows[i - 1].*value + share * (rows[i].*value - rows[i - 1].*value);
        }
    }
    return rows.back().*value;
}

} // namespace

// Brain injury goes before ARDS and ARDS before COPD. The CO2 tables rank COPD before ARDS, so a
// patient with both gets the ARDS oxygen limits and the COPD CO2 limits. The spans view constant
// tables of this file and stay valid after the call.
std::span<const OxygenBand> oxygenBands(const Conditions& c) {
    if (c.brainInjury) {
        return brainOxygen;
    }
    if (c.ards) {
        return ardsOxygen;
    }
    return c.copd ? std::span<const OxygenBand>(copdOxygen) : std::span<const OxygenBand>(usualOxygen);
}

std::span<const CarbonDioxideBand> carbonDioxideBands(const Conditions& c) {
    if (c.brainInjury) {
        return brainCarbonDioxide;
    }
    if (c.copd) {
        return copdCarbonDioxide;
    }
    return c.ards ? std::span<const CarbonDioxideBand>(ardsCarbonDioxide)
                  : std::span<const CarbonDioxideBand>(usualCarbonDioxide);
}

// Only ARDS selects another table here; brain injury and COPD use the usual pairs.
std::span<const PeepOxygenPair> risingPairs(const Conditions& c) {
    return c.ards ? std::span<const PeepOxygenPair>(ardsRising)
                  : std::span<const PeepOxygenPair>(usualRising);
}

std::span<const PeepOxygenPair> fallingPairs(const Conditions& c) {
    return c.ards ? std::span<const PeepOxygenPair>(ardsFalling)
                  : std::span<const PeepOxygenPair>(usualFalling);
}

OxygenBand shiftedOxygenBand(const OxygenBand& band, double shift) {
    shift = std::clamp(shift, -0.2, 0.05);
    OxygenBand result = band;
    // The limits are set from the top down because each one's ceiling is the limit set just
    // before, less the gap. Limits of 0.88, 0.94 and 0.98 shifted by 0.05 give high 1.00 instead
    // of 1.03, low 0.99 and very low 0.93.
    result.high = std::clamp(band.high + shift, 0.72, highestSaturation);
    result.low = std::clamp(band.low + shift, 0.71, result.high - saturationGap);
    result.veryLow = std::clamp(band.veryLow + shift, 0.70, result.low - saturationGap);
    return result;
}

CarbonDioxideBand shiftedCarbonDioxideBand(const CarbonDioxideBand& band, double shift, bool weaning) {
    shift = std::clamp(shift, -20.0, 20.0);
    CarbonDioxideBand result = band;
    // Weaning raises the high limit more than the low one and so widens the band: 35 to 41 becomes
    // 36 to 44 without a shift. The high limit stays at least 1 above the low one.
    result.low = std::max(band.low + shift + (weaning ? 1 : 0), 10.0);
    result.high = std::max(band.high + shift + (weaning ? 3 : 0), result.low + 1);
    return result;
}

// Only the FiO2 changes. Raising it to a common floor keeps the pairs in ascending order but can
// make several neighbours equal.
PeepOxygenPair flooredPair(const PeepOxygenPair& pair, const Conditions& c) {
    return {pair.peep, std::clamp(std::max(pair.fio2, c.lowestFio2), 0.21, 1.0)};
}

OxygenBand oxygenBandAt(const Conditions& c, double peep, double shift) {
    auto rows = oxygenBands(c);
    // Each limit is interpolated on its own before the shift. With the usual table a PEEP of 5
    // lies halfway between the first two rows and gives 0.875, 0.935 and 0.975.
    OxygenBand band{peep, interpolate(rows, peep, &OxygenBand::peep, &OxygenBand::veryLow),
                    interpolate(rows, peep, &OxygenBand::peep, &OxygenBand::low),
                    interpolate(rows, peep, &OxygenBand::peep, &OxygenBand::high)};
    return shiftedOxygenBand(band, shift);
}

CarbonDioxideBand carbonDioxideBandAt(const Conditions& c, double peakPressure, double shift) {
    auto rows = carbonDioxideBands(c);
    // With the usual table a peak pressure of 30 gives 37.5 to 45 before the shift and the weaning
    // offsets.
    CarbonDioxideBand band{
        peakPressure,
        interpolate(rows, peakPressure, &CarbonDioxideBand::peakPressure, &CarbonDioxideBand::low),
        interpolate(rows, peakPressure, &CarbonDioxideBand::peakPressure, &CarbonDioxideBand::high)};
    return shiftedCarbonDioxideBand(band, shift, c.weaning);
}

double peepForOxygen(std::span<const PeepOxygenPair> pairs, const Conditions& c, double fio2) {
    // Walk the floored pairs by FiO2; the first pair at or above the FiO2 gives the PEEP.
    double peep = pairs.front().peep;
    for (const PeepOxygenPair& raw : pairs) {
        PeepOxygenPair pair = flooredPair(raw, c);
        // The last pair not above the FiO2 decides: 0.45 in the usual rising table gives a PEEP of
        // 8, as the next pair needs 0.50. The small tolerance lets a value just under a table
        // entry through rounding still match. Among pairs made equal by the floor the highest PEEP
        // wins; an FiO2 below the first pair keeps that pair's PEEP.
        if (pair.fio2 > fio2 + 1e-6) {
            break;
        }
        peep = pair.peep;
    }
    // The patient's own PEEP limits override the table; std::clamp needs lowestPeep to be no
    // greater than highestPeep.
    return std::clamp(peep, c.lowestPeep, c.highestPeep);
}

} // namespace patient
