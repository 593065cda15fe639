/*
 * Fits a four-parameter sigmoid to the inflation and deflation limbs of a pressure-volume curve
 * and derives pressure points from the fitted centre and width. eval picks start values for a
 * limb, fit_venegas iterates Levenberg-Marquardt steps on a Fit, and each step linearises the
 * curve through venegas and solves the result with gaussj. Parameters and matrices are indexed
 * from 1, with element 0 unused. Failures return a nonzero code, and results not reached keep
 * OFF_VALUE.
 */
#include "PVAnalysis.h"

#include <cmath>
#include <cstdlib>

namespace pneumora {

namespace {

using Parameters = PVAnalysis::Parameters;
using Matrix = std::array<Parameters, PVAnalysis::MAXVENEGASPAR>;
constexpr int Count = PVAnalysis::NUMVENEGASPAR;

// The working state of one Levenberg-Marquardt fit.
struct Fit {
    // The samples are only viewed, so the caller's arrays must outlive the fit. Indices run from
    // offset to offset + ndata - 1 and are not checked here; eval checks them beforehand.
    std::span<const float> x;
    std::span<const float> y;
    int offset = 0;
    int ndata = 0;
    float sig2i = 0.0F;
    // The best parameters so far; alpha, beta and ochisq always belong to these, while atry holds
    // the trial point.
    Parameters a{};
    Parameters atry{};
    Parameters beta{};
    Parameters da{};
    Matrix alpha{};
    Matrix covar{};
    float chisq = 0.0F;
    float ochisq = 0.0F;
    // The damping factor, which also steers mrqmin: negative starts a fit, zero asks for the
    // covariance, positive makes a normal step.
    float alamda = -1.0F;

    // The normal equations at the parameters: the curvature matrix, the gradient and chi-square.
    int mrqcof(const Parameters& parameters, Matrix& curvature, Parameters& gradient, float& chi) const {
        for (int j = 1; j <= Count; ++j) {
            for (int k = 1; k <= j; ++k) {
                curvature[j][k] = 0.0F;
            }
            gradient[j] = 0.0F;
        }
        chi = 0.0F;
        Parameters dyda{};
        for (int i = offset; i < offset + ndata; ++i) {
            float model = 0.0F;
            if (PVAnalysis::venegas(x[static_cast<std::size_t>(i)], parameters, model, dyda) != 0) {
                return -1;
            }
            const float dy = y[static_cast<std::size_t>(i)] - model;
            for (int j = 1; j <= Count; ++j) {
                const float weight = dyda[j] * sig2i;
                // The matrix is symmetric, so only the lower triangle is summed per sample and it
                // is mirrored once at the end.
                for (int k = 1; k <= j; ++k) {
                    curvature[j][k] += weight * dyda[k];
                }
                gradient[j] += dy * weight;
            }
            chi += dy * dy * sig2i;
        }
        for (int j = 2; j <= Count; ++j) {
            for (int k = 1; k < j; ++k) {
                curvature[k][j] = curvature[j][k];
            }
        }
        return 0;
    }

    // Gauss-Jordan elimination in place: the matrix becomes its inverse and b the solution. Each step
    // pivots on the diagonal of the column holding the largest element not yet used; rows are not swapped.
    static int gaussj(Matrix& m, Parameters& b) {
        std::array<int, PVAnalysis::MAXVENEGASPAR> used{};
        for (int step = 1; step <= Count; ++step) {
            float largest = 0.0F;
            int column = 0;
            for (int j = 1; j <= Count; ++j) {
                if (used[j] == 1) {
                    continue;
                }
                for (int k = 1; k <= Count; ++k) {
                    // Starting from 0 with >= lets even an all-zero matrix select a column, which
                    // the pivot test then rejects. If every element compared is NaN, no column is
                    // selected and that is rejected too.
                    if (used[k] == 0 && std::fabs(m[j][k]) >= largest) {
                        largest = std::fabs(m[j][k]);
                        column = k;
                    }
                }
            }
            if (column == 0 || m[column][column] == 0.0F) {
                return -1;
            }
            used[column] = 1;
            const float inverse = 1.0F / m[column][column];
            // The pivot's place is reused for the inverse: set to 1 and then scaled with its row,
            // a pivot of 4 becomes 0.25. The column entries below are set to 0 for the same
            // reason.
            m[column][column] = 1.0F;
            for (int k = 1; k <= Count; ++k) {
                m[column][k] *= inverse;
            }
            b[column] *= inverse;
            for (int row = 1; row <= Count; ++row) {
                if (row == column) {
                    continue;
                }
                const float factor = m[row][column];
                m[row][column] = 0.0F;
                for (int k = 1; k <= Count; ++k) {
                    m[row][k] -= m[column][k] * factor;
                }
                b[row] -= b[column] * factor;
            }
        }
        return 0;
    }

    // One Levenberg-Marquardt step; with alamda 0 it only leaves the covariance in `covar`.
    int mrqmin(float stddev) {
        if (alamda < 0.0F) {
            sig2i = 1.0F / (stddev * stddev);
            alamda = 0.001F;
            if (mrqcof(a, alpha, beta, chisq) != 0) {
                return -1;
            }
            ochisq = chisq;
            atry = a;
        }
        // Solved on a copy, because gaussj overwrites its right side and a rejected step needs the
        // gradient again.
        Parameters step = beta;
        for (int j = 1; j <= Count; ++j) {
            for (int k = 1; k <= Count; ++k) {
                covar[j][k] = alpha[j][k];
            }
            // Scaling only the diagonal shortens the step and turns it toward the gradient as
            // alamda grows. With 0.001 a diagonal of 200 becomes 200.2.
            covar[j][j] = alpha[j][j] * (1.0F + alamda);
        }
        if (gaussj(covar, step) != 0) {
            return -1;
        }
        da = step;
        // Undamped, the inverse in covar is the covariance at a. Returning here also keeps the
        // evaluation below from overwriting it.
        if (alamda == 0.0F) {
            return 0; // all four parameters are fitted, so the covariance needs no rearranging
        }
        for (int j = 1; j <= Count; ++j) {
            atry[j] = a[j] + da[j];
        }
        // Reuses covar and da for the curvature and gradient at the trial point, ready to be taken
        // over if the step is accepted.
        if (mrqcof(atry, covar, da, chisq) != 0) {
            return -1;
        }
        // A better fit moves to the trial point and cuts the damping, for example from 0.001 to
        // 0.0001. Otherwise the damping grows to 0.01, chi-square is restored, and the next call
        // retries from the same point.
        if (chisq < ochisq) {
            alamda *= 0.1F;
            ochisq = chisq;
            alpha = covar;
            beta = da;
            a = atry;
        } else {
            alamda *= 10.0F;
            chisq = ochisq;
        }
        return 0;
    }
};

} // namespace

// Rises from a[1] towards a[1] + a[2] for positive a[2] and a[4], centred at a[3] with width a[4].
// With 0, 1000, 20 and 5, a pressure of 20 gives 500 and one of 30 about 881. A zero width has no
// curve, so y is left untouched and -1 returned.
int PVAnalysis::venegas(float x, const Parameters& a, float& y, Parameters& dyda) {
    if (a[4] == 0.0F) {
        dyda = {0.0F, 1.0F, 0.0F, 0.0F, 0.0F};
        return -1;
    }
    const float e = 1.0F + std::exp((a[3] - x) / a[4]);
    y = a[1] + a[2] / e;
    dyda[1] = 1.0F;
    dyda[2] = 1.0F / e;
    dyda[3] = -(e - 1.0F) * a[2] / (e * e * a[4]);
    dyda[4] = (e - 1.0F) * a[2] * (a[3] - x) / (e * e * a[4] * a[4]);
    return 0;
}

// On entry parameter holds the start values, on success the fit, with the standard errors in
// err_parameter.
int PVAnalysis::fit_venegas(std::span<const float> x, std::span<const float> y, float stddev, int offset,
                            int ndata, Parameters& parameter, Parameters& err_parameter, float& r2) {
    r2 = OFF_VALUE;
    Fit fit{.x = x, .y = y, .offset = offset, .ndata = ndata};
    for (int i = 1; i <= NUMVENEGASPAR; ++i) {
        fit.a[i] = parameter[i];
        // The start values are already copied, so an early return leaves no start value behind
        // that could pass for a result.
        parameter[i] = err_parameter[i] = OFF_VALUE;
    }
    fit.alamda = -1.0F;
    fit.chisq = 1e30F;
    for (int iteration = 0; iteration < MAXIT; ++iteration) {
        const float previousChisq = fit.chisq;
        const float previousLambda = fit.alamda;
        if (const int result = fit.mrqmin(stddev); result != 0) {
            return result;
        }
        // Chi-square is the sum of squared residuals divided by stddev squared; with a deviation
        // of 3 this stops at a sum of 0.09.
        if (fit.chisq <= 0.01F) {
            break;
        }
        // Only a falling alamda marks an accepted step. A rejected one leaves chi-square unchanged
        // and would otherwise look like convergence. The first pass starts from -1, so it never
        // counts as one either.
        const bool stepTaken = fit.alamda < previousLambda;
        if (stepTaken && std::fabs(previousChisq - fit.chisq) / fit.chisq <= 0.1F) {
            break;
        }
    }
    // Runs once more for the covariance at the final parameters, also when the iterations ran out
    // without meeting a stop test.
    fit.alamda = 0.0F;
    if (const int result = fit.mrqmin(stddev); result != 0) {
        return result;
    }
    for (int i = 1; i <= NUMVENEGASPAR; ++i) {
        parameter[i] = fit.a[i];
        if (fit.covar[i][i] < 0.0F) {
            return -1;
        }
        err_parameter[i] = std::sqrt(fit.covar[i][i]);
    }
    float mean = 0.0F;
    for (int i = offset; i < offset + ndata; ++i) {
        mean += y[static_cast<std::size_t>(i)];
    }
    mean /= static_cast<float>(ndata);
    float residual = 0.0F;
    float spread = 0.0F;
    Parameters dyda{};
    for (int i = offset; i < offset + ndata; ++i) {
        float model = 0.0F;
        if (const int result = venegas(x[static_cast<std::size_t>(i)], fit.a, model, dyda); result != 0) {
            return result;
        }
        const float value = y[static_cast<std::size_t>(i)];
        residual += (value - model) * (value - model);
        spread += (value - mean) * (value - mean);
    }
    // A fit no better than the mean keeps r2 at OFF_VALUE. The strict comparison also avoids
    // dividing by zero when all volumes are equal.
    if (residual < spread) {
        r2 = 1.0F - residual / spread;
    }
    return 0;
}

namespace {

// The start values of a limb: the first and the last volume, the middle pressure and a width from it.
PVAnalysis::Parameters startValues(std::span<const float> pressure, float lowVolume, float highVolume,
                                   int begin, int last) {
    // End pressures of 0 and 40 give a middle of 20 and a width of 4.6.
    const float middle =
        (pressure[static_cast<std::size_t>(begin)] + pressure[static_cast<std::size_t>(last)]) / 2.0F;
    return {0.0F, lowVolume, highVolume, middle, (middle + 3.0F) / 5.0F};
}

constexpr float StandardDeviation = 3.0F;

} // namespace

int PVAnalysis::eval(std::span<const float> Pressure, std::span<const float> Volume, int BeginOfInspiration,
                     int NumInspSamples, int BeginOfExpiration, int NumExpSamples, float& LIP, float& UIP,
                     float& PDR) {
    LIP = UIP = PDR = OFF_VALUE;
    // One limb with at least ten samples is enough to go on; the other may then be shorter or
    // absent.
    if (NumInspSamples <= 9 && NumExpSamples <= 9) {
        return -1;
    }
    const auto length = static_cast<int>(std::min(Pressure.size(), Volume.size()));
    int inflationResult = -1;
    if (NumInspSamples >= 1) {
        if (BeginOfInspiration < 0 || BeginOfInspiration + NumInspSamples > length) {
            return -1;
        }
        const int last = BeginOfInspiration + NumInspSamples - 1;
        auto parameters = startValues(Pressure, Volume[static_cast<std::size_t>(BeginOfInspiration)],
                                      Volume[static_cast<std::size_t>(last)], BeginOfInspiration, last);
        Parameters errors{};
        float r2 = OFF_VALUE;
        inflationResult = fit_venegas(Pressure, Volume, StandardDeviation, BeginOfInspiration, NumInspSamples,
                                      parameters, errors, r2);
        // The points lie two widths either side of the centre: 20 and 4.6 give 10.8 and 29.2. A
        // poor fit leaves both at OFF_VALUE without changing the return code.
        if (inflationResult == 0 && r2 > MINIMUM_R2) {
            LIP = parameters[3] - 2.0F * parameters[4];
            UIP = parameters[3] + 2.0F * parameters[4];
        }
    }
    // The inflation result is returned only when there is no deflation limb. Otherwise the code
    // describes the deflation fit, and callers must look at LIP and UIP themselves.
    if (NumExpSamples < 1) {
        return inflationResult;
    }
    if (BeginOfExpiration < 0 || BeginOfExpiration + NumExpSamples > length) {
        return -1;
    }
    const int last = BeginOfExpiration + NumExpSamples - 1;
    // Deflation starts at the high volume, so the last sample supplies the low volume and the
    // first the high one.
    auto parameters =
        startValues(Pressure, Volume[static_cast<std::size_t>(last)],
                    Volume[static_cast<std::size_t>(BeginOfExpiration)], BeginOfExpiration, last);
    Parameters errors{};
    float r2 = OFF_VALUE;
    if (const int result = fit_venegas(Pressure, Volume, StandardDeviation, BeginOfExpiration, NumExpSamples,
                                       parameters, errors, r2);
        result != 0) {
        return result;
    }
    if (r2 > MINIMUM_R2) {
        PDR = parameters[3] + 2.0F * parameters[4];
    }
    return 0;
}

} // namespace pneumora
