#pragma once

#include <string>
#include <vector>

namespace pneumora::breathing {

// Small numeric helpers of the standalone breathing model.
struct mdlMathHelper {
    // Through the inspiratory corners only: a quarter sine down to -|y[1]|, a hold, a quarter sine back
    // to 0 at x[3], then 0.
    static double InterpSin(const std::vector<double>& x, const std::vector<double>& y, double xi);
    // Piecewise linear through the points; NaN outside [x.front(), x.back()].
    static double InterpLinear(const std::vector<double>& x, const std::vector<double>& y, double xi);
    static double lerp(double start, double end, double t) { return end * t + (1.0 - t) * start; }
};

struct mdlFilters {
    // One step of a first-order low-pass with sample time t and time constant rc.
    static double pt1_filt_step(double x, double x_prev, double t, double rc) {
        return t / (t + rc) * x + rc / (t + rc) * x_prev;
    }
    static std::vector<double> pt1_filt(const std::vector<double>& signal, double t, double rc);
};

// The shape of the patient's respiratory muscle pressure over one breath. Durations are percentages of
// the breath, `ex_pmus_prz` of the amplitude; `rc_pmus` smooths the shape (s).
struct PMuscleSetting {
    float pmus_max = 0, pmus_std = 0, in_rise = 0, in_hold = 0, in_rel = 0, rc_pmus = 0, ex_pmus_prz = 0,
          ex_rise = 0, ex_hold = 0, ex_rel = 0, ie_trgt = 0;
    int rr_trgt = 0;
    std::string Name;
};

// Generates the muscle pressure breath by breath and plays it back sample by sample: a breath's curve is
// computed once, when the previous one is used up.
class PressureMuscleGen {
public:
    PMuscleSetting MuscleSetting;
    float tBreath = 4.0F;
    float ti = 4.0F / 3.0F;
    float samplingTime = 0.02F;

    std::vector<double> pmusCurrent, pmusWaveForm, pmusTimes;
    int pMusSampleCounter = 0;
    std::vector<double> pmusCache;
    std::vector<double> pmusRandomness;
    std::size_t pmusRandomnessIndex = 0;
    float min_pmus = 0;

    std::vector<double> tPointsDesign, pPointsDesign, PmusTimeDesign, PmusDesignRaw, PmusDesignFiltered;
    double idealTi = 0;

    void Init(bool useLastPmus);
    double PmusGetSample(bool randomPmus, bool isPassivePatient, bool isSinInterp);
    void PmusGenerateBreathCurve(bool isRandom, bool isSinInterp);
    std::vector<double> getPmusCurveDesign(bool isSinInterp);

    void SetBreathRate(float breathDuration, float inspirationTime) {
        tBreath = breathDuration;
        ti = inspirationTime;
    }
    void SetSamplingTime(float t) { samplingTime = t; }
    void SetDistribution(std::vector<double> amplitudes) {
        pmusRandomness = std::move(amplitudes);
        pmusRandomnessIndex = 0;
    }

private:
    // The nine corner times and pressures of a breath of length `period`.
    void corners(double period, double amplitude, bool keepInside, std::vector<double>& t,
                 std::vector<double>& p) const;
    std::vector<double> shape(const std::vector<double>& t, const std::vector<double>& p, double period,
                              bool isSinInterp, std::vector<double>& times) const;
};

// A capnogram from the sign of the flow: zero during inspiration, a steep rise as expiration starts, then a
// slowly rising plateau.
class mdlCO2Simulator {
public:
    enum class eStatus { inspiration = 0, exp_rising = 1, exp_plateau = 2, exp_falling = 3 };

    explicit mdlCO2Simulator(double dt);
    void setEtCO2(double value);
    void update(double flow, double& pCO2, double& fCO2);

    eStatus mStatus = eStatus::inspiration;
    double m_etCO2 = 40;

private:
    double mt1, mdy1, mt2, mdy2;
    double my = 0, m_pCO2 = 0, mt = 0;
};

} // namespace pneumora::breathing
