// Gas transport and exchange, one sample at a time. Inspired gas first brings back the airway dead
// space's alveolar gas, then fresh gas; it is shared between perfused alveoli and alveolar dead space
// (ventilated, not perfused). Perfused alveoli exchange with capillary blood that leaves at alveolar
// PO2 and PCO2; the shunt (heart and collapsed lung) mixes venous blood into arterial blood. Venous
// oxygen and the body's CO2 are stores with their own volumes, so O2 settles within about a minute and
// CO2 over minutes. Arterial blood mixes over about ten seconds, so a blood gas does not follow each
// breath's swing of alveolar gas. The capnogram is the gas at the airway opening: dead-space gas first (phase
// I), a mixing front (II) and the alveolar plateau with its slope (III); inspiration brings it to zero.
#pragma once

namespace patient {

struct GasProfile {
    double dryPressure = 713;           // mmHg, barometric minus water vapour
    double stpdToBtps = 1.21;           // ml BTPS per ml STPD
    double residualGas = 600;           // ml of gas at lung volume 0
    double deadSpace = 140;             // ml, airway
    double alveolarDeadShare = 0.09;    // share of alveolar gas without perfusion
    double heartShunt = 0.02;           // share of cardiac output
    double collapsedPerfusion = 0.8;    // share of a collapsed unit's perfusion that it keeps
    double bloodFlow = 90;              // ml/s
    double oxygenCapacity = 0.201;      // ml O2 per ml blood, fully saturated
    double oxygenUse = 4;               // ml STPD/s
    double carbonDioxideOutput = 3.2;   // ml STPD/s
    double carbonDioxideSlope = 0.0067; // ml CO2 per ml blood per mmHg, Haldane effect included
    double venousVolume = 3000;         // ml of the venous oxygen store
    double carbonDioxideStore = 42;     // ml/mmHg of the body's CO2 store
    double plateauIncline = 1.5;        // mmHg per litre exhaled
    double highestArterialO2 = 700;     // mmHg
    double highestVenousCO2 = 150;      // mmHg
    double oxygenMixing = 0.05;         // share of the gap to the set FiO2 closed per sample
    double arterialMixing = 0.002;      // share per sample: the arterial tree smooths the breath's swings
};

struct GasState {
    double inspiredO2 = 0.21;                 // dry fraction delivered
    double perfusedO2 = 0, perfusedCO2 = 0;   // ml BTPS in perfused alveoli
    double deadO2 = 0, deadCO2 = 0;           // ml BTPS in alveolar dead space
    double airwayAlveolarGas = 0;             // ml of alveolar gas in the airway dead space
    double airwayO2 = 0.21, airwayCO2 = 0;    // its fractions
    double venousO2Content = 0.15;            // ml/ml
    double venousCO2 = 46;                    // mmHg
    double arterialO2 = 90, arterialCO2 = 40; // mmHg, blood leaving the lung now
    double sampledO2 = 90, sampledCO2 = 40;   // mmHg, mixed arterial blood as a blood gas or oximeter sees it
    double capnogram = 0;                     // mmHg at the airway opening
    double exhaledVolume = 0;                 // ml since the expiration began
    double freshAtExpirationStart = 0;        // ml of fresh gas in the airway then
    bool expiring = false;
    double eliminatedCO2 = 0; // ml STPD leaving the mouth, accumulated
    double shunt = 0.02;
    double deadShare = 0.09; // share of alveolar gas without perfusion now (grows with overdistension)
    double flowShare = 1;    // cardiac output now per the profile's (falls with mean airway pressure)
};

// Fills the stores at steady state for a lung volume, FiO2 and arterial PCO2.
void settleGases(const GasProfile& profile, GasState& state, double lungVolume, double fio2,
                 double arterialCO2, double openLungShare);

// Advances one sample. volumeBefore/After: lung volume (ml) around the sample; openLungShare: share of
// the whole lung that is recruited.
void stepGasExchange(const GasProfile& profile, GasState& state, double volumeBefore, double volumeAfter,
                     double fio2, double openLungShare, double dt);

// Changes the unperfused share of the alveolar gas, moving gas between the two so that nothing is lost.
void setAlveolarDeadShare(GasState& state, double share, double lungVolume, const GasProfile& profile);

double alveolarO2(const GasProfile& profile, const GasState& state, double lungVolume);
double alveolarCO2(const GasProfile& profile, const GasState& state, double lungVolume);

} // namespace patient
