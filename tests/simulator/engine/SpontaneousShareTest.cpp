#include "SpontaneousShare.h"

#include <gtest/gtest.h>
#include <vector>

using pneumora::SpontaneousShare;

namespace {

struct Case {
    const char* what;
    std::vector<std::pair<float, bool>> breaths; // seconds, spontaneous
    float percent;
};

// The share counts the breaths of the last minute, so one mandatory breath among spontaneous ones does
// not throw it to 0, and a patient who stops breathing loses it within the minute.
TEST(SpontaneousShare, CountsTheBreathsOfTheLastMinute) {
    std::vector<std::pair<float, bool>> fifteenSpontaneous(15, {4.0F, true});
    std::vector<std::pair<float, bool>> mandatoryLast = fifteenSpontaneous;
    mandatoryLast.emplace_back(4.0F, false);
    std::vector<std::pair<float, bool>> passiveAfter = fifteenSpontaneous;
    for (int i = 0; i < 15; ++i) {
        passiveAfter.emplace_back(4.0F, false);
    }
    const std::vector<Case> cases = {
        {"no breath yet", {}, 0.0F},
        {"one spontaneous breath", {{4.0F, true}}, 100.0F},
        {"every breath spontaneous", fifteenSpontaneous, 100.0F},
        {"the last of 15 breaths mandatory", mandatoryLast, 14.0F / 15.0F * 100.0F},
        {"a minute of mandatory breaths after", passiveAfter, 0.0F},
        {"three of four", {{4.0F, true}, {4.0F, false}, {4.0F, true}, {4.0F, true}}, 75.0F},
        {"one breath longer than the window", {{4.0F, true}, {70.0F, false}}, 0.0F},
    };
    for (const Case& c : cases) {
        SpontaneousShare share;
        for (const auto& [seconds, spontaneous] : c.breaths) {
            share.Add(seconds, spontaneous);
        }
        EXPECT_FLOAT_EQ(share.Percent(), c.percent) << c.what;
    }
}

TEST(SpontaneousShare, StartsAgainWhenCleared) {
    SpontaneousShare share;
    share.Add(4.0F, true);
    share.Clear();
    EXPECT_FLOAT_EQ(share.Percent(), 0.0F);
    share.Add(4.0F, false);
    EXPECT_FLOAT_EQ(share.Percent(), 0.0F);
}

} // namespace
