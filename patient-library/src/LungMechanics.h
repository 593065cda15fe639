// The equation of motion of the respiratory system, one 20-ms sample at a time:
//   Paw = R * Q + Ptp(V, open) + Pcw(V) - Pmus
// The lung's recoil Ptp is the inverse of a sigmoid pressure-volume relation (stiff when nearly empty
// and near total capacity) and its capacity grows with the recruited share "open", which follows opening and
// closing pressures spread over the lung (units open above their opening pressure and close only below a
// lower closing pressure, hence hysteresis and a PEEP response). The chest wall is linear.
// Each sample is integrated in sub-steps (2 ms at the usual 20-ms sample), so that peak flows and short time
// constants keep their closed forms; pressure-controlled sub-steps are solved implicitly (Newton on the
// end-of-step volume), so any resistance and compliance stays stable. Small airways that narrow as the lung
// empties limit the expiratory flow (a concave flow-volume limb).
#pragma once

namespace patient {

struct MechanicsProfile {
    double inspiratoryResistance = 0.01; // cmH2O per ml/s
    double expiratoryResistance = 0.01;  // cmH2O per ml/s
    double openCapacity = 4000;          // ml, span of the fully recruited lung
    double recruitableShare = 0.1;       // share of the lung that can collapse
    double shape = 11.5;                 // cmH2O, width of the sigmoid recoil curve
    double offset = 9;                   // cmH2O, recoil at half the open capacity
    double chestCompliance = 200;        // ml/cmH2O
    double chestRestVolume = 2500;       // ml, chest wall relaxed
    double chestPrePressure = 0;         // cmH2O, added to the chest wall's recoil
    double openingMean = 6, openingSpread = 3, closingMean = 0, closingSpread = 3; // cmH2O
    double recruitmentTime = 0.5,
           derecruitmentTime = 0.5; // s for the recruited share to follow its pressures
    double pressureMemory = 1;      // s: the units answer the recoil of the last seconds, not of one moment
    double leakConductance = 0;     // ml/s per cmH2O of airway pressure
    double airwayCollapse = 0;      // expiratory resistance added per tenth of capacity emptied below 60 %
    int substeps = 10;              // integration steps per sample
};

struct LungState {
    double volume = 0;          // ml above the lung's empty reference
    double open = 1;            // recruited share of the recruitable part, 0..1
    double openingPressure = 0; // cmH2O, the recoil that the units feel, following the recoil slowly
};

enum class Control { pressure, flow, occluded };

struct MechanicsSample {
    double flow = 0;                                        // ml/s into the lung
    double airway = 0;                                      // cmH2O
    double alveolar = 0;                                    // cmH2O
    double pleural = 0;                                     // cmH2O, as the oesophageal balloon sees it
    double leak = 0;                                        // ml/s lost at the airway
    double peakInspiratoryFlow = 0, peakExpiratoryFlow = 0; // ml/s over the sub-steps, both positive
};

// Static pressures at a state.
double lungRecoil(const MechanicsProfile& profile, const LungState& state);
double chestRecoil(const MechanicsProfile& profile, double volume);
double alveolarPressure(const MechanicsProfile& profile, const LungState& state, double muscle);
// Local elastance of the whole system, cmH2O/ml.
double elastance(const MechanicsProfile& profile, const LungState& state);

// Advances one sample of dt seconds in the profile's sub-steps: control value is the airway pressure
// (pressure), the delivered flow (flow) or ignored (occluded). The inspiratory muscle pressure goes from
// muscleStart to muscleEnd over the sample. The result holds the end-of-sample values and the sub-steps'
// peak flows.
MechanicsSample stepMechanics(const MechanicsProfile& profile, LungState& state, Control control,
                              double value, double muscleStart, double muscleEnd, double dt);

// The relaxed volume at an airway pressure with the given recruited share.
double equilibriumVolume(const MechanicsProfile& profile, double open, double pressure);

// The recruited share that a lung held at this pressure settles to, starting from collapse.
double settledOpenShare(const MechanicsProfile& profile, double pressure);

} // namespace patient
