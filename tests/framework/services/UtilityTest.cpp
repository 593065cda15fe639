/*
 * Checks the helpers for date text, ranges, filtering and ring buffering against small values
 * worked out by hand, without starting the application.
 */
#include "RingBuffer.h"
#include "mdlUtility.h"

#include <array>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(UtilityTest, DateTimeStringHasNoLeadingZeros) {
    EXPECT_EQ(mdlUtility::GetDateTimeString(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30))),
              QStringLiteral("2024-3-7-9-5-30"));
    EXPECT_EQ(mdlUtility::GetDateTimeString(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 0))),
              QStringLiteral("2025-12-31-23-59-0"));
}

TEST(UtilityTest, NumericHelpers) {
    EXPECT_TRUE(mdlUtility::IsInRange(5, 5, 10));
    EXPECT_TRUE(mdlUtility::IsInRange(10, 5, 10));
    EXPECT_FALSE(mdlUtility::IsInRange(10.01, 5.0, 10.0));
    // The last two arguments weigh the first two: 1 / (1 + 3) is a quarter, and 2.5 lies a quarter
    // of the way from 0 to 10.
    EXPECT_FLOAT_EQ(mdlUtility::lpFilter(10.0F, 0.0F, 1.0F, 3.0F), 2.5F);

    std::array<float, 3> values{1.0F, 2.0F, 3.0F};
    mdlUtility::invalidateValues(values);
    for (const float value : values) {
        EXPECT_EQ(value, -1000000.0F);
    }
}

TEST(UtilityTest, RingBufferKeepsTheLatestItems) {
    EXPECT_THROW(RingBuffer<int>(0), std::invalid_argument);
    RingBuffer<int> ring(3);
    for (int item = 1; item <= 5; ++item) {
        ring.Enqueue(item);
    }
    EXPECT_TRUE(ring.IsFull());
    EXPECT_EQ(ring.Count(), 3);
    // Five items went into three places, so 1 and 2 are gone; index 0 is the oldest item kept and
    // index 2 the newest.
    EXPECT_EQ(ring[0], 3);
    EXPECT_EQ(ring[2], 5);
    ring.Clear();
    EXPECT_TRUE(ring.IsEmpty());
}

} // namespace
} // namespace pneumora
