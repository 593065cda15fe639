/*
 * Turns simulated ventilation into the few numbers that the behaviour tests compare. Each
 * measurement starts the library with a scenario, overrides parameters where needed, ventilates
 * until the patient has settled, and then reads the numbered outputs of the last breath or its
 * curve samples. The library holds one patient at a time, so the order matters: a start wipes
 * earlier overrides, and parameters have to be set after it and before the ventilation. The
 * hypoxia run is the exception at the end, as it stops the breaths and drives the sample and apnea
 * calls itself.
 */
#include "Measurements.h"

#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace test {

namespace {

// 60 s per minute over 1000 ml per litre: 500 ml/s are 30 l/min.
constexpr double litresPerMinute = 0.06; // per ml/s

void makeLung(const TestLung& lung) {
    startLibrary(1);
    setParameter("r_mech", static_cast<float>(lung.resistance));
    setParameter("frc_mod", static_cast<float>(lung.size));
    setParameter("c_elast_mod", static_cast<float>(lung.width));
}

// One sample of the passive patient at PEEP, as the ventilator's expiration gives it.
Sample expiredSample(float peep) {
    float time = 0;
    Sample s{};
    callRCmodel_inclMetabolics_CL2(&time, &peep, 1, 2, 2, &s.flow, &s.volume, &s.oesophageal, &s.airway,
                                   &s.transpulmonary, &s.co2, &s.pleth);
    return s;
}

} // namespace

// Works in two passes: a slow run measures the time constant, and a second run at a rate fitted to
// it gives the flows, so that each phase is long enough to come close to equilibrium.
ClosedForms closedForms(const TestLung& lung) {
    makeLung(lung);
    Settings s;
    s.mode = Mode::pressure;
    s.pressure = 10;
    s.ratio = 1;
    s.rate = 6;
    Breath b = ventilate(s, 60);
    // Resistance times compliance, with 0.001 turning ml into litres: 10 x 50 x 0.001 = 0.5 s.
    double tau = b.outputs[2] * b.outputs[4] * 0.001;
    // The cycle lasts ten time constants, five for each phase at a ratio of 1, which leaves under
    // 1 % of the step. A tau of 0.5 s gives 12 breaths a minute; below 0.1 s the rate stays at 60.
    s.rate = std::min(60.0, 60 / (10 * tau));
    b = ventilate(s, 30);
    ClosedForms result;
    result.timeConstant = b.outputs[2] * b.outputs[4] * 0.001;
    result.peakInspiratoryFlow = b.outputs[44];
    // The full pressure step falls across the resistance at the first instant: 10 cmH2O over a
    // resistance of 10 is 1000 ml/s, or 60 l/min.
    result.stepFlow = s.pressure / (lung.resistance * 0.001) * litresPerMinute;
    result.peakExpiratoryFlow = b.outputs[45];
    result.releaseFlow = (b.outputs[35] - s.peep) / (lung.resistance * 0.001) * litresPerMinute;
    result.measuredTimeConstant = expiratoryTimeConstant(b);
    return result;
}

AltitudeGases altitude(double barometric) {
    startLibrary(1);
    setParameter("patm", static_cast<float>(barometric));
    Settings s;
    auto o = ventilate(s, 1800).outputs;
    AltitudeGases g{};
    g.barometric = barometric;
    g.paco2 = o[6];
    g.pao2 = o[5];
    // 47 mmHg is water vapour at body temperature and 0.8 the respiratory quotient. At 760 mmHg
    // and a PaCO2 of 43 this is 149.7 - 51.5 = 98.2 mmHg.
    g.alveolarO2 = 0.21 * (barometric - 47) - g.paco2 * (0.21 + 0.79 / 0.8);
    g.spo2 = o[1] * 100;
    g.curveSpo2 = saturation(o[5]) * 100;
    return g;
}

std::vector<PeepStep> peepTrial(const std::vector<double>& levels) {
    std::vector<PeepStep> steps;
    for (double peep : levels) {
        // A new patient for each level keeps the lung units opened at one PEEP from helping the
        // next.
        startLibrary(2);
        Settings s;
        s.volume = 420;
        s.rate = 20;
        s.fio2 = 0.5;
        s.peep = peep;
        auto o = ventilate(s, 600).outputs;
        steps.push_back({peep, o[4], o[5] / s.fio2, o[43], o[6]});
    }
    return steps;
}

VolumeStep ardsVolume(double volume) {
    startLibrary(2);
    Settings s;
    s.volume = volume;
    s.rate = 20;
    s.fio2 = 0.5;
    s.peep = 10;
    s.pause = 0.1;
    auto o = ventilate(s, 300).outputs;
    return {volume, o[4], o[35]};
}

ShuntedOutput venousReturn() {
    ShuntedOutput result{};
    for (double peep : {5.0, 20.0}) {
        startLibrary(1);
        // With recruitment off, the higher PEEP cannot improve the lung, so the PaO2 shows only
        // what the smaller cardiac output does through the shunt.
        setParameter("c_pt_recr", 0);
        setParameter("heart_shunt", 0.25f);
        Settings s;
        s.fio2 = 0.5;
        s.peep = peep;
        double pao2 = ventilate(s, 900).outputs[5];
        (peep < 10 ? result.pao2Low : result.pao2High) = pao2;
    }
    return result;
}

TriggerSeen trigger(int scenario, double pressureTrigger, double variability, double support) {
    startLibrary(scenario);
    setParameter("pt_motiv", 5);
    setParameter("active_var", static_cast<float>(variability));
    setParameter("trigger_pressure", static_cast<float>(pressureTrigger));
    Settings s = pressureSupport(support);
    if (scenario != 1) {
        s.peep = 8;
        s.fio2 = 0.4;
    }
    Breath previous = ventilate(s, 300);
    TriggerSeen seen;
    int counted = 0;
    for (int i = 0; i < 20; ++i) {
        Breath next = breathe(s);
        // The effort before the breath: the samples at the end of the previous one that draw gas or pull
        // the closed circuit below PEEP.
        int effort = 0;
        // Walks back from the end of the expiration and stops at the first quiet sample, so only
        // the unbroken effort just before the next breath is counted.
        for (auto k = previous.samples.rbegin(); k != previous.samples.rend() && !k->inspiration; ++k) {
            bool drawing = k->flow > 0.5f || k->airway < s.peep - 0.05;
            if (!drawing) {
                break;
            }
            ++effort;
        }
        const Sample& last = previous.samples.back();
        // Samples are 20 ms apart: five of them are a lead of 0.1 s.
        seen.lead += effort * 0.02;
        seen.dip += s.peep - last.airway;
        seen.flow += last.flow * litresPerMinute;
        for (const Sample& x : next.samples) {
            seen.lowestVolume = std::min(seen.lowestVolume, static_cast<double>(x.volume));
        }
        ++counted;
        // Each breath serves once as the next and then as the previous one, so 20 breaths give 20
        // efforts.
        previous = next;
    }
    seen.lead /= counted;
    seen.dip /= counted;
    seen.flow /= counted;
    return seen;
}

OwnBreathing ownBreathing(int scenario, double support, double peep, double fio2, double deadSpace) {
    startLibrary(scenario);
    setParameter("pt_motiv", 5);
    setParameter("ds_phys_mult", static_cast<float>(deadSpace));
    Settings s = pressureSupport(support);
    s.peep = peep;
    s.fio2 = fio2;
    auto o = ventilate(s, 900).outputs;
    return {o[19], o[26] / o[66], o[27]};
}

ExpiratoryLimb copdLimb(double rate, double ratio) {
    startLibrary(4);
    Settings s;
    s.rate = rate;
    s.ratio = ratio;
    ventilate(s, 300);
    // The expiratory hold lets the pressure in the lung even out, so the total PEEP less the set
    // PEEP is the part trapped by incomplete emptying.
    Breath b = breathe(s, Hold::expiratory);
    std::vector<const Sample*> expiration;
    for (const Sample& x : b.samples) {
        if (!x.inspiration) {
            expiration.push_back(&x);
        }
    }
    ExpiratoryLimb limb;
    limb.intrinsicPeep = b.totalPeep - s.peep;
    if (expiration.size() < 4) {
        return limb;
    }
    double top = b.tidalVolume;
    double bottom = expiration[expiration.size() - 26]->volume; // before the hold
    double peak = 0;
    for (const Sample* x : expiration) {
        peak = std::max(peak, -static_cast<double>(x->flow));
    }
    for (const Sample* x : expiration) {
        // Half volume lies midway between the top and the end of the expiration: for 500 and 100
        // ml it is 300 ml. Expiratory flow is negative, hence the signs, and the floor of 1 keeps
        // a flat curve from dividing by zero.
        if (x->volume <= 0.5 * (top + bottom)) {
            limb.flowAtHalfVolume = -x->flow / std::max(peak, 1.0);
            break;
        }
    }
    return limb;
}

Hypoxia hypoxicHeart() {
    startLibrary(1);
    Settings s;
    ventilate(s, 600);
    std::array<float, 98> outputs{};
    std::array<float, 10> autoSet{};
    std::array<float, 9> values{};
    // After ten minutes of normal breathing this is the last breath call; from here on only
    // expiratory samples and apnea steps follow, and the saturation falls.
    callModelETS_PmaxPlim_CL2(0, 0, 0.01f, 0.21f, 5, -1, 0.25f, 60, 0, 80, 0, 0, outputs.data(),
                              autoSet.data());
    Hypoxia h{};
    h.lowestSpo2 = 100;
    float low = 1e9f, high = -1e9f;
    for (int second = 1; second <= 300; ++second) {
        // Fifty samples of 20 ms make up the one second that the apnea call then advances.
        for (int k = 0; k < 50; ++k) {
            Sample x = expiredSample(5);
            low = std::min(low, x.pleth);
            high = std::max(high, x.pleth);
        }
        callModel_Apnea_CL2(1, values.data());
        h.lowestSpo2 = std::min(h.lowestSpo2, values[0] * 100.0);
        // The pulse wave is measured over windows of 3 s, long enough to hold a full beat down to
        // 20 beats a minute.
        if (second % 3 == 0) {
            // The window ending at 30 s is the reference. The later values are overwritten by each
            // window, so the one ending at 300 s remains.
            if (second == 30) {
                h.pulseBefore = values[4];
                h.waveBefore = high - low;
            }
            h.pulseLater = values[4];
            h.waveLater = high - low;
            low = 1e9f;
            high = -1e9f;
        }
    }
    return h;
}

} // namespace test
