#include "ParameterSteps.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

namespace pneumora::parametersteps {
namespace {

struct StepCase {
    float target;
    float native;
    float increment;
    int steps;
};

// A slider's steps round up, but a float quotient a hair above a whole number is that number: 1.0 to
// 1.1 by 0.1 is one step, not two.
TEST(ParameterSteps, ASliderCountsWholeStepsUpwardsWithinATolerance) {
    const StepCase cases[] = {
        {1.1F, 1.0F, 0.1F, 1},   {8.0F, 5.0F, 1.0F, 3}, {5.0F, 8.0F, 1.0F, 3},  {1.25F, 1.0F, 0.1F, 3},
        {0.65F, 0.6F, 0.05F, 1}, {1.0F, 1.0F, 0.1F, 0}, {0.3F, -0.5F, 0.1F, 8}, {2.0F, 1.0F, 0.0F, 0},
    };
    for (const StepCase& entry : cases) {
        EXPECT_EQ(SliderStepCount(entry.target, entry.native, entry.increment), entry.steps)
            << entry.native << " -> " << entry.target << " by " << entry.increment;
    }
}

// The hidden adjuster rounds half to even, by the increment of the direction.
TEST(ParameterSteps, TheHiddenAdjusterRoundsHalfToEven) {
    const StepCase cases[] = {
        {0.0F, 1.0F, -0.25F, 4},
        {2.5F, 0.0F, 1.0F, 2},
        {3.5F, 0.0F, 1.0F, 4},
        {0.4F, 0.0F, 1.0F, 0},
    };
    for (const StepCase& entry : cases) {
        EXPECT_EQ(AdjusterStepCount(entry.target, entry.native, entry.increment), entry.steps)
            << entry.native << " -> " << entry.target << " by " << entry.increment;
    }
    EXPECT_FLOAT_EQ(SnapToStep(1.3F, 0.5F), 1.5F);
    EXPECT_FLOAT_EQ(SnapToStep(1.25F, 0.5F), 1.0F); // an exact half goes to the even multiple
    EXPECT_FLOAT_EQ(SnapToStep(-0.3F, -0.25F), -0.25F);
}

TEST(NumberFormat, GeneralIsTheShortestTextAndFixedPointRoundsHalfToEven) {
    EXPECT_EQ(GeneralNumber(6.0F), QStringLiteral("6"));
    EXPECT_EQ(GeneralNumber(0.65F), QStringLiteral("0.65"));
    EXPECT_EQ(GeneralNumber(-0.0F), QStringLiteral("0"));
    EXPECT_EQ(FormatNumber(69.95259F, QStringLiteral("F0")), QStringLiteral("70"));
    EXPECT_EQ(FormatNumber(174.0F, QStringLiteral("F0")), QStringLiteral("174"));
    EXPECT_EQ(FormatNumber(69.95259F, QString()), QStringLiteral("69.95259"));
}

} // namespace
} // namespace pneumora::parametersteps
