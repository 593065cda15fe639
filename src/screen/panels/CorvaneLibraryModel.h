#pragma once

#include <memory>
#include <vector>

namespace pneumora {

// The closed-loop library's threshold tables as flat float buffers, for the target graphs and the horizon
// bars. A rebuild replaces a buffer with a new one; a buffer once handed out is never written again, so a
// reader that holds it keeps a consistent table.
class CorvaneLibraryModel {
public:
    using Buffer = std::shared_ptr<const std::vector<float>>;

    // The store's `Target_shift_SpO2` (percentage points).
    void UpdateSpO2ThresholdsBuffers(float targetShift);
    // The store's `Target_shift_etCO2` and `Lobrel`.
    void UpdateCO2ThresholdsBuffers(float targetShift, float isLobrel);
    void UpdatePefiosIncBuffers();
    void UpdatePefiosDecBuffers();

    // Per row: PEEP; very-low, low and high SpO2 as fractions of 1.
    const Buffer& GetSpO2ThresholdsPeepLevelsBuffers() const { return _spO2PeepLevelsBuffer; }
    const Buffer& GetSpO2ThresholdsLimitsBuffers() const { return _spO2LimitsBuffer; }
    // Per row: Ppeak; low and high PetCO2 in mmHg.
    const Buffer& GetCO2ThresholdsPPeakLevelsBuffers() const { return _co2PPeakLevelsBuffer; }
    const Buffer& GetCO2ThresholdsLimitsBuffers() const { return _co2LimitsBuffer; }
    // Pairs (PEEP, FiO2 as a fraction).
    const Buffer& GetPefiosIncBuffer() const { return _pefiosIncBuffer; }
    const Buffer& GetPefiosDecBuffer() const { return _pefiosDecBuffer; }
    int GetPefiosIncBufferLength() const { return _pefiosIncBufferLength; }
    int GetPefiosDecBufferLength() const { return _pefiosDecBufferLength; }

private:
    Buffer _spO2LimitsBuffer = empty();
    Buffer _spO2PeepLevelsBuffer = empty();
    Buffer _co2LimitsBuffer = empty();
    Buffer _co2PPeakLevelsBuffer = empty();
    Buffer _pefiosIncBuffer = empty();
    Buffer _pefiosDecBuffer = empty();
    int _pefiosIncBufferLength = 0;
    int _pefiosDecBufferLength = 0;

    static Buffer empty() { return std::make_shared<const std::vector<float>>(); }
};

} // namespace pneumora
