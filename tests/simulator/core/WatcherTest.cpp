/*
 * Records which values make a watcher with the threshold 5 report between its start and its stop.
 */
#include "mdlWatcher.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;

namespace {

struct Heard {
    std::vector<float> values;
    void onMet(mdlBaseWatcher*, float value) { values.push_back(value); }
};

// The 6.0F sent before Start and after Stop meets Larger and Unequal, so a watcher that reported
// while stopped would add a 6 to those results.
std::vector<float> Feed(mdlWatcherCompareType type, std::initializer_list<float> values) {
    mdlBaseWatcher watcher(QStringLiteral("w"), 5.0F, type);
    Heard heard;
    watcher.OnWatcherConditionMet->subscribe(&heard, &Heard::onMet);
    watcher.Compare(6.0F); // stopped: nothing
    watcher.Start();
    for (float value : values) {
        watcher.Compare(value);
    }
    watcher.Stop();
    watcher.Compare(6.0F);
    return heard.values;
}

} // namespace

TEST(Watcher, FiresOnEveryValueMeetingItsCondition) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 5.0F only equals the threshold, and an ordered comparison with nan is false, so neither is
    // reported.
    EXPECT_EQ(Feed(mdlWatcherCompareType::Larger, {5.0F, 4.0F, 6.0F, 7.0F, nan}),
              (std::vector<float>{6.0F, 7.0F}));
    EXPECT_EQ(Feed(mdlWatcherCompareType::Equal, {5.0F, 5.0001F, 5.0F}), (std::vector<float>{5.0F, 5.0F}));
    EXPECT_EQ(Feed(mdlWatcherCompareType::Unequal, {5.0F, 5.0001F}), (std::vector<float>{5.0001F}));
    EXPECT_TRUE(Feed(mdlWatcherCompareType::Smaller, {1.0F, 9.0F}).empty());
}
