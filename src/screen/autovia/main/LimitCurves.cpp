/*
 * Turns the library's threshold tables into polylines for the graphs. Each curve function reads
 * flat buffers, picks x and y by column stride and offset, and scales them to display units. The
 * SpO2 and CO2 curves take x from a limits table and y from a separate levels table, whose size
 * gives the row count; the PEEP/FiO2 curves take both from one buffer of pairs.
 */
#include "LimitCurves.h"

namespace pneumora {

namespace {

int rows(const CorvaneLibraryModel::Buffer& levels) {
    return levels ? static_cast<int>(levels->size()) : 0;
}

// The static empty vector gives a null buffer something to refer to, so the returned reference
// never points at a temporary.
const std::vector<float>& values(const CorvaneLibraryModel::Buffer& buffer) {
    static const std::vector<float> none;
    return buffer ? *buffer : none;
}

// A pair (5, 0.4) becomes the point (5, 40).
Polyline pairs(const CorvaneLibraryModel::Buffer& buffer, int length) {
    return CombineBuffersToPoints(values(buffer), 2, 0, values(buffer), 2, 1, length, QPointF(1.0, 100.0));
}

} // namespace

// The limits hold three columns per row: very low, low and high SpO2 as fractions.
SpO2LimitCurves SpO2Curves(const CorvaneLibraryModel& library) {
    const auto& levels = library.GetSpO2ThresholdsPeepLevelsBuffers();
    const auto& limits = values(library.GetSpO2ThresholdsLimitsBuffers());
    const int count = rows(levels);
    // Only x is scaled: a limit of 0.88 at level 5 becomes (88, 5).
    const QPointF percent(100.0, 1.0);
    return {CombineBuffersToPoints(limits, 3, 0, values(levels), 1, 0, count, percent),
            CombineBuffersToPoints(limits, 3, 1, values(levels), 1, 0, count, percent),
            CombineBuffersToPoints(limits, 3, 2, values(levels), 1, 0, count, percent)};
}

// The limits hold two columns per row: low and high PetCO2 in mmHg.
CO2LimitCurves CO2Curves(const CorvaneLibraryModel& library) {
    const auto& levels = library.GetCO2ThresholdsPPeakLevelsBuffers();
    const auto& limits = values(library.GetCO2ThresholdsLimitsBuffers());
    const int count = rows(levels);
    const QPointF plain(1.0, 1.0);
    return {CombineBuffersToPoints(limits, 2, 0, values(levels), 1, 0, count, plain),
            CombineBuffersToPoints(limits, 2, 1, values(levels), 1, 0, count, plain)};
}

Polyline PefiosIncCurve(const CorvaneLibraryModel& library) {
    return pairs(library.GetPefiosIncBuffer(), library.GetPefiosIncBufferLength());
}

Polyline PefiosDecCurve(const CorvaneLibraryModel& library) {
    return pairs(library.GetPefiosDecBuffer(), library.GetPefiosDecBufferLength());
}

} // namespace pneumora
