/*
 * Sums up one breath from its drawn samples and turns the sums into monitored outputs. Restart
 * opens a breath, Add accumulates volumes, peaks, plateau and phase lengths, and WriteTo derives
 * rates and ratios from them. Add ignores samples until Restart has run, and again after Discard.
 * WriteTo divides by the phase lengths, so it needs Complete to have answered true first.
 */
#include "BreathMeasurement.h"

#include <algorithm>

namespace pneumora {

namespace {
constexpr float InvalidValue = -1000000.0F;
// 1 ml/s is 60 ml/min, so 500 ml/s reads as 30 l/min.
constexpr float LitresPerMinutePerMlPerSecond = 0.06F;
// Below this the pressure above PEEP is too small for a compliance to mean anything.
constexpr float SmallestDrivingPressure = 0.5F;
// A pause this long lets the pressure settle to the plateau; a single sample without flow does not.
constexpr float ShortestPlateauMs = 100.0F;

// Indexes by the enum value with no resizing, so the vector must already reach past each output
// used.
float& at(std::vector<float>& outputs, mdl_outNum_full_set output) {
    return outputs[static_cast<std::size_t>(output)];
}
} // namespace

const std::vector<mdl_outNum_full_set>& BreathMeasurement::MeasuredOutputs() {
    using O = mdl_outNum_full_set;
    // Holds the same outputs that WriteTo assigns; a change to one needs the same change to the
    // other.
    static const std::vector<O> outputs{
        O::MDL_O_PMAX,     O::MDL_O_P_MEAN,    O::MDL_O_P_PLAT,
        O::Cstat,          O::MDL_O_F_MX_INSP, O::MDL_O_F_MX_EXP,
        O::MDL_O_VT_INSP,  O::MDL_O_VT,        O::VTE,
        O::VTESpont,       O::MDL_O_V_EXP_MIN, O::MDL_O_V_EXP_MIN_S,
        O::MDL_O_VLEAK,    O::MDL_O_MV_LEAK,   O::MDL_O_P_LEAK,
        O::MDL_O_F_TOTAL,  O::MDL_O_RR_TOTAL,  O::MDL_O_F_SPONT,
        O::MDL_O_RR_SPONT, O::MDL_O_F_CONTROL, O::Fspont_2_Ftotal,
        O::MDL_O_T_INSP,   O::MDL_O_I,         O::MDL_O_T_EXP,
        O::MDL_O_E,        O::I_2_E,
    };
    return outputs;
}

void BreathMeasurement::Restart(float samplePeriodMs) {
    *this = BreathMeasurement{};
    m_periodMs = samplePeriodMs > 0.0F ? samplePeriodMs : 20.0F;
    m_open = true;
}

void BreathMeasurement::Discard() {
    *this = BreathMeasurement{};
}

void BreathMeasurement::Add(const DrawnSample& sample) {
    if (!m_open) {
        return;
    }
    const double seconds = m_periodMs * 0.001;
    // The first sample seeds the peak, so a breath with only negative pressures doesn't report the
    // default 0.
    m_peakPressure = m_samples == 0 ? sample.pressure : std::max(m_peakPressure, sample.pressure);
    ++m_samples;
    if (sample.inspiration) {
        m_inspiredVolume += sample.flow * seconds;
        m_peakInspiratoryFlow = std::max(m_peakInspiratoryFlow, sample.flow);
        // One inspiratory sample with flow restarts the run: at 20 ms a plateau needs five pause
        // samples in a row. Expiratory samples don't touch it, so the plateau lasts until WriteTo.
        m_pauseMs = sample.pause ? m_pauseMs + m_periodMs : 0.0F;
        if (m_pauseMs >= ShortestPlateauMs) {
            m_plateau = sample.pressure;
        } else {
            m_plateau.reset();
        }
    } else {
        // Expiratory flow is negative, so subtracting it makes the volume grow: -500 ml/s over 20
        // ms adds 10 ml.
        m_expiredVolume -= sample.flow * seconds;
        m_peakExpiratoryFlow = std::max(m_peakExpiratoryFlow, -sample.flow);
        m_endExpiratoryPressure = sample.pressure;
    }
    // Volumes, peaks and plateau already include the hold sample; the mean pressure's sum and its
    // divisor both leave it out.
    if (sample.hold) {
        return;
    }
    m_pressureSum += sample.pressure;
    ++(sample.inspiration ? m_inspirationSamples : m_expirationSamples);
}

bool BreathMeasurement::Complete() const {
    return m_open && m_inspirationSamples > 0 && m_expirationSamples > 0;
}

void BreathMeasurement::WriteTo(std::vector<float>& outputs, const BreathContext& context) const {
    using O = mdl_outNum_full_set;
    const float inspiration = static_cast<float>(m_inspirationSamples) * m_periodMs * 0.001F;
    const float expiration = static_cast<float>(m_expirationSamples) * m_periodMs * 0.001F;
    // Breaths per minute: 1 s of inspiration and 2 s of expiration give 20.
    const float rate = 60.0F / (inspiration + expiration);
    const float spontaneousRate = context.spontaneous ? rate : 0.0F;
    const auto expired = static_cast<float>(std::max(0.0, m_expiredVolume));
    const auto inspired = static_cast<float>(std::max(0.0, m_inspiredVolume));
    const float leak = std::max(0.0F, context.leakVolume);

    at(outputs, O::MDL_O_PMAX) = m_peakPressure;
    at(outputs, O::MDL_O_P_MEAN) =
        static_cast<float>(m_pressureSum / static_cast<double>(m_inspirationSamples + m_expirationSamples));
    at(outputs, O::MDL_O_P_PLAT) = m_plateau.value_or(InvalidValue);
    // The 0 only stands in for a missing plateau, which the next statement rejects. With a plateau
    // of 15, an end pressure of 5 and 500 ml expired, the compliance is 50.
    const float driving = m_plateau.value_or(0.0F) - m_endExpiratoryPressure;
    at(outputs, O::Cstat) =
        m_plateau && driving >= SmallestDrivingPressure ? expired / driving : InvalidValue;
    at(outputs, O::MDL_O_F_MX_INSP) = m_peakInspiratoryFlow * LitresPerMinutePerMlPerSecond;
    at(outputs, O::MDL_O_F_MX_EXP) = m_peakExpiratoryFlow * LitresPerMinutePerMlPerSecond;
    at(outputs, O::MDL_O_VT_INSP) = inspired;
    at(outputs, O::MDL_O_VT) = at(outputs, O::VTE) = expired;
    at(outputs, O::VTESpont) = context.spontaneous ? expired : 0.0F;
    at(outputs, O::MDL_O_V_EXP_MIN) = expired * rate * 0.001F;
    at(outputs, O::MDL_O_V_EXP_MIN_S) = expired * spontaneousRate * 0.001F;
    at(outputs, O::MDL_O_VLEAK) = leak;
    at(outputs, O::MDL_O_MV_LEAK) = leak * rate * 0.001F;
    at(outputs, O::MDL_O_P_LEAK) = inspired > 1.0F ? 100.0F * leak / inspired : 0.0F;
    at(outputs, O::MDL_O_F_TOTAL) = at(outputs, O::MDL_O_RR_TOTAL) = rate;
    at(outputs, O::MDL_O_F_SPONT) = at(outputs, O::MDL_O_RR_SPONT) = spontaneousRate;
    at(outputs, O::MDL_O_F_CONTROL) = rate - spontaneousRate;
    // Either 0 or 100, as the spontaneous rate is nothing or the whole rate.
    at(outputs, O::Fspont_2_Ftotal) = spontaneousRate / rate * 100.0F;
    at(outputs, O::MDL_O_T_INSP) = at(outputs, O::MDL_O_I) = inspiration;
    at(outputs, O::MDL_O_T_EXP) = at(outputs, O::MDL_O_E) = expiration;
    at(outputs, O::I_2_E) = inspiration / expiration;
}

} // namespace pneumora
