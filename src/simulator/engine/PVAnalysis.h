#pragma once

#include <array>
#include <span>

namespace pneumora {

// Fits the sigmoid pressure-volume model V(P) = a1 + a2 / (1 + exp((a3 - P) / a4)) to the inflation and
// the deflation limb of a pressure-volume maneuver by Levenberg-Marquardt least squares, and derives the
// lower and upper inflection points of the inflation limb (a3 -+ 2 a4) and the point of maximal curvature
// of the deflation limb (a3 + 2 a4). A fit counts only with R² above 0.96.
//
// a1 is the lower volume asymptote (ml), a2 the volume span (ml), a3 the pressure of the inflection and a4
// its width (cmH2O). Parameter arrays are indexed 1 to 4; element 0 carries nothing.
class PVAnalysis {
public:
    static constexpr int NUMVENEGASPAR = 4;
    static constexpr int MAXVENEGASPAR = 5;
    static constexpr int MAXIT = 20;
    static constexpr float OFF_VALUE = -1000000.0F;
    static constexpr float MINIMUM_R2 = 0.96F;

    using Parameters = std::array<float, MAXVENEGASPAR>;

    // 0 on success; -1 (or the failing fit's code) when no result could be computed. LIP, UIP and PDR are
    // OFF_VALUE where a limb gave none.
    static int eval(std::span<const float> Pressure, std::span<const float> Volume, int BeginOfInspiration,
                    int NumInspSamples, int BeginOfExpiration, int NumExpSamples, float& LIP, float& UIP,
                    float& PDR);

    // Fits the points offset .. offset + ndata - 1. `parameter` carries the start values in and the result
    // out; r2 is OFF_VALUE unless the fit explains part of the spread.
    static int fit_venegas(std::span<const float> x, std::span<const float> y, float stddev, int offset,
                           int ndata, Parameters& parameter, Parameters& err_parameter, float& r2);

    // The model and its partial derivatives; -1 when a4 is 0.
    static int venegas(float x, const Parameters& a, float& y, Parameters& dyda);
};

} // namespace pneumora
