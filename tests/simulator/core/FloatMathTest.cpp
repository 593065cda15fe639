/*
 * Pins down how floats are rounded and turned into ints, at ties, at the ends of the int range and
 * for NaN.
 */
#include "FloatMath.h"

#include <gtest/gtest.h>
#include <limits>

using pneumora::FloatMath;

TEST(FloatMath, RoundsHalfToEven) {
    // A tie goes to the even neighbour, so 2.5 gives 2 and -3.5 gives -4; values just off the tie
    // round as usual.
    const struct {
        float value;
        float expected;
    } cases[] = {{0.5F, 0.0F},    {1.5F, 2.0F},    {2.5F, 2.0F},      {-2.5F, -2.0F}, {-3.5F, -4.0F},
                 {2.4999F, 2.0F}, {2.5001F, 3.0F}, {441.96F, 442.0F}, {68.5F, 68.0F}};
    for (const auto& c : cases) {
        EXPECT_EQ(FloatMath::RoundHalfToEven(c.value), c.expected) << c.value;
    }
    EXPECT_FLOAT_EQ(FloatMath::RoundHalfToEven(1.2345F, 2), 1.23F);
}

TEST(FloatMath, ConvertsEveryFloatToAnInt) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FloatMath::ToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(FloatMath::ToInt(infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(FloatMath::ToInt(-infinity), std::numeric_limits<int>::min());
    // 3e9 is above the largest int, 2147483647, and is held there; casting it directly would be
    // undefined behaviour.
    EXPECT_EQ(FloatMath::ToInt(3e9F), std::numeric_limits<int>::max());
    EXPECT_EQ(FloatMath::ToInt(1.9F), 1);
    EXPECT_EQ(FloatMath::ToInt(-1.9F), -1);

    // The breath engine's form: whatever is not a whole number in range is the lowest int.
    for (const double notATime : {std::numeric_limits<double>::quiet_NaN(), double{infinity}, 3e9, -3e9}) {
        // Here 3e9 gives the lowest int, where ToInt gives the highest.
        EXPECT_EQ(FloatMath::ToIntOrLowest(notATime), std::numeric_limits<int>::min()) << notATime;
    }
    EXPECT_EQ(FloatMath::ToIntOrLowest(-1.9), -1);
}
