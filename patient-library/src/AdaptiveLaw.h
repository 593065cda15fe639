// The adaptive minute-volume law. The target minute volume is the ideal body weight times %MinVol; the
// rate is the rate of least work of breathing for it (Otis), kept inside protection limits that follow
// the pressure limit, the compliance and the expiratory time constant; the inspiratory pressure moves
// breath by breath, at most 2 cmH2O, towards the pressure that gives the target volume.
#pragma once

namespace patient {

struct ProtectionLimits {
    double volumeLowest = 0, volumeHighest = 0; // ml
    double rateLowest = 5, rateHighest = 60;    // 1/min
};

struct LungReading {
    double idealWeight = 70;      // kg
    double compliance = 50;       // ml/cmH2O
    double timeConstant = 0.5;    // s, expiratory
    double deadSpace = 150;       // ml
    double tidalVolume = 0;       // ml of the last breath
    double volumePerPressure = 0; // ml/cmH2O of the last breath (its gain)
};

struct AdaptiveTargets {
    double minuteVolume = 0; // ml/min
    double rate = 15;        // 1/min
    double tidalVolume = 0;  // ml
    double ratio = 0.5;      // Ti/Te
    double pressure = 10;    // cmH2O above PEEP
    ProtectionLimits limits;
    bool pressureLimited = false;
    bool targetNotMet = false;
};

ProtectionLimits protectionLimits(double pressureLimit, double peep, const LungReading& lung);

// Targets for a %MinVol; previousPressure is the pressure of the last breath (cmH2O above PEEP).
AdaptiveTargets adaptiveTargets(double percentMinuteVolume, double pressureLimit, double peep,
                                double volumeAlarm, const LungReading& lung, double previousPressure);

} // namespace patient
