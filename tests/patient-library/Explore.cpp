#include "CorvaneLibrary2.h"
#include "Ventilator.h"
#include <array>
#include <cstdio>
#include <cstdlib>
using namespace test;
static float sample(float pressure, short state) {
    float time = 0, flow, volume, eso, paw, ptp, co2, pleth;
    callRCmodel_inclMetabolics_CL2(&time, &pressure, 1, state, 5, &flow, &volume, &eso, &paw, &ptp, &co2, &pleth);
    return volume;
}

#include <cmath>
#include <vector>
static void fit(const std::vector<double>& P, const std::vector<double>& V, const char* name) {
    double mean = 0; for (double v : V) mean += v; mean /= V.size();
    double total = 0; for (double v : V) total += (v - mean) * (v - mean);
    double bestError = 1e300, bc = 0, bd = 0;
    for (double c = 0; c <= 40; c += 0.25) for (double d = 0.5; d <= 20; d += 0.25) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0; std::size_t n = P.size();
        for (std::size_t i = 0; i < n; ++i) { double x = 1 / (1 + std::exp((c - P[i]) / d)); sx += x; sy += V[i]; sxx += x * x; sxy += x * V[i]; }
        double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = (sy - b * sx) / n, e = 0;
        for (std::size_t i = 0; i < n; ++i) { double v = a + b / (1 + std::exp((c - P[i]) / d)); e += (V[i] - v) * (V[i] - v); }
        if (e < bestError) { bestError = e; bc = c; bd = d; }
    }
    std::printf("%s: R2 %.4f centre %.2f width %.2f -> %.1f .. %.1f\n", name, 1 - bestError / total, bc, bd, bc - 2 * bd, bc + 2 * bd);
}
int main(int argc, char** argv) {
    startLibrary(std::atoi(argv[1]));
    for (int i = 2; i + 1 < argc; i += 2) setParameter(argv[i], std::atof(argv[i + 1]));
    Settings s;
    ventilate(s, 120);
    std::array<float, 98> o{};
    std::array<float, 10> a{};
    callModelETS_CL2(0, 0, 0, 0.21f, 0, 0.5f, -1, 0, o.data(), a.data());
    for (int k = 0; k < 300; ++k) sample(0, 1);
    std::array<float, 1000> up{}, down{};
    for (int k = 0; k < 1000; ++k) up[k] = sample(0.04f * k, 1);
    for (int k = 0; k < 1000; ++k) down[k] = sample(40 - 0.04f * k, 2);
    rcModelCurveReset_CL2();
    for (int scen = 0; scen < 2; ++scen) {
        startLibrary(std::atoi(argv[1]));
        for (int i = 2; i + 1 < argc; i += 2) setParameter(argv[i], std::atof(argv[i + 1]));
        Settings t;
        t.fio2 = 0.6;
        t.peep = scen == 0 ? 5 : 15;
        Breath b = ventilate(t, 900);
        std::printf("PEEP %.0f: C %.1f PF %.0f PaCO2 %.1f peak %.1f\n", t.peep, b.outputs[4], b.outputs[5] / 0.6, b.outputs[6], b.outputs[10]);
    }
    std::vector<double> P1, V1, P2, V2;
    for (int k = 0; k < 1000; ++k) { P1.push_back(0.04 * k); V1.push_back(up[k]); P2.push_back(40 - 0.04 * k); V2.push_back(down[k]); }
    fit(P1, V1, "inflation"); fit(P2, V2, "deflation");
}
