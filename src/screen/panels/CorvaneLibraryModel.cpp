/*
 * Reads the closed-loop library's threshold tables row by row and publishes them as flat buffers.
 * Each update method wraps one library call in a lambda, and readTable runs it over the rows and
 * swaps the results in.
 */
#include "CorvaneLibraryModel.h"

#include "CorvaneLibrary.h"

#include <functional>

namespace pneumora {

namespace {

// The library's table read-out: the call for row 0 answers the row count; each later call fills one row
// and its count is ignored. A table without rows leaves the buffers as they were.
using RowReader = std::function<short(int row, std::vector<float>& levels, std::vector<float>& values)>;

// The reader appends to both vectors on the row 0 call too. A count of 4 therefore means calls for
// rows 0 to 3 and four levels.
bool readTable(const RowReader& read, CorvaneLibraryModel::Buffer& levelsBuffer,
               CorvaneLibraryModel::Buffer& valuesBuffer) {
    std::vector<float> levels;
    std::vector<float> values;
    const short rows = read(0, levels, values);
    if (rows <= 0) {
        return false;
    }
    for (int row = 1; row < rows; ++row) {
        read(row, levels, values);
    }
    // The buffers are replaced after the last row has been read, so a half-filled table is never
    // published.
    levelsBuffer = std::make_shared<const std::vector<float>>(std::move(levels));
    valuesBuffer = std::make_shared<const std::vector<float>>(std::move(values));
    return true;
}

} // namespace

void CorvaneLibraryModel::UpdateSpO2ThresholdsBuffers(float targetShift) {
    // Percentage points become a fraction: a shift of 2 is passed as 0.02.
    const float shift = targetShift * 0.01F;
    readTable(
        [shift](int row, std::vector<float>& levels, std::vector<float>& values) {
            float peep = 0, high = 0, low = 0, veryLow = 0;
            const short rows = CorvaneLibrary::zqt_O2threasholds(row, shift, peep, high, low, veryLow);
            levels.push_back(peep);
            // The limits are stored in rising order, unlike the call's own argument order. Row r
            // starts at index 3 * r.
            values.insert(values.end(), {veryLow, low, high});
            return rows;
        },
        _spO2PeepLevelsBuffer, _spO2LimitsBuffer);
}

// Unlike the SpO2 shift, this one is passed on unscaled. Limits take two floats per row.
void CorvaneLibraryModel::UpdateCO2ThresholdsBuffers(float targetShift, float isLobrel) {
    const auto lobrel = static_cast<short>(isLobrel);
    readTable(
        [targetShift, lobrel](int row, std::vector<float>& levels, std::vector<float>& values) {
            float ppeak = 0, high = 0, low = 0;
            const short rows =
                CorvaneLibrary::zqt_CO2threasholdsLBR(row, targetShift, lobrel, ppeak, high, low);
            levels.push_back(ppeak);
            values.insert(values.end(), {low, high});
            return rows;
        },
        _co2PPeakLevelsBuffer, _co2LimitsBuffer);
}

namespace {

// Both PEEP and FiO2 go into the one value buffer, so the level buffer stays empty and is dropped.
bool readPefios(short (*call)(int, float&, float&), CorvaneLibraryModel::Buffer& buffer, int& length) {
    CorvaneLibraryModel::Buffer unusedLevels;
    const bool read = readTable(
        [call](int row, std::vector<float>&, std::vector<float>& values) {
            float peep = 0, fio2 = 0;
            const short rows = call(row, peep, fio2);
            values.insert(values.end(), {peep, fio2});
            return rows;
        },
        unusedLevels, buffer);
    if (read) {
        // The length counts pairs, not floats: 8 floats give 4. Without rows, buffer and length
        // both keep their former values and still match.
        length = static_cast<int>(buffer->size() / 2);
    }
    return read;
}

} // namespace

void CorvaneLibraryModel::UpdatePefiosIncBuffers() {
    readPefios(&CorvaneLibrary::zqt_PEFIOS_inc, _pefiosIncBuffer, _pefiosIncBufferLength);
}

void CorvaneLibraryModel::UpdatePefiosDecBuffers() {
    readPefios(&CorvaneLibrary::zqt_PEFIOS_dec, _pefiosDecBuffer, _pefiosDecBufferLength);
}

} // namespace pneumora
