// Positions in the arrays that the library fills for its caller.
#pragma once

#include <cstddef>

namespace patient {

// One more than the highest position in out: inspiredTidalVolume is 97, so a new last entry needs
// this count raised as well.
inline constexpr std::size_t modelOutputCount = 98;
inline constexpr std::size_t autoSetCount = 10;
inline constexpr std::size_t spontaneousOutputCount = 10;
inline constexpr std::size_t apneaOutputCount = 9;
inline constexpr std::size_t closedLoopOutputCount = 47;
inline constexpr std::size_t closedLoopFilledCount = 46; // the last one is the caller's
inline constexpr std::size_t weaningCount = 19;
// A finite marker instead of NaN, so it passes a check for finite values. A float holds one
// million exactly, which makes an equality comparison reliable.
inline constexpr float absent = -1000000.0f;

namespace out {
// Unscoped with a std::size_t base, so the names index an array without a cast. Values count up
// from zero in the order written, so inserting or moving a name shifts those after it.
enum : std::size_t {
    etco2,
    spo2,
    resistance,
    inspiratoryResistance,
    compliance,
    pao2,
    paco2,
    nextRate,
    deadSpace,
    vtPerIbw,
    peakPressure,
    intrinsicPeep,
    spontaneous,
    spontaneousRatio,
    hli,
    pulse,
    compartment,
    transpulmonary,
    alveolarGlobal,
    rateTotal,
    rateSpontaneous,
    rateControl,
    rateTotalAlarm,
    rateSpontaneousAlarm,
    expiratoryTimeConstant,
    inspiratoryTimeConstant,
    tidalVolume,
    minuteVolume,
    leakVolume,
    leakPercent,
    leakFlow,
    expiredMinuteVolume,
    spontaneousMinuteVolume,
    alveolarVentilation,
    oxygen,
    plateau,
    volumePressure,
    meanTidalVolume,
    meanSpontaneousVolume,
    alveolarVolume,
    co2Elimination,
    co2Slope,
    deadSpacePerIbw,
    deadSpaceShare,
    peakInspiratoryFlow,
    peakExpiratoryFlow,
    meanPressure,
    hliQuality,
    spo2Quality,
    co2Quality,
    pulseQuality,
    spo2PerFio2,
    inspiredCo2Volume,
    expiredCo2Volume,
    gender,
    height,
    inspiratoryDrivingPressure,
    expiratoryTranspulmonary,
    rapidShallow,
    occlusionPressure,
    manualVolume,
    inspiratoryPart,
    expiratoryPart,
    expiratoryTime,
    inspiratoryTime,
    workOfBreathing,
    idealWeight,
    scenarioSpeed,
    scenarioTime,
    pressureTimeProduct,
    expiredCo2Fraction,
    inspiratoryPressure,
    // Numbering jumps here: positions 72 to 88 have no name in this list.
    drivingPressure = 89,
    oesophagealHighest,
    oesophagealLowest,
    oesophagealOcclusion,
    oesophagealPressureTime,
    noninvasiveVolume,
    noninvasiveMinuteVolume,
    noninvasiveSpontaneousMinuteVolume,
    inspiredTidalVolume,
};
// Pins both sides of the jump. A name added before inspiratoryPressure would make it 72 and stop
// the build, but two swapped names would go unnoticed.
static_assert(inspiratoryPressure == 71 && inspiredTidalVolume == 97);
} // namespace out

namespace spont {
enum : std::size_t {
    lastBreathSpontaneous,
    nextBreathSpontaneous,
    lastSpontaneousRate,
    nextSpontaneousRate,
    lastInspiratoryRatio,
    lastUsedRate,
    lastUsedRatio,
    patientDrive,
    intrinsicRate,
    patientIsApneic,
};
}

namespace apnea {
// The namespace matters, as names recur with other positions: pulse is 4 here and 15 in out.
enum : std::size_t { spo2, pao2, paco2, hli, pulse, oxygen, hliQuality, spo2Quality, pulseQuality };
}

} // namespace patient
