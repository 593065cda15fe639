// Measurements of the patient's behaviour through the C interface alone, on lungs and settings named
// here (not the ones of the documentation's other rows). The tests check them, the report prints them.
#pragma once

#include <vector>

namespace test {

// A lung made from the normal scenario: resistance, size and width of the pressure-volume relation (wide
// is nearly linear over a breath, so the closed forms of a linear lung hold).
struct TestLung {
    const char* name;
    double resistance; // cmH2O/(l/s)
    double size;       // frc_mod
    double width;      // c_elast_mod
};

struct ClosedForms {
    double timeConstant = 0;         // s, R x C of the reported resistance and static chord compliance
    double peakInspiratoryFlow = 0;  // l/min, reported
    double stepFlow = 0;             // l/min, pressure step / R
    double peakExpiratoryFlow = 0;   // l/min, reported
    double releaseFlow = 0;          // l/min, (plateau - PEEP) / R
    double measuredTimeConstant = 0; // s, from the expiratory samples
};
// Lungs with time constants from 0.1 to 1 s.
inline constexpr TestLung closedFormLungs[] = {
    {"Tenth", 8, 0.45, 3}, {"Short", 10, 0.55, 3}, {"Stiff", 20, 0.3, 3}, {"Slow", 30, 1.2, 3}};

// A 10-cmH2O pressure step held for five time constants, then released to PEEP.
ClosedForms closedForms(const TestLung& lung);

struct AltitudeGases {
    double barometric, paco2, pao2, alveolarO2, spo2, curveSpo2;
};
// The normal patient at 500 ml x 12 on air after 30 minutes at this barometric pressure; alveolarO2 is
// the alveolar gas equation with the measured PaCO2.
AltitudeGases altitude(double barometric);

struct PeepStep {
    double peep, compliance, oxygenation, deadSpace, paco2;
};
// Moderate ARDS, 420 ml x 20, FiO2 0.5: ten minutes at each PEEP from a fresh start.
std::vector<PeepStep> peepTrial(const std::vector<double>& levels);

struct VolumeStep {
    double volume, compliance, plateau;
};
// Moderate ARDS at PEEP 10, FiO2 0.5: five minutes at each tidal volume.
VolumeStep ardsVolume(double volume);

struct ShuntedOutput {
    double pao2Low, pao2High; // PaO2 at PEEP 5 and 20 in a lung that cannot recruit, with a 25 % shunt
};
ShuntedOutput venousReturn();

struct TriggerSeen {
    double lead = 0;         // s from the first sample of the effort to the breath start
    double dip = 0;          // cmH2O of airway pressure below PEEP at the last sample before the breath
    double flow = 0;         // l/min drawn at the last sample before the breath
    double lowestVolume = 0; // ml, lowest volume of any sample
};
// An active patient (drive 5) in pressure support: the breaths before the ventilator answers. Scenario 1
// at PEEP 5 on air, scenario 2 at PEEP 8 and FiO2 0.4. pressureTrigger 0 uses the flow trigger of 2 l/min.
TriggerSeen trigger(int scenario, double pressureTrigger, double variability, double support = 5);

struct OwnBreathing {
    double rate, volumePerKg, minuteVolume;
};
// An active patient (drive 5) in pressure support: scenario, support, PEEP, FiO2 and dead-space factor.
OwnBreathing ownBreathing(int scenario, double support, double peep, double fio2, double deadSpace);

struct ExpiratoryLimb {
    double flowAtHalfVolume = 0; // share of the peak expiratory flow when half the volume is out
    double intrinsicPeep = 0;    // cmH2O by an expiratory hold
};
// COPD at 500 ml, rate and I:E (Ti/Te).
ExpiratoryLimb copdLimb(double rate, double ratio);

struct Hypoxia {
    double pulseBefore, pulseLater, waveBefore, waveLater, lowestSpo2;
};
// The normal patient turned apnoeic on air: pulse and pulse wave at 30 s and after four minutes.
Hypoxia hypoxicHeart();

} // namespace test
