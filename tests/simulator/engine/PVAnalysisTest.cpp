// The sigmoid fit of pressure-volume limbs.
#include "PVAnalysis.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace pneumora {
namespace {

// The samples of both limbs lie in one row: the rising limb first, then the falling one, and a
// pressure belongs to the volume at the same index.
struct Limb {
    std::vector<float> pressure;
    std::vector<float> volume;
};

// Points exactly on V = 100 + 900 / (1 + exp((15 - P) / 4)), rising then falling.
Limb sigmoidLimbs(int samplesPerLimb) {
    Limb limb;
    for (int i = 0; i < 2 * samplesPerLimb; ++i) {
        // The second half walks back down: with 200 samples a limb, i = 200 gives k = 199 again
        // and i = 399 gives 0, so the peak of 40 stands twice.
        const int k = i < samplesPerLimb ? i : 2 * samplesPerLimb - 1 - i;
        const float p = 40.0F * static_cast<float>(k) / static_cast<float>(samplesPerLimb - 1);
        limb.pressure.push_back(p);
        limb.volume.push_back(100.0F + 900.0F / (1.0F + std::exp((15.0F - p) / 4.0F)));
    }
    return limb;
}

TEST(PVAnalysisTest, ExactSigmoidGivesItsInflectionPoints) {
    const auto limb = sigmoidLimbs(200);
    float lip = 0;
    float uip = 0;
    float pdr = 0;
    ASSERT_EQ(PVAnalysis::eval(limb.pressure, limb.volume, 0, 200, 200, 200, lip, uip, pdr), 0);
    // The expected points lie twice the width 4 from the midpoint 15: 15 - 8 = 7 and 15 + 8 = 23.
    // The falling limb follows the same curve, hence 23 again.
    EXPECT_NEAR(lip, 7.0F, 0.1F);
    EXPECT_NEAR(uip, 23.0F, 0.1F);
    EXPECT_NEAR(pdr, 23.0F, 0.1F);
}

TEST(PVAnalysisTest, TooFewSamplesOrNoSpreadGiveNoResult) {
    const auto shortLimbs = sigmoidLimbs(9);
    float lip = 0;
    float uip = 0;
    float pdr = 0;
    EXPECT_EQ(PVAnalysis::eval(shortLimbs.pressure, shortLimbs.volume, 0, 9, 9, 9, lip, uip, pdr), -1);
    // The zeros set above must be overwritten even when the fit is refused.
    EXPECT_EQ(lip, PVAnalysis::OFF_VALUE);
    EXPECT_EQ(pdr, PVAnalysis::OFF_VALUE);

    auto flat = sigmoidLimbs(50);
    std::fill(flat.volume.begin(), flat.volume.end(), 300.0F);
    PVAnalysis::eval(flat.pressure, flat.volume, 0, 50, 50, 50, lip, uip, pdr);
    EXPECT_EQ(lip, PVAnalysis::OFF_VALUE);
    EXPECT_EQ(uip, PVAnalysis::OFF_VALUE);
    EXPECT_EQ(pdr, PVAnalysis::OFF_VALUE);

    const auto limb = sigmoidLimbs(50);
    // Index 60 plus 50 samples would reach 110, but both vectors hold 100.
    EXPECT_EQ(PVAnalysis::eval(limb.pressure, limb.volume, 60, 50, 0, 0, lip, uip, pdr), -1)
        << "beyond the data";
}

} // namespace
} // namespace pneumora
