// The slow pressure-volume sweep: both limbs are sigmoid and the deflation limb lies above inflation.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace test;

namespace {

// Records volume while pressure is ramped slowly from 0 to 40 cmH2O and back, then fits a sigmoid
// to each limb. The fit must explain nearly all the variation and bend within the swept range, and
// deflation must hold more volume than inflation at equal pressure. The order matters: settle the
// lung, let it empty at zero, ramp up, mark the turn, ramp down, then reset the curve. The two
// limbs are recorded in opposite pressure order, which neither the fit nor the lookup depends on.
struct Limb {
    std::vector<double> pressure, volume;
};

// Centre and width are in cmH2O. Determination is the share of the variance explained: 1 is a
// perfect fit, 0 no better than the mean, and -1 stands until a fit is found.
struct Sigmoid {
    double centre = 0, width = 0, determination = -1;
};

// Least squares of V = a + b / (1 + exp((c - P) / d)): a and b are linear, c and d searched on a grid.
Sigmoid fit(const Limb& limb) {
    Sigmoid best;
    double mean = 0;
    for (double v : limb.volume) {
        mean += v;
    }
    mean /= static_cast<double>(limb.volume.size());
    double total = 0;
    for (double v : limb.volume) {
        total += (v - mean) * (v - mean);
    }
    double bestError = 1e300;
    // The grid has 161 centres and 79 widths; steps of 0.25 are exact in binary, so both end
    // values are reached.
    for (double c = 0; c <= 40; c += 0.25) {
        for (double d = 0.5; d <= 20; d += 0.25) {
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            std::size_t n = limb.pressure.size();
            for (std::size_t i = 0; i < n; ++i) {
                // With c and d fixed, x is a known number for each point and the curve becomes the
                // straight line V = a + b x.
                double x = 1 / (1 + std::exp((c - limb.pressure[i]) / d));
                sx += x;
                sy += limb.volume[i];
                sxx += x * x;
                sxy += x * limb.volume[i];
            }
            // The usual regression formulas give the best a and b for this grid point directly.
            double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            double a = (sy - b * sx) / n;
            double error = 0;
            for (std::size_t i = 0; i < n; ++i) {
                double v = a + b / (1 + std::exp((c - limb.pressure[i]) / d));
                error += (limb.volume[i] - v) * (limb.volume[i] - v);
            }
            if (error < bestError) {
                bestError = error;
                best = {c, d, 1 - error / total};
            }
        }
    }
    return best;
}

// Advances the model by one 20 ms sample at this pressure and returns only the volume. State is 1
// on the way up, 0 at the turn and 2 on the way down.
float sample(float pressure, short state) {
    float time = 0, flow, volume, eso, paw, ptp, co2, pleth;
    callRCmodel_inclMetabolics_CL2(&time, &pressure, 1, state, 5, &flow, &volume, &eso, &paw, &ptp, &co2,
                                   &pleth);
    return volume;
}

class Sweep : public ::testing::TestWithParam<int> {};

TEST_P(Sweep, IsSigmoidWithHysteresis) {
    startLibrary(GetParam());
    Settings s;
    ventilate(s, 120);
    std::array<float, 98> outputs{};
    std::array<float, 10> autoSet{};
    callModelETS_CL2(0, 0, 0, 0.21f, 0, 0.5f, -1, 0, outputs.data(), autoSet.data());
    const double ramp = 2, top = 40;
    // Six seconds at zero pressure let the lung empty, so the ramp does not start from the volume
    // held at PEEP.
    for (int k = 0; k < 300; ++k) {
        sample(0, 1);
    }
    Limb inflation, deflation;
    // 40 cmH2O at 2 cmH2O/s takes 20 s, which is 1000 samples 0.04 cmH2O apart.
    int steps = static_cast<int>(top / ramp / 0.02);
    for (int k = 0; k < steps; ++k) {
        float p = static_cast<float>(0.02 * k * ramp);
        inflation.pressure.push_back(p);
        inflation.volume.push_back(sample(p, 1));
    }
    sample(static_cast<float>(top), 0);
    for (int k = 0; k < steps; ++k) {
        float p = static_cast<float>(top - 0.02 * k * ramp);
        deflation.pressure.push_back(p);
        deflation.volume.push_back(sample(p, 2));
    }
    rcModelCurveReset_CL2();
    for (const Limb* limb : {&inflation, &deflation}) {
        Sigmoid sigmoid = fit(*limb);
        EXPECT_GT(sigmoid.determination, 0.96);
        // Two widths either side of the centre mark about 12 % and 88 % of the rise. A centre of
        // 20 and a width of 5 put the bends at 10 and 30.
        EXPECT_GT(sigmoid.centre - 2 * sigmoid.width, 0);
        EXPECT_LT(sigmoid.centre + 2 * sigmoid.width, top);
    }
    // At the same pressure on the way down the lung holds more volume than on the way up.
    for (double p : {15.0, 20.0, 25.0}) {
        // Finds the nearest recorded pressure by a full scan, so it works on the rising and the
        // falling limb alike.
        auto at = [p](const Limb& limb) {
            std::size_t best = 0;
            for (std::size_t i = 0; i < limb.pressure.size(); ++i) {
                if (std::abs(limb.pressure[i] - p) < std::abs(limb.pressure[best] - p)) {
                    best = i;
                }
            }
            return limb.volume[best];
        };
        EXPECT_GT(at(deflation), at(inflation) + 20) << "at " << p << " cmH2O";
    }
}

INSTANTIATE_TEST_SUITE_P(Ards, Sweep, ::testing::Values(2, 3));

} // namespace
