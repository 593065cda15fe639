#pragma once

#include "PatientSeams.h"

#include <array>

namespace pneumora {

// The library's output arrays as it writes them, without the breath controller's conversions: what the
// scenario manager primes when the scene has no breath controller.
class LibraryOutputs : public IBreathOutputs {
public:
    LibraryOutputs();

    void ResetOutputs() override;
    std::shared_ptr<mdlModelOutputArray> ModelOutputs() override { return m_modelOutputs; }
    float* AutoSetOutputs() override { return m_autoSet.data(); }
    float* SpontOutputs() override { return m_spont.data(); }
    float* ApneaOutputs() override { return m_apnea.data(); }
    void UpdateOutputsPerBreath() override {}

private:
    std::shared_ptr<mdlModelOutputArray> m_modelOutputs;
    std::array<float, 10> m_autoSet{};
    std::array<float, 10> m_spont{};
    std::array<float, 9> m_apnea{};
};

} // namespace pneumora
