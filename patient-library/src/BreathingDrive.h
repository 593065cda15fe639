// The patient's own breathing. The drive grows with arterial CO2 above its set point, with hypoxaemia and
// with a stiff lung (stretch and J receptors), and falls with the support the ventilator gives. The patient
// asks for an alveolar ventilation in proportion to the drive and picks the rate of least work for it
// (Otis' relation with the lung's time constant and the normal airway dead space, so that a larger dead
// space is answered by a larger minute volume through the CO2 it holds back, not by slower breathing); a
// stiff lung also quickens the rate (rapid shallow breathing). The muscle effort is the pressure that would
// move that tidal volume, less part of the support. A motivation of 0.002 or less is a passive patient: no
// effort, no own breath.
#pragma once

namespace patient {

struct DriveProfile {
    double motivation = 0;                  // 5 is a usual awake patient
    double carbonDioxideSensitivity = 0.12; // per mmHg
    double carbonDioxideSetPoint = 40;      // mmHg
    double oxygenImpact = 1;
    double rateFactor = 1;
    double lowestRate = 0; // 1/min, 0 for none
    double muscleUse = 1;
    double variability = 0.05;        // breath-to-breath spread
    double restingVentilation = 4300; // ml/min alveolar ventilation at drive 1
    double normalDeadSpace = 120;     // ml, the airway dead space of a normal lung of this size
    double normalCompliance = 63;     // ml/cmH2O, respiratory system of a normal lung of this size
};

struct BreathingIntent {
    bool active = false;
    double drive = 0;
    double rate = 0;              // 1/min
    double tidalVolume = 0;       // ml the patient aims for
    double muscleAmplitude = 0;   // cmH2O
    double neuralInspiration = 1; // s
};

struct BreathingSituation {
    double arterialCO2 = 40, arterialO2 = 90; // mmHg
    double support = 0;                       // cmH2O above PEEP
    double timeConstant = 0.6;                // s
    double deadSpace = 150;                   // ml
    double compliance = 60;                   // ml/cmH2O
    double resistance = 0.01;                 // cmH2O per ml/s
};

inline constexpr double passiveMotivation = 0.002;

// spread: a number in -1..1 that varies from breath to breath.
BreathingIntent intendBreath(const DriveProfile& profile, const BreathingSituation& situation, double spread);

// The rate of least work of breathing for an alveolar ventilation (ml/min), dead space (ml) and time
// constant (s).
double leastWorkRate(double alveolarVentilation, double deadSpace, double timeConstant);

// Muscle pressure t seconds after the breath began: a rise that is steepest at its onset (so that the
// occlusion pressure after 100 ms shows the drive) over the neural inspiration, then relaxation.
double musclePressure(const BreathingIntent& intent, double t);

// The amplitude with which the same breath's muscle pressure reaches `pressure` (cmH2O) after `t` seconds.
double amplitudeReaching(const BreathingIntent& intent, double pressure, double t);

} // namespace patient
