/*
 * Moves O2 and CO2 between inspired gas, airway, alveoli and blood, one sample at a time. GasState
 * keeps the gas of the perfused and the dead alveoli in ml, so a pressure comes from dividing by
 * the gas volume of the moment, and the lung volume passed in has to match the state. settleGases
 * gives a balanced start. Each stepGasExchange then moves gas with the volume change through
 * inspire or expire and afterwards lets exchange act between alveoli and blood.
 */
#include "GasExchange.h"

#include "OxygenDissociation.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

constexpr double smallestGas = 50;    // ml, the lung never holds less gas than this
constexpr double flowThreshold = 0.5; // ml/s that count as inspiration or expiration
constexpr double downstroke = 0.15;   // capnogram kept per inspiratory sample
constexpr double mixingFront = 0.35;  // phase II width, share of the dead space

double gasVolume(const GasProfile& profile, double lungVolume) {
    return std::max(profile.residualGas + lungVolume, smallestGas);
}

// Collapsed lung adds to the heart's shunt: 0.05 + 0.5 * (1 - 0.8) = 0.15. The cap of 0.95 keeps 1
// - shunt above 0, and settleGases divides by that.
double shuntShare(const GasProfile& profile, double openLungShare) {
    double collapsed = 1 - std::clamp(openLungShare, 0.0, 1.0);
    return std::clamp(profile.heartShunt + profile.collapsedPerfusion * collapsed, 0.0, 0.95);
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Alveolar gas left in the airway returns before fresh gas arrives: with 30 ml there, a 50 ml
// sample brings 30 ml of it and 20 ml fresh, which carries no CO2. The returning CO2 is taken off
// eliminatedCO2, because expire counts CO2 as soon as it leaves the alveoli.
void inspire(const GasProfile& profile, GasState& state, double volume) {
    double returning = std::min(state.airwayAlveolarGas, volume);
    double fresh = volume - returning;
    double o2 = returning * state.airwayO2 + fresh * state.inspiredO2;
    double co2 = returning * state.airwayCO2;
    double dead = state.deadShare;
    state.perfusedO2 += (1 - dead) * o2;
    state.perfusedCO2 += (1 - dead) * co2;
    state.deadO2 += dead * o2;
    state.deadCO2 += dead * co2;
    state.airwayAlveolarGas -= returning;
    state.eliminatedCO2 -= co2 / profile.stpdToBtps;
    state.expiring = false;
}

// Both compartments empty in proportion to their share, so their concentrations stay the same.
// gasBefore has to be the volume before the sample, to which the stored ml belong.
void expire(const GasProfile& profile, GasState& state, double volume, double gasBefore) {
    if (volume <= 0) {
        return;
    }
    double airwayBefore = state.airwayAlveolarGas;
    double dead = state.deadShare;
    double perfusedGas = std::max((1 - dead) * gasBefore, 1.0);
    double deadGas = std::max(dead * gasBefore, 1.0);
    double fromPerfused = (1 - dead) * volume;
    double fromDead = dead * volume;
    double o2 = fromPerfused * state.perfusedO2 / perfusedGas + fromDead * state.deadO2 / deadGas;
    double co2 = fromPerfused * state.perfusedCO2 / perfusedGas + fromDead * state.deadCO2 / deadGas;
    state.perfusedO2 -= fromPerfused * state.perfusedO2 / perfusedGas;
    state.perfusedCO2 -= fromPerfused * state.perfusedCO2 / perfusedGas;
    state.deadO2 -= fromDead * state.deadO2 / deadGas;
    state.deadCO2 -= fromDead * state.deadCO2 / deadGas;
    state.eliminatedCO2 += co2 / profile.stpdToBtps;

    // The exhaled alveolar gas fills the airway from its far end and pushes older gas out.
    double kept = std::max(0.0, std::min(state.airwayAlveolarGas, profile.deadSpace - volume));
    // With 150 ml of dead space and 50 ml of alveolar gas in the airway, a 20 ml sample keeps 50
    // and fills 70. With 150 ml there it keeps 130 and stays at 150.
    double filled = std::min(profile.deadSpace, state.airwayAlveolarGas + volume);
    if (filled > 0) {
        double entering = filled - kept;
        state.airwayO2 = (state.airwayO2 * kept + o2 / volume * entering) / filled;
        state.airwayCO2 = (state.airwayCO2 * kept + co2 / volume * entering) / filled;
    }
    state.airwayAlveolarGas = filled;

    // Runs once per expiration, until inspire clears the flag. It uses airwayBefore because
    // airwayAlveolarGas already includes this sample.
    if (!state.expiring) {
        state.expiring = true;
        state.exhaledVolume = 0;
        state.freshAtExpirationStart = profile.deadSpace - airwayBefore;
    }
    state.exhaledVolume += volume;
    // Negative while fresh gas still leaves the mouth. With 150 ml of dead space, all fresh, front
    // is 53.5 ml: the smoothing factor is 0 up to 123.25 ml exhaled, 0.5 at 150 and 1 from 176.75.
    double arrived = state.exhaledVolume - std::max(state.freshAtExpirationStart, 0.0);
    double front = mixingFront * profile.deadSpace + 1;
    double alveolar = profile.dryPressure * co2 / volume;
    state.capnogram = smoothStep((arrived + 0.5 * front) / front) *
                      (alveolar + profile.plateauIncline * std::max(arrived, 0.0) * 0.001);
}

// Capillary blood takes on the alveolar pressures, while the shunted share keeps its venous
// content. The pressures are taken once at the start, so the arterial values belong to the gas
// before this sample's uptake.
void exchange(const GasProfile& profile, GasState& state, double gas, double openLungShare, double dt) {
    double perfusedGas = std::max((1 - state.deadShare) * gas, 1.0);
    double alveolarO2Pressure = profile.dryPressure * std::clamp(state.perfusedO2 / perfusedGas, 0.0, 1.0);
    double alveolarCO2Pressure = profile.dryPressure * std::clamp(state.perfusedCO2 / perfusedGas, 0.0, 1.0);
    state.shunt = shuntShare(profile, openLungShare);
    double bloodFlow = profile.bloodFlow * state.flowShare;
    double capillaryFlow = bloodFlow * (1 - state.shunt);

    double capillaryO2 = oxygenContent(alveolarO2Pressure, profile.oxygenCapacity);
    double uptake = capillaryFlow * (capillaryO2 - state.venousO2Content);
    double elimination = capillaryFlow * profile.carbonDioxideSlope * (state.venousCO2 - alveolarCO2Pressure);
    state.perfusedO2 = std::max(state.perfusedO2 - uptake * profile.stpdToBtps * dt, 0.0);
    state.perfusedCO2 = std::max(state.perfusedCO2 + elimination * profile.stpdToBtps * dt, 0.0);

    double arterialContent = (1 - state.shunt) * capillaryO2 + state.shunt * state.venousO2Content;
    state.arterialO2 =
        std::min(refinePartialPressure(state.arterialO2, arterialContent, profile.oxygenCapacity),
                 profile.highestArterialO2);
    state.arterialCO2 = (1 - state.shunt) * alveolarCO2Pressure + state.shunt * state.venousCO2;
    // The mixing share acts per call and not per second, so with a fixed share the delay of the
    // sampled values changes with the sample time.
    state.sampledO2 += (state.arterialO2 - state.sampledO2) * profile.arterialMixing;
    state.sampledCO2 += (state.arterialCO2 - state.sampledCO2) * profile.arterialMixing;

    double venousChange = bloodFlow * (arterialContent - state.venousO2Content) - profile.oxygenUse;
    state.venousO2Content = std::clamp(state.venousO2Content + dt * venousChange / profile.venousVolume, 0.0,
                                       profile.oxygenCapacity + 0.03);
    double tissueChange = profile.carbonDioxideOutput -
                          bloodFlow * profile.carbonDioxideSlope * (state.venousCO2 - state.arterialCO2);
    state.venousCO2 = std::clamp(state.venousCO2 + dt * tissueChange / profile.carbonDioxideStore, 1.0,
                                 profile.highestVenousCO2);
}

} // namespace

double alveolarO2(const GasProfile& profile, const GasState& state, double lungVolume) {
    double gas = std::max((1 - state.deadShare) * gasVolume(profile, lungVolume), 1.0);
    return profile.dryPressure * std::clamp(state.perfusedO2 / gas, 0.0, 1.0);
}

double alveolarCO2(const GasProfile& profile, const GasState& state, double lungVolume) {
    double gas = std::max((1 - state.deadShare) * gasVolume(profile, lungVolume), 1.0);
    return profile.dryPressure * std::clamp(state.perfusedCO2 / gas, 0.0, 1.0);
}

void settleGases(const GasProfile& profile, GasState& state, double lungVolume, double fio2,
                 double arterialCO2, double openLungShare) {
    double gas = gasVolume(profile, lungVolume);
    double dead = profile.alveolarDeadShare;
    double respiratoryQuotient = profile.carbonDioxideOutput / std::max(profile.oxygenUse, 0.01);
    // Alveolar gas equation for the perfused alveoli.
    double alveolarO2Pressure =
        std::max(fio2 * profile.dryPressure - arterialCO2 * (fio2 + (1 - fio2) / respiratoryQuotient), 20.0);
    state = GasState{};
    state.deadShare = dead;
    state.inspiredO2 = fio2;
    state.perfusedO2 = (1 - dead) * gas * alveolarO2Pressure / profile.dryPressure;
    state.perfusedCO2 = (1 - dead) * gas * arterialCO2 / profile.dryPressure;
    state.deadO2 = dead * gas * fio2;
    state.deadCO2 = 0;
    state.airwayAlveolarGas = profile.deadSpace;
    state.airwayO2 = state.perfusedO2 / gas;
    state.airwayCO2 = state.perfusedCO2 / gas;
    state.shunt = shuntShare(profile, openLungShare);
    double capillaryO2 = oxygenContent(alveolarO2Pressure, profile.oxygenCapacity);
    // In numbers: a capillary content of 0.2, an extraction of 0.05 and a shunt of 0.2 give 0.2 -
    // 0.2 * 0.05 / 0.8 = 0.1875.
    double extraction = profile.oxygenUse / profile.bloodFlow;
    // Arterial content Ca = (1 - s) Cc + s (Ca - extraction), solved for Ca.
    double arterialContent = capillaryO2 - state.shunt * extraction / (1 - state.shunt);
    state.venousO2Content = std::max(arterialContent - extraction, 0.01);
    state.arterialO2 = alveolarO2Pressure;
    // Each pass starts from the last result. exchange makes do with one pass per sample, because
    // it starts from the previous sample's pressure.
    for (int i = 0; i < 10; ++i) {
        state.arterialO2 = refinePartialPressure(state.arterialO2, arterialContent, profile.oxygenCapacity);
    }
    state.arterialCO2 = arterialCO2;
    state.sampledO2 = state.arterialO2;
    state.sampledCO2 = arterialCO2;
    state.venousCO2 =
        arterialCO2 + profile.carbonDioxideOutput / (profile.bloodFlow * profile.carbonDioxideSlope);
    state.capnogram = 0;
}

void setAlveolarDeadShare(GasState& state, double share, double lungVolume, const GasProfile& profile) {
    share = std::clamp(share, 0.0, 0.9);
    double gas = gasVolume(profile, lungVolume);
    double moved = (share - state.deadShare) * gas; // ml of gas that changes side
    if (moved > 0) {
        double part = moved / std::max((1 - state.deadShare) * gas, 1.0);
        state.deadO2 += part * state.perfusedO2;
        state.deadCO2 += part * state.perfusedCO2;
        state.perfusedO2 -= part * state.perfusedO2;
        state.perfusedCO2 -= part * state.perfusedCO2;
    } else if (moved < 0) {
        double part = -moved / std::max(state.deadShare * gas, 1.0);
        state.perfusedO2 += part * state.deadO2;
        state.perfusedCO2 += part * state.deadCO2;
        state.deadO2 -= part * state.deadO2;
        state.deadCO2 -= part * state.deadCO2;
    }
    state.deadShare = share;
}

void stepGasExchange(const GasProfile& profile, GasState& state, double volumeBefore, double volumeAfter,
                     double fio2, double openLungShare, double dt) {
    state.inspiredO2 += (std::clamp(fio2, 0.0, 1.0) - state.inspiredO2) * profile.oxygenMixing;
    double change = volumeAfter - volumeBefore;
    double gasBefore = gasVolume(profile, volumeBefore);
    if (change > flowThreshold * dt) {
        inspire(profile, state, change);
        // Three inspiratory samples leave 0.15 * 0.15 * 0.15, about 0.3 %, of the capnogram. In a
        // pause neither branch runs and it holds its last value.
        state.capnogram *= downstroke;
    } else if (change < -flowThreshold * dt) {
        // The cap leaves 50 ml in the lung; at that floor the volume is 0 and expire returns at
        // once.
        expire(profile, state, std::min(-change, gasBefore - smallestGas), gasBefore);
    }
    // Runs in pauses too, since blood keeps flowing without a volume change, and uses the volume
    // after the move.
    exchange(profile, state, gasVolume(profile, volumeAfter), openLungShare, dt);
}

} // namespace patient
