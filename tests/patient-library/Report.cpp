// Prints the values behind the table of checks in docs/patient-model.md, measured through the C
// interface with the same stand-in ventilator as the tests.
#include "CorvaneLibrary2.h"
#include "Measurements.h"
#include "Ventilator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace test;

namespace {

// Runs the same kinds of experiments as the tests but prints the measured values instead of
// judging them. Each section is a function without arguments that drives the patient or calls one
// of the shared measurements, then writes one line per case. The sections share the one patient
// behind the C interface, so those that drive it directly call startLibrary before each new case.
// main holds the table of sections and picks them by name.
const std::vector<double> trialLevels = {5, 8, 10, 12, 14, 16, 18, 20};

// Deviation in percent of the reference, without sign: 105 against 100 gives 5. The small floor
// avoids a division by zero, so 0 against 0 gives 0, while any real deviation from a zero
// reference prints as a huge number.
double percent(double measured, double reference) {
    return 100 * std::abs(measured - reference) / std::max(std::abs(reference), 1e-9);
}

// Prints only the largest deviation over four scenarios in two modes, so one line bounds all eight
// breaths. Volume is relative, in percent; the pressures are absolute, in cmH2O.
void breathAgainstSamples() {
    double vt = 0, peak = 0, plateau = 0, peep = 0;
    for (int scenario = 1; scenario <= 4; ++scenario) {
        for (Mode mode : {Mode::volume, Mode::pressure}) {
            startLibrary(scenario);
            Settings s;
            s.mode = mode;
            // Volume control finds its plateau at the end of the pause. Pressure control has no
            // pause and needs the inspiratory hold as well.
            s.pause = mode == Mode::volume ? 0.1 : 0;
            ventilate(s, 300);
            Breath b = breathe(s, mode == Mode::volume ? Hold::expiratory : Hold::both);
            vt = std::max(vt, percent(b.outputs[26], b.tidalVolume));
            peak = std::max(peak, std::abs(b.outputs[10] - b.peak));
            plateau = std::max(plateau, std::abs(b.outputs[35] - b.plateau));
            // The reported value is auto-PEEP above the set PEEP, the measured one is the total,
            // so the set PEEP is added first.
            peep = std::max(peep, std::abs(b.outputs[11] + s.peep - b.totalPeep));
        }
    }
    std::printf(
        "breath against samples: VT %.2f %%, peak %.2f, plateau %.2f, total PEEP %.2f cmH2O (largest)\n", vt,
        peak, plateau, peep);
}

void reportedMechanics() {
    for (int scenario = 1; scenario <= 4; ++scenario) {
        startLibrary(scenario);
        Settings s;
        s.pause = 0.1;
        s.rate = 10;
        bool ards = scenario == 2 || scenario == 3; // lung-protective: 6 ml/kg, PEEP 10
        s.volume = ards ? 420 : 500;
        s.peep = ards ? 10 : 5;
        ventilate(s, 300);
        Breath b = breathe(s, Hold::expiratory);
        // The flow is in ml/s, so 0.001 brings it to l/s: 10 cmH2O over 1000 ml/s is a resistance
        // of 10.
        double r = (b.peak - b.plateau) / (b.meanInspiratoryFlow * 0.001);
        // Total PEEP from the hold is the true starting pressure of the breath; the set PEEP would
        // make a lung with trapped air look stiffer.
        double c = b.tidalVolume / (b.plateau - b.totalPeep);
        // Resistance times compliance in ml needs the factor to come out in seconds: 24 x 70 x
        // 0.001 = 1.68 s.
        double rc = b.outputs[2] * b.outputs[4] * 0.001;
        std::printf(
            "scenario %d: R %.1f (r_mech %.0f, %.1f %%), C %.1f (reported %.1f, %.1f %%), tau %.2f s (R x C "
            "%.2f, %.1f %%)\n",
            scenario, r, parameter("r_mech"), percent(r, parameter("r_mech")), c, b.outputs[4],
            percent(c, b.outputs[4]), expiratoryTimeConstant(b), rc, percent(expiratoryTimeConstant(b), rc));
    }
    startLibrary(1);
    Settings s;
    double before = ventilate(s, 120).outputs[4];
    setParameter("frc_mod", 0.5);
    std::printf("frc_mod 0.5: C %.1f -> %.1f, ratio %.2f\n", before, ventilate(s, 120).outputs[4],
                ventilate(s, 10).outputs[4] / before);
}

void scenarios() {
    startLibrary(1);
    Settings s;
    auto o = ventilate(s, 2400).outputs;
    std::printf("normal 500 x 12 air: C %.1f R %.0f PaCO2 %.1f PaO2 %.1f SpO2 %.1f %% PaCO2-PetCO2 %.1f\n",
                o[4], o[2], o[6], o[5], o[1] * 100, o[6] - o[0]);
    for (int scenario : {2, 3}) {
        startLibrary(scenario);
        // Fresh settings for each scenario bring PEEP back to its default, since it is raised to
        // 15 further down.
        Settings a;
        a.volume = 420;
        a.rate = 20;
        a.fio2 = 0.6;
        auto low = ventilate(a, 1800).outputs;
        a.peep = 15;
        // Continues the same patient, so the second value shows what the higher PEEP adds after
        // another 30 minutes.
        auto high = ventilate(a, 1800).outputs;
        // FiO2 is the same in both runs and cancels in the gain: PaO2 rising from 90 to 135 prints
        // as +50 %, with ratios of 150 and 225.
        std::printf("ARDS scenario %d, 420 x 20, FiO2 0.6: C %.1f, PaO2/FiO2 %.0f at PEEP 5, %.0f at PEEP 15 "
                    "(+%.0f %%)\n",
                    scenario, low[4], low[5] / 0.6, high[5] / 0.6, 100 * (high[5] / low[5] - 1));
    }
    startLibrary(4);
    o = ventilate(s, 600).outputs;
    // The patient goes on from the 12 a minute run. At 25 a minute and 1:1 only 1.2 s remain to
    // breathe out.
    Settings fast;
    fast.rate = 25;
    fast.ratio = 1;
    ventilate(fast, 120);
    Breath held = breathe(fast, Hold::expiratory);
    // The 5 subtracted here is the default PEEP, which these settings leave alone. If either
    // changes, this number must follow.
    std::printf("COPD: R %.0f C %.1f, auto-PEEP at 500 x 25 1:1 %.1f reported, %.1f measured\n", o[2], o[4],
                held.outputs[11], held.totalPeep - 5);
}

void massBalance() {
    struct Case {
        int scenario;
        double volume, rate, fio2;
    };
    // The local name hides the function saturation, which is why the call below is qualified with
    // test::.
    double worst = 0, saturation = 0;
    for (Case c :
         {Case{1, 500, 12, 0.21}, Case{1, 350, 20, 0.21}, Case{1, 800, 8, 0.4}, Case{1, 300, 10, 0.6},
          Case{2, 420, 20, 0.6}, Case{3, 380, 24, 0.8}, Case{4, 600, 10, 0.3}, Case{4, 450, 16, 0.21}}) {
        startLibrary(c.scenario);
        Settings s;
        s.volume = c.volume;
        s.rate = c.rate;
        s.fio2 = c.fio2;
        // An hour of ventilation lets the CO2 stores settle. Before that, the CO2 breathed out
        // differs from the CO2 produced and the balance does not hold.
        auto o = ventilate(s, 3600).outputs;
        // Alveolar ventilation is converted from ml/min to l/min, the unit that goes with 0.863.
        // The result includes the gap between arterial and alveolar PCO2 that a shunt causes.
        worst = std::max(worst, percent(o[6] * o[33] * 0.001, 0.863 * o[40]));
        saturation = std::max(saturation, 100 * std::abs(o[1] - test::saturation(o[5])));
    }
    std::printf("mass balance: PaCO2 x VA against 0.863 x VCO2 within %.2f %%; SpO2 within %.2f points of "
                "the curve\n",
                worst, saturation);
}

// Returns the minutes until a value has made 63 % of its change, taking the last breath of the run
// as the end point. The caller changes the setting first, so the starting value is already the
// first breath after the change. Time is breath count over set rate, 45 breaths at 18 a minute
// being 2.5 minutes, so it suits only modes where the ventilator sets the rate.
template <typename Read> double settlingMinutes(const Settings& s, double minutes, Read read) {
    std::vector<double> values;
    double start = read(breathe(s).outputs);
    for (double elapsed = 0; elapsed < minutes * 60;) {
        Breath b = breathe(s);
        elapsed += b.cycle;
        values.push_back(read(b.outputs));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::abs(values[i] - start) >= 0.63 * std::abs(values.back() - start)) {
            return static_cast<double>(i) / s.rate;
        }
    }
    return minutes;
}

// The two steps run one after the other in one patient. The hour at rate 18 ends the CO2 change
// before FiO2 is raised, so the second time belongs to oxygen alone.
void stores() {
    startLibrary(1);
    Settings s;
    ventilate(s, 1800);
    s.rate = 18;
    double co2 = settlingMinutes(s, 60, [](const auto& o) { return o[6]; });
    s.fio2 = 0.5;
    double o2 = settlingMinutes(s, 10, [](const auto& o) { return o[5]; });
    std::printf("time to 63 %% of a step: PaCO2 %.1f min (12 -> 18 /min), PaO2 %.2f min (FiO2 0.21 -> 0.5)\n",
                co2, o2);
}

// Counts how often a series turns round, as a measure of hunting in a controller. Flat stretches
// keep the last direction: 5, 6, 6, 7, 6, 6, 5, 8 goes up, down and up again, which makes 2. A
// series with fewer than two values gives 0.
int reversals(const std::vector<float>& series) {
    int count = 0, direction = 0;
    for (std::size_t i = 1; i < series.size(); ++i) {
        float change = series[i] - series[i - 1];
        // Steps of up to 1e-4 count as flat, so float noise is no reversal; a drift slower than
        // that per breath is not seen either.
        int now = change > 1e-4f ? 1 : change < -1e-4f ? -1 : 0;
        // Both directions must be known, so the first movement of a series is not counted.
        count += now != 0 && direction != 0 && now != direction ? 1 : 0;
        direction = now != 0 ? now : direction;
    }
    return count;
}

struct Sigmoid {
    double centre = 0, width = 0, determination = -1;
};

// Fits V = a + b / (1 + exp((c - P) / d)). Centre c and width d are tried on a grid, and for each
// pair a and b follow from linear regression. Both vectors must have the same length and must not
// be empty; the order of the points does not matter.
Sigmoid fit(const std::vector<double>& pressure, const std::vector<double>& volume) {
    double mean = 0, total = 0, best = 1e300;
    for (double v : volume) {
        mean += v / static_cast<double>(volume.size());
    }
    for (double v : volume) {
        total += (v - mean) * (v - mean);
    }
    Sigmoid result;
    std::size_t n = pressure.size();
    for (double c = 0; c <= 40; c += 0.25) {
        for (double d = 0.5; d <= 20; d += 0.25) {
            double sx = 0, sy = 0, sxx = 0, sxy = 0, error = 0;
            for (std::size_t i = 0; i < n; ++i) {
                // For a fixed c and d this is the rise's share at the point's pressure, 0.5 at the
                // centre, and the volume is linear in it.
                double x = 1 / (1 + std::exp((c - pressure[i]) / d));
                sx += x;
                sy += volume[i];
                sxx += x * x;
                sxy += x * volume[i];
            }
            double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = (sy - b * sx) / n;
            for (std::size_t i = 0; i < n; ++i) {
                double v = a + b / (1 + std::exp((c - pressure[i]) / d));
                error += (volume[i] - v) * (volume[i] - v);
            }
            // Strictly smaller, so among equal fits the first one found stays.
            if (error < best) {
                best = error;
                // The coefficient of determination is one minus residual over total variation: a
                // residual of 2 out of 100 gives 0.98.
                result = {c, d, 1 - error / total};
            }
        }
    }
    return result;
}

void pressureVolume() {
    for (int scenario : {2, 3}) {
        startLibrary(scenario);
        ventilate(Settings{}, 120);
        std::array<float, 98> outputs{};
        std::array<float, 10> autoSet{};
        callModelETS_CL2(0, 0, 0, 0.21f, 0, 0.5f, -1, 0, outputs.data(), autoSet.data());
        // One 20 ms sample at the given pressure. Of the seven values the model writes, only the
        // volume is kept.
        auto sample = [](float pressure, short state) {
            float time = 0, out[7];
            callRCmodel_inclMetabolics_CL2(&time, &pressure, 1, state, 5, out, out + 1, out + 2, out + 3,
                                           out + 4, out + 5, out + 6);
            return static_cast<double>(out[1]);
        };
        // Six seconds at zero pressure empty the lung before the ramp; otherwise the inflation
        // limb would begin with the volume that PEEP held.
        for (int k = 0; k < 300; ++k) {
            sample(0, 1);
        }
        std::vector<double> upP, upV, downP, downV;
        // 1000 samples of 0.04 cmH2O each run from 0 to 39.96 in 20 s, a ramp of 2 cmH2O/s.
        for (int k = 0; k < 1000; ++k) {
            upP.push_back(0.04 * k);
            upV.push_back(sample(static_cast<float>(0.04 * k), 1));
        }
        // This single sample at the top marks the turn from inflation to deflation and is left out
        // of both limbs.
        sample(40, 0);
        for (int k = 0; k < 1000; ++k) {
            downP.push_back(40 - 0.04 * k);
            downV.push_back(sample(static_cast<float>(40 - 0.04 * k), 2));
        }
        // The curve is reset once both limbs are recorded; the fits work on the copies.
        rcModelCurveReset_CL2();
        Sigmoid up = fit(upP, upV), down = fit(downP, downV);
        // The printed pressures are two widths either side of the centre, where the curve bends.
        // Index 500 is 20 cmH2O on both limbs, as 0.04 x 500 = 20 and 40 - 20 = 20, so the two
        // volumes can be subtracted directly.
        std::printf("sweep scenario %d: inflation R2 %.4f, %.1f .. %.1f; deflation R2 %.4f, %.1f .. %.1f; at "
                    "20 cmH2O "
                    "deflation %.0f ml above inflation\n",
                    scenario, up.determination, up.centre - 2 * up.width, up.centre + 2 * up.width,
                    down.determination, down.centre - 2 * down.width, down.centre + 2 * down.width,
                    downV[500] - upV[500]);
    }
}

void apnea() {
    // The same apnoea after air and after pure oxygen shows how far the oxygen store delays the
    // fall in SpO2.
    for (double fio2 : {0.21, 1.0}) {
        startLibrary(1);
        Settings s;
        s.fio2 = fio2;
        ventilate(s, 1800);
        std::array<float, 98> outputs{};
        std::array<float, 10> autoSet{};
        std::array<float, 9> values{};
        // Switches to spontaneous breathing with a patient who makes no effort, so ventilation
        // stops here and only metabolism goes on.
        callModelETS_PmaxPlim_CL2(0, 0, 0.01f, static_cast<float>(fio2), 5, -1, 0.25f, 60, 0, 80, 0, 0,
                                  outputs.data(), autoSet.data());
        std::printf("apnea after FiO2 %.2f:", fio2);
        double first = 0;
        // Counting from 1 puts the printed values on whole minutes: seconds 120, 240 and so on up
        // to 600.
        for (int second = 1; second <= 600; ++second) {
            // Fifty samples of 20 ms advance the model by one second before the apnoea values are
            // read.
            for (int k = 0; k < 50; ++k) {
                float peep = 5, time = 0, out[7];
                callRCmodel_inclMetabolics_CL2(&time, &peep, 1, 2, 2, out, out + 1, out + 2, out + 3, out + 4,
                                               out + 5, out + 6);
            }
            callModel_Apnea_CL2(1, values.data());
            // The value after one minute is the base for the rise, so the start of the apnoea does
            // not enter the slope.
            if (second == 60) {
                first = values[2];
            }
            if (second % 120 == 0) {
                std::printf(" %d min SpO2 %.0f %% PaCO2 %.0f;", second / 60, values[0] * 100, values[2]);
            }
        }
        // From minute 1 to minute 10 are nine minutes: 50 rising to 86 mmHg prints 4.0 mmHg/min.
        std::printf(" PaCO2 rise after the first minute %.1f mmHg/min\n", (values[2] - first) / 9);
    }
}

// Support rises step by step in one patient who is never restarted. The 15 minutes at each level
// give PaCO2 time to act back on the drive, so the printed rate and effort are those after
// adaptation.
void ownBreathing() {
    startLibrary(1);
    setParameter("pt_motiv", 5);
    Settings s = pressureSupport(0);
    for (double support : {2.0, 8.0, 16.0}) {
        s.pressure = support;
        auto o = ventilate(s, 900).outputs;
        std::printf(
            "active, support %.0f: VT %.0f ml, rate %.1f, P0.1 %.1f, PTP %.0f cmH2O s/min, PaCO2 %.1f\n",
            support, o[26], o[19], o[59], o[69], o[6]);
    }
}

// First runs the adaptive mode for three minutes at three heights, then the closed loop with its
// minute volume, oxygen and, where allowed, PEEP controllers. ClosedLoopRun carries the
// controller's state from breath to breath, so a new one goes with each restart of the library.
void adaptiveAndClosedLoop() {
    for (int scenario = 1; scenario <= 4; ++scenario) {
        for (float height : {130.0f, 174.0f, 250.0f}) {
            startLibrary(scenario);
            setParameter("height", height);
            ClosedLoopRun run;
            double elapsed = 0;
            // Time is the sum of the real cycle lengths, since the controller may change the rate
            // at every breath.
            while (elapsed < 180) {
                elapsed += run.next().cycle;
            }
            // Minute volume comes from the last breath alone: 500 ml in a 4 s cycle is 7500
            // ml/min, the same unit as the target.
            double minuteVolume = run.last.tidalVolume * 60 / run.last.cycle;
            std::printf(
                "adaptive scenario %d height %.0f: target %.0f ml/min, reached %.0f (%.1f %%), flag %g, rate "
                "%.1f, VT %.0f\n",
                scenario, height, run.law[4], minuteVolume, percent(minuteVolume, run.law[4]), run.law[29],
                run.law[0], run.law[3]);
        }
    }
    for (int scenario = 1; scenario <= 4; ++scenario) {
        startLibrary(scenario);
        bool ards = scenario == 2 || scenario == 3;
        // The ARDS and COPD flags follow the scenario and are set before the run begins. The PEEP
        // question below gets the same two flags, so both calls describe the same patient.
        setZelviMode_CL2(ards ? 1 : 0, scenario == 4 ? 1 : 0, 0, 0, 5, 18);
        ClosedLoopRun run;
        run.minuteVolume = run.oxygen = true;
        // The library decides whether PEEP may be controlled for this patient; if not, the run
        // leaves that controller off.
        run.peep = isPEEPAutoAllowed_CL2(ards ? 1 : 0, scenario == 4 ? 1 : 0, 0) == 1;
        double elapsed = 0;
        while (elapsed < 45 * 60) {
            elapsed += run.next().cycle;
        }
        const auto& o = run.last.outputs;
        // The limits are printed low before high, which reverses their order in the array.
        // Saturations are fractions and are scaled to percent.
        std::printf(
            "closed loop scenario %d at 45 min: SpO2 %.1f (band %.0f-%.0f, at limit %g), PetCO2 %.1f (band "
            "%.1f-%.1f, at limit %g), FiO2 %.2f, PEEP %.0f, %%MinVol %.0f\n",
            scenario, o[1] * 100, run.law[23] * 100, run.law[22] * 100, run.law[37], o[0], run.law[25],
            run.law[24], run.law[39], run.law[7], run.law[6], run.law[8]);
        // The same run goes on from 45 minutes, so the recorded series leave out the first
        // approach to the targets and show only how steadily the controllers hold them.
        std::vector<float> fio2, peep, percentMinuteVolume;
        while (elapsed < 4 * 3600) {
            elapsed += run.next().cycle;
            fio2.push_back(run.law[7]);
            peep.push_back(run.law[6]);
            percentMinuteVolume.push_back(run.law[8]);
        }
        std::printf("  45 min to 4 h: direction changes FiO2 %d, PEEP %d, %%MinVol %d\n", reversals(fio2),
                    reversals(peep), reversals(percentMinuteVolume));
    }
}

// Sets each lung's measured values beside those of a linear lung. A step of 10 cmH2O across a
// resistance of 10 should start with 1 l/s, or 60 l/min, and the expiratory samples should decay
// with R x C.
void closedFormsOfTestLungs() {
    for (TestLung lung : closedFormLungs) {
        ClosedForms c = closedForms(lung);
        std::printf("%s: tau %.3f s measured %.3f (%.1f %%); PIF %.1f l/min against %.1f (%.1f %%); PEF %.1f "
                    "against %.1f (%.1f %%)\n",
                    lung.name, c.timeConstant, c.measuredTimeConstant,
                    percent(c.measuredTimeConstant, c.timeConstant), c.peakInspiratoryFlow, c.stepFlow,
                    percent(c.peakInspiratoryFlow, c.stepFlow), c.peakExpiratoryFlow, c.releaseFlow,
                    percent(c.peakExpiratoryFlow, c.releaseFlow));
    }
}

// The measured PaO2 stands beside the alveolar value computed from the same PaCO2, so their
// difference shows how much is lost between alveoli and artery at each pressure.
void altitudes() {
    for (double barometric : {760.0, 630.0, 500.0}) {
        AltitudeGases g = altitude(barometric);
        std::printf(
            "patm %.0f: PaCO2 %.1f, PAO2 (alveolar gas equation) %.1f, PaO2 %.1f, SpO2 %.1f %% (curve "
            "%.1f)\n",
            g.barometric, g.paco2, g.alveolarO2, g.pao2, g.spo2, g.curveSpo2);
    }
}

// Compliance, oxygenation and dead space are printed for each PEEP together, because more PEEP can
// recruit lung and overdistend it at the same time.
void ardsTrial() {
    for (const PeepStep& p : peepTrial(trialLevels)) {
        std::printf("ARDS moderate PEEP %.0f: C %.1f, PaO2/FiO2 %.0f, VD/VT %.0f %%, PaCO2 %.1f\n", p.peep,
                    p.compliance, p.oxygenation, p.deadSpace, p.paco2);
    }
    // At the 70 kg that makes 420 ml equal 6 ml/kg, 770 ml is 11 ml/kg, so the pair sets a
    // protective breath against a large one at the same PEEP.
    for (double volume : {420.0, 770.0}) {
        VolumeStep v = ardsVolume(volume);
        std::printf("ARDS moderate VT %.0f at PEEP 10: C %.1f, plateau %.1f\n", v.volume, v.compliance,
                    v.plateau);
    }
    // With recruitment ruled out, PEEP cannot open lung, so a difference between the two PaO2
    // values has to come from its other effects.
    ShuntedOutput o = venousReturn();
    std::printf("shunt 25 %%, no recruitment, FiO2 0.5: PaO2 %.1f at PEEP 5, %.1f at PEEP 20\n", o.pao2Low,
                o.pao2High);
}

void triggers() {
    for (int scenario : {1, 2}) {
        // A pressure of 0 selects the flow trigger, so the line below prints its threshold of 2
        // l/min in place of the 0.
        for (double pressure : {0.0, 2.0, 4.0}) {
            for (double support : {5.0, 16.0}) {
                TriggerSeen t = trigger(scenario, pressure, 0.05, support);
                std::printf("%s, support %.0f, trigger %s %.0f: effort %.0f ms before the breath, dip %.2f "
                            "cmH2O, flow %.1f l/min, lowest volume %.1f ml\n",
                            scenario == 1 ? "normal" : "ARDS moderate", support,
                            pressure > 0 ? "pressure" : "flow", pressure > 0 ? pressure : 2.0, t.lead * 1000,
                            t.dip, t.flow, t.lowestVolume);
            }
        }
    }
    struct Case {
        const char* name;
        int scenario;
        double support, peep, fio2, deadSpace;
    };
    // The second row repeats the first with only the dead space doubled, so the two show how the
    // patient makes up for it.
    for (Case c : {Case{"normal", 1, 5, 5, 0.21, 1}, Case{"normal, dead space x2", 1, 5, 5, 0.21, 2},
                   Case{"ARDS moderate", 2, 3, 8, 0.4, 1}, Case{"ARDS severe", 3, 5, 12, 0.6, 1}}) {
        // The qualifier is needed because this file's own ownBreathing, which takes no arguments,
        // hides the measurement of the same name.
        OwnBreathing b = test::ownBreathing(c.scenario, c.support, c.peep, c.fio2, c.deadSpace);
        std::printf("active %s, support %.0f, PEEP %.0f: rate %.1f /min, VT %.1f ml/kg, MV %.1f l/min\n",
                    c.name, c.support, c.peep, b.rate, b.volumePerKg, b.minuteVolume);
    }
}

void copd() {
    // At 1:2 the expiration shrinks from 4 s at 10 breaths a minute to 1.6 s at 25, which leaves
    // more and more air trapped.
    for (double rate : {10.0, 15.0, 20.0, 25.0}) {
        ExpiratoryLimb l = copdLimb(rate, 0.5);
        std::printf("COPD 500 x %.0f, 1:2: intrinsic PEEP %.1f\n", rate, l.intrinsicPeep);
    }
    // A lung that empties exponentially still has half its peak flow when half the volume is out,
    // so a share below 0.5 shows limited flow.
    std::printf("COPD 500 x 8, 1:3: flow at half volume %.2f of peak\n", copdLimb(8, 0.33).flowAtHalfVolume);
    // At the same 20 breaths a minute, 1:4 leaves 2.4 s to breathe out instead of the 2 s at 1:2,
    // so this line isolates the effect of expiratory time.
    ExpiratoryLimb longer = copdLimb(20, 0.25);
    std::printf("COPD 500 x 20, 1:4: intrinsic PEEP %.1f\n", longer.intrinsicPeep);
}

void heart() {
    Hypoxia h = hypoxicHeart();
    std::printf("apnoea on air: pulse %.0f -> %.0f /min, pulse wave %.1f -> %.1f, lowest SpO2 %.0f %%\n",
                h.pulseBefore, h.pulseLater, h.waveBefore, h.waveLater, h.lowestSpo2);
}

} // namespace

// With a name, prints only the sections whose name contains it.
int main(int argc, char** argv) {
    struct Section {
        const char* name;
        void (*print)();
    };
    const Section sections[] = {
        {"closed-forms", closedFormsOfTestLungs},
        {"altitude", altitudes},
        {"ards-trial", ardsTrial},
        {"triggers", triggers},
        {"copd-limb", copd},
        {"heart", heart},
        {"breath-against-samples", breathAgainstSamples},
        {"mechanics", reportedMechanics},
        {"scenarios", scenarios},
        {"mass-balance", massBalance},
        {"stores", stores},
        {"pressure-volume", pressureVolume},
        {"apnea", apnea},
        {"own-breathing", ownBreathing},
        {"adaptive-and-closed-loop", adaptiveAndClosedLoop},
    };
    const std::string wanted = argc > 1 ? argv[1] : "";
    for (const Section& section : sections) {
        // Any part of a name will do, and sections run in table order: "closed" prints both
        // closed-forms and adaptive-and-closed-loop. A name that matches nothing prints nothing,
        // and the program still ends with 0.
        if (std::string(section.name).find(wanted) != std::string::npos) {
            section.print();
        }
    }
}
