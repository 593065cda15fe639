/*
 * Builds one breath as a square pressure wave and plays it back sample by sample. callModel fills
 * the shared buffer and rewinds the read index, and ReadPaw then walks through it, so callModel
 * has to run before the first useful read. The other overrides keep no state: those that return
 * something answer with a constant or the value they were given.
 */
#include "SimulationFakeModel.h"

#include "FloatMath.h"
#include "mdlServiceHelper.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace pneumora {

mdlSimulationFakeModel& mdlSimulationFakeModel::Instance() {
    static mdlSimulationFakeModel model;
    return model;
}

void mdlSimulationFakeModel::InitModel(const QString&) {
    mdlServiceHelper::Logger::Log("Init Fake Model OK");
}

short mdlSimulationFakeModel::callRCmodel(float&, float&, int, short, short, float&, float&, float&, float&,
                                          float&, float&, float&) {
    return 1;
}

// Without a cycle (rate 0 or not a number) the wave is one sample of PEEP; a negative I:E has no
// inspiration.
float mdlSimulationFakeModel::callModel(units::PerMin setRate, units::MlPerKg, units::CmH2O setPinsp, float,
                                        units::CmH2O setPeep, float i_to_e, float, units::Seconds, float,
                                        units::CmH2O, units::CmH2O, units::Seconds, float*, float*) {
    const float rate = setRate.asFloat();
    const float pinsp = setPinsp.asFloat();
    const float peep = setPeep.asFloat();
    const bool hasCycle = std::isfinite(rate) && rate > 0.0F;
    const float cycle = hasCycle ? 60.0F / rate : 0.0F;
    // Samples per breath, rounded up: a rate of 15 gives a 4 s cycle and 200 samples of 0.02 s.
    // The minimum of 1 keeps the buffer filled when there is no cycle.
    const int length = std::max(1, FloatMath::ToInt(std::ceil(cycle * (1.0F / m_smp_interval))));
    const float ratio = std::isfinite(i_to_e) && i_to_e > 0.0F ? i_to_e : 0.0F;
    // Turns the I:E ratio into a share of the cycle: 0.5 gives 0.5 / 1.5, so 1.33 s of a 4 s cycle
    // and 67 samples after rounding up.
    const float ti = cycle * (ratio / (ratio + 1.0F));
    const int inspiratory = std::clamp(FloatMath::ToInt(std::ceil(ti * (1.0F / m_smp_interval))), 0, length);
    mdlServiceHelper::Logger::Log(QStringLiteral("Fake model samples: %1 IE: %2 Ti: %3 N_ti: %4")
                                      .arg(length)
                                      .arg(i_to_e)
                                      .arg(ti)
                                      .arg(inspiratory));
    pressure_buffer.assign(static_cast<std::size_t>(length), peep);
    std::fill_n(pressure_buffer.begin(), inspiratory, pinsp + peep);
    // A new wave is read from its first sample, even if the former one was not played to its end.
    PawIdx = 0;
    return 1.0F;
}

short mdlSimulationFakeModel::callModel_Apnea(float, float*) {
    return 0;
}

void mdlSimulationFakeModel::callModel_EndApnea(float, float*) {}

float mdlSimulationFakeModel::SetFloatParameter(const QString&, float fVal) {
    return fVal;
}

float mdlSimulationFakeModel::ModifyParameter(QByteArray&, float value, bool) {
    return value;
}

float mdlSimulationFakeModel::A_Spont_Rate_If_Patient_Is_Spont() {
    return 12.0F;
}

float mdlSimulationFakeModel::vpkg_to_vml(float, short) {
    return 12.0F;
}

float mdlSimulationFakeModel::vml_to_vpkg(float, short) {
    return 12.0F;
}

float mdlSimulationFakeModel::ReadPaw() {
    if (pressure_buffer.empty()) {
        return 0.0F;
    }
    // The index may stand one past the end, so it is clamped here to repeat the last sample.
    const float value = pressure_buffer[std::min(PawIdx, pressure_buffer.size() - 1)];
    PawIdx = std::min(PawIdx + 1, pressure_buffer.size());
    return value;
}

float mdlSimulationFakeModel::GenerateRandomValue(float minValue, float maxValue, float variability,
                                                  float previousValue) {
    // The distribution requires its lower bound first, so swapped bounds are put in order. With
    // variability 0.25, a previous value of 8 and a draw of 12, the result is 6 + 3 = 9.
    std::uniform_real_distribution<float> distribution(std::min(minValue, maxValue),
                                                       std::max(minValue, maxValue));
    return (1.0F - variability) * previousValue + variability * distribution(m_random);
}

} // namespace pneumora
