/*
 * Turns the patient's last breath, gas state and profile into flat float arrays in which a named
 * index selects each slot. The full set is first filled with absent, then written by four helpers
 * for gases, mechanics, volumes and timing, and finished with a few values that may replace a
 * helper's. Two smaller sets, for spontaneous breathing and apnea, are written straight into the
 * caller's array. Each set ends by replacing non-finite numbers, so the helpers can divide without
 * checking every input.
 */
#include "ModelOutputs.h"

#include "OutputIndex.h"
#include "OxygenDissociation.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

// 1 ml/s is 60 ml/min, so a peak flow of 1000 ml/s is reported as 60 l/min.
constexpr double litresPerMinutePerMlPerSecond = 0.06;

double heartLungIndex(const PatientProfile& profile, const BreathSummary& summary) {
    // Only pressure above the set PEEP counts; a peak below PEEP acts as no swing, and the index
    // is kept within 0 to 1.
    double swing = std::max(0.0, summary.forecast.peakPressure - summary.request.peep.value);
    return std::clamp(profile.heartLungConstant + profile.heartLungSlope * swing, 0.0, 1.0);
}

void writeGases(const PatientProfile& profile, const Patient& patient, float* out) {
    const GasState& gas = patient.gases();
    const BreathSummary& s = patient.summary();
    double saturation = oxygenSaturation(gas.sampledO2);
    // The array and the scope share the name out. Before :: the language ignores variables, so
    // out[out::etco2] indexes the array with a constant from the scope.
    out[out::etco2] = static_cast<float>(s.endTidalCO2);
    out[out::spo2] = static_cast<float>(saturation);
    out[out::pao2] = static_cast<float>(gas.sampledO2);
    out[out::paco2] = static_cast<float>(gas.sampledCO2);
    out[out::oxygen] = static_cast<float>(s.request.fio2 * 100);
    // The floor of 0.21, room air, bounds the ratio and keeps a request of zero from dividing by
    // zero.
    out[out::spo2PerFio2] = static_cast<float>(saturation * 100 / std::max(s.request.fio2, 0.21));
    out[out::co2Elimination] = static_cast<float>(s.co2Elimination);
    // Converts mmHg per litre to percent of dry gas per litre: 1.5 / 713 * 100 = 0.21.
    out[out::co2Slope] = static_cast<float>(profile.gas.plateauIncline / profile.gas.dryPressure * 100);
    out[out::expiredCo2Volume] = static_cast<float>(s.expiredCo2Volume);
    out[out::inspiredCo2Volume] = 0;
    out[out::expiredCo2Fraction] = static_cast<float>(s.endTidalCO2 * 0.14);
    out[out::hli] = static_cast<float>(heartLungIndex(profile, s));
    out[out::pulse] = static_cast<float>(patient.pulse());
    out[out::hliQuality] = static_cast<float>(profile.qualityHli);
    out[out::spo2Quality] = static_cast<float>(profile.qualitySpo2);
    out[out::co2Quality] = static_cast<float>(profile.qualityCo2);
    out[out::pulseQuality] = static_cast<float>(profile.qualitySpo2);
}

void writeMechanics(const PatientProfile& profile, const BreathSummary& s, float* out) {
    const BreathForecast& f = s.forecast;
    double peep = s.request.peep.value;
    out[out::resistance] = static_cast<float>(profile.resistance);
    out[out::inspiratoryResistance] = static_cast<float>(profile.resistance);
    out[out::compliance] = static_cast<float>(s.compliance);
    // Resistance times compliance is a time in seconds: 0.01 cmH2O per ml/s and 50 ml/cmH2O give
    // 0.5 s.
    out[out::expiratoryTimeConstant] =
        static_cast<float>(profile.mechanics.expiratoryResistance * s.compliance);
    out[out::inspiratoryTimeConstant] =
        static_cast<float>(profile.mechanics.inspiratoryResistance * s.compliance);
    out[out::peakPressure] = static_cast<float>(f.peakPressure);
    // The part of the end-expiratory pressure that the ventilator did not set: a total of 8 at a
    // set PEEP of 5 gives 3, and a total below the set value gives 0.
    out[out::intrinsicPeep] = static_cast<float>(std::max(0.0, f.totalPeep - peep));
    out[out::plateau] = static_cast<float>(f.plateauPressure);
    out[out::meanPressure] = static_cast<float>(f.meanPressure);
    out[out::transpulmonary] = static_cast<float>(f.endInspiratoryTranspulmonary);
    // Pressure control sets this value, while volume control only yields it, hence the plateau.
    // The floor of 0.1 where it is used keeps volumePressure finite when no pressure is applied.
    double applied = s.plan.volumeControl ? f.plateauPressure - peep : s.plan.pressureAbovePeep;
    out[out::inspiratoryDrivingPressure] = static_cast<float>(std::max(applied, 0.1));
    out[out::expiratoryTranspulmonary] = static_cast<float>(f.endExpiratoryTranspulmonary);
    // In volume control this takes the peak rather than the plateau, so it includes the pressure
    // spent on airway resistance.
    out[out::inspiratoryPressure] =
        static_cast<float>(s.plan.volumeControl ? f.peakPressure - peep : s.plan.pressureAbovePeep);
    // Measured from total PEEP, unlike inspiratoryDrivingPressure. In volume control a plateau of
    // 20, a set PEEP of 5 and a total of 8 give 12 here and 15 there.
    out[out::drivingPressure] = static_cast<float>(f.plateauPressure - f.totalPeep);
    out[out::oesophagealHighest] = static_cast<float>(f.pleuralHighest);
    out[out::oesophagealLowest] = static_cast<float>(f.pleuralLowest);
    out[out::oesophagealOcclusion] = static_cast<float>(f.occlusionPressure);
    out[out::occlusionPressure] = static_cast<float>(f.occlusionPressure);
    // Derived from this breath's cycle, not from the summary's rateTotal, and used to turn a
    // per-breath integral into one per minute.
    double rate = 60 / s.timing.cycle;
    out[out::pressureTimeProduct] = static_cast<float>(f.musclePressureTime * rate);
    out[out::oesophagealPressureTime] = static_cast<float>(f.musclePressureTime * rate);
    out[out::workOfBreathing] = static_cast<float>(0.098 * 0.5 * s.plan.intent.muscleAmplitude);
    out[out::peakInspiratoryFlow] = static_cast<float>(f.peakInspiratoryFlow * litresPerMinutePerMlPerSecond);
    out[out::peakExpiratoryFlow] = static_cast<float>(f.peakExpiratoryFlow * litresPerMinutePerMlPerSecond);
    out[out::volumePressure] = static_cast<float>(f.tidalVolume / std::max(applied, 0.1));
    out[out::alveolarGlobal] = static_cast<float>(100.0);
}

void writeVolumes(const PatientProfile& profile, const Patient& patient, float* out) {
    const BreathSummary& s = patient.summary();
    const BreathForecast& f = s.forecast;
    double rate = 60 / s.timing.cycle;
    double deadSpace = profile.gas.deadSpace;
    // A breath smaller than the airway dead space brings no fresh gas to the alveoli: 120 ml
    // against 140 ml counts as 0.
    double alveolar = std::max(0.0, f.tidalVolume - deadSpace);
    double expiredPerMinute = f.expiredVolume * rate;
    // This breath alone decides: its whole minute volume counts as spontaneous, or none of it.
    double spontaneousPerMinute = s.timing.spontaneous ? expiredPerMinute : 0;
    out[out::tidalVolume] = static_cast<float>(f.tidalVolume);
    out[out::inspiredTidalVolume] = static_cast<float>(f.tidalVolume);
    out[out::noninvasiveVolume] = static_cast<float>(f.expiredVolume);
    out[out::vtPerIbw] = static_cast<float>(f.tidalVolume / profile.idealWeight);
    // Litres per minute, while the expired volumes below stay in ml per minute: 500 ml at 12
    // breaths gives 6 here and 6000 there.
    out[out::minuteVolume] = static_cast<float>(f.tidalVolume * rate * 0.001);
    out[out::expiredMinuteVolume] = static_cast<float>(expiredPerMinute);
    out[out::spontaneousMinuteVolume] = static_cast<float>(spontaneousPerMinute);
    out[out::noninvasiveMinuteVolume] = static_cast<float>(expiredPerMinute);
    out[out::noninvasiveSpontaneousMinuteVolume] = static_cast<float>(spontaneousPerMinute);
    // Effective alveolar ventilation: the ventilation that clears the measured CO2 output at the mean
    // PCO2 of the perfused alveoli (alveolar ventilation equation, 0.863 for STPD CO2 and BTPS gas).
    out[out::alveolarVentilation] =
        static_cast<float>(863 * s.co2Elimination / std::max(s.meanAlveolarCO2, 1.0));
    out[out::alveolarVolume] = static_cast<float>(alveolar);
    out[out::meanTidalVolume] = static_cast<float>(s.meanTidalVolume);
    out[out::meanSpontaneousVolume] = static_cast<float>(s.meanSpontaneousVolume);
    out[out::deadSpace] = static_cast<float>(deadSpace);
    out[out::deadSpacePerIbw] = static_cast<float>(deadSpace / profile.idealWeight);
    // Airway dead space plus the unperfused share of the rest: for 500 ml, 140 + 360 * 0.09 =
    // 172.4 ml, or 34.5 %. The cap at 100 % covers breaths smaller than the dead space.
    double physiological = deadSpace + alveolar * patient.gases().deadShare;
    out[out::deadSpaceShare] =
        static_cast<float>(100 * std::min(1.0, physiological / std::max(f.tidalVolume, 1.0)));
    // The forecast stands in as long as no leak has been measured. A measured zero looks the same
    // as no measurement and also selects the forecast.
    double leak = s.leakVolumeMeasured > 0 ? s.leakVolumeMeasured : f.leakVolume;
    out[out::leakVolume] = static_cast<float>(leak);
    // The leak is added to the delivered volume to form the whole: 50 ml lost beside 450 ml is 10
    // %.
    out[out::leakPercent] = static_cast<float>(100 * leak / std::max(f.deliveredVolume + leak, 1.0));
    out[out::leakFlow] = static_cast<float>(leak / s.timing.cycle);
    // Breaths per minute over litres: 30 breaths of 300 ml give 100. The floor of 10 ml limits the
    // index for near-zero breaths.
    out[out::rapidShallow] = static_cast<float>(rate / std::max(f.tidalVolume * 0.001, 0.01));
}

void writeTiming(const BreathSummary& s, float* out) {
    double rate = 60 / s.timing.cycle;
    double inspiration = s.timing.inspiration;
    // At least 10 ms, so the ratio stays finite when inspiration fills the whole cycle. A 4 s
    // cycle with 1 s of inspiration gives 3 s and a ratio of 0.33.
    double expiration = std::max(s.timing.cycle - inspiration, 0.01);
    out[out::nextRate] = static_cast<float>(rate);
    out[out::spontaneous] = s.timing.spontaneous ? 1.0f : 0.0f;
    out[out::spontaneousRatio] = static_cast<float>(inspiration / expiration);
    out[out::rateTotal] = static_cast<float>(s.rateTotal);
    out[out::rateSpontaneous] = static_cast<float>(s.rateSpontaneous);
    out[out::rateControl] = static_cast<float>(std::max(0.0, s.rateTotal - s.rateSpontaneous));
    out[out::rateTotalAlarm] = static_cast<float>(s.rateTotal);
    out[out::rateSpontaneousAlarm] = static_cast<float>(s.rateSpontaneous);
    out[out::inspiratoryPart] = static_cast<float>(inspiration);
    out[out::expiratoryPart] = static_cast<float>(expiration);
    out[out::inspiratoryTime] = static_cast<float>(inspiration);
    out[out::expiratoryTime] = static_cast<float>(expiration);
}

} // namespace

// Replaces NaN and both infinities; finite values pass unchanged, however large. A cycle of zero,
// for example, makes the rate infinite, and it leaves here as the fallback.
void sanitizeOutputs(float* out, std::size_t count, float fallback) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(out[i])) {
            out[i] = fallback;
        }
    }
}

// The array must have room for modelOutputCount floats; a null pointer is ignored. The fill has to
// come first, since it would wipe anything the helpers had written.
void writeModelOutputs(Patient& patient, double scenarioSeconds, float* out) {
    if (out == nullptr) {
        return;
    }
    const PatientProfile& profile = patient.profile();
    const BreathSummary& s = patient.summary();
    std::fill(out, out + modelOutputCount, absent);
    writeGases(profile, patient, out);
    writeMechanics(profile, s, out);
    writeVolumes(profile, patient, out);
    writeTiming(s, out);
    // Replaces the constant 100 that writeMechanics put in this slot, so it must stay after that
    // call.
    out[out::alveolarGlobal] = static_cast<float>(patient.openLungShare() * 100);
    out[out::compartment] = 1;
    out[out::gender] = static_cast<float>(patient.parameters()[Parameter::gender]);
    out[out::height] = static_cast<float>(patient.parameters()[Parameter::height]);
    out[out::idealWeight] = static_cast<float>(profile.idealWeight);
    out[out::scenarioSpeed] = 1;
    out[out::scenarioTime] = static_cast<float>(scenarioSeconds);
    sanitizeOutputs(out, modelOutputCount, 0);
}

// Unlike writeModelOutputs this does not clear the array first: a slot not set here keeps the
// caller's value, or becomes 0 if that was not finite.
void writeSpontaneousOutputs(Patient& patient, float* out) {
    if (out == nullptr) {
        return;
    }
    const BreathSummary& s = patient.summary();
    double rate = 60 / s.timing.cycle;
    double expiration = std::max(s.timing.cycle - s.timing.inspiration, 0.01);
    double ratio = s.timing.inspiration / expiration;
    out[spont::lastBreathSpontaneous] = s.timing.spontaneous ? 1.0f : 0.0f;
    // The next breath is judged by whether the patient has a rate of their own, the last one by
    // how it was actually timed.
    out[spont::nextBreathSpontaneous] = patient.ownRate() > 0 ? 1.0f : 0.0f;
    out[spont::lastSpontaneousRate] = static_cast<float>(s.rateSpontaneous);
    out[spont::nextSpontaneousRate] = static_cast<float>(patient.ownRate());
    out[spont::lastInspiratoryRatio] = static_cast<float>(ratio);
    out[spont::lastUsedRate] = static_cast<float>(rate);
    out[spont::lastUsedRatio] = static_cast<float>(ratio);
    out[spont::patientDrive] = static_cast<float>(s.plan.intent.drive);
    out[spont::intrinsicRate] = static_cast<float>(patient.ownRate());
    out[spont::patientIsApneic] = patient.apneic() ? 1.0f : 0.0f;
    sanitizeOutputs(out, spontaneousOutputCount, 0);
    // These floors must follow the clean-up: it can turn a bad rate into 0, which is then raised
    // to 0.5, whereas std::max with a NaN as its first argument would return the NaN.
    out[spont::lastUsedRate] = std::max(out[spont::lastUsedRate], 0.5f);
    out[spont::lastUsedRatio] = std::max(out[spont::lastUsedRatio], 0.01f);
}

void writeApneaOutputs(Patient& patient, float* out) {
    if (out == nullptr) {
        return;
    }
    const PatientProfile& profile = patient.profile();
    // Blood values come from the gas state rather than from a breath summary, so they do not
    // depend on a new breath being completed. Only the heart-lung index still uses the last
    // summary.
    const GasState& gas = patient.gases();
    out[apnea::spo2] = static_cast<float>(oxygenSaturation(gas.sampledO2));
    out[apnea::pao2] = static_cast<float>(gas.sampledO2);
    out[apnea::paco2] = static_cast<float>(gas.sampledCO2);
    out[apnea::hli] = static_cast<float>(heartLungIndex(profile, patient.summary()));
    out[apnea::pulse] = static_cast<float>(patient.pulse());
    // Takes the patient's last FiO2, where writeGases reports the one requested for the summarised
    // breath.
    out[apnea::oxygen] = static_cast<float>(patient.lastFio2() * 100);
    out[apnea::hliQuality] = static_cast<float>(profile.qualityHli);
    out[apnea::spo2Quality] = static_cast<float>(profile.qualitySpo2);
    out[apnea::pulseQuality] = static_cast<float>(profile.qualitySpo2);
    sanitizeOutputs(out, apneaOutputCount, 0);
}

} // namespace patient
