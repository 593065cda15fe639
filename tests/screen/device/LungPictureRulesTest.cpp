#include "LungPictureRules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace pneumora::lungpicture;

namespace {

// Below 10 ml/kg the size is the mean of this and the previous frame's unsmoothed size, so a steady
// volume is asked twice.
int steadySize(float volume_mlPerKg) {
    float previous = 0.0F;
    lungSize(volume_mlPerKg, previous);
    return lungSize(volume_mlPerKg, previous);
}

} // namespace

TEST(LungPictureRules, LungSizeFollowsTheVolumePerKilogram) {
    struct Case {
        float volume;
        int size;
    };
    // 10 ml/kg gives 6 by both formulas; 20 ml/kg is the fullest lung; an empty lung is size 0.
    for (const Case& c : {Case{0.0F, 0}, Case{5.0F, 3}, Case{10.0F, 6}, Case{10.5F, 6}, Case{20.0F, 9},
                          Case{40.0F, 9}, Case{-3.0F, 0}}) {
        EXPECT_EQ(steadySize(c.volume), c.size) << c.volume;
    }
    float previous = 0.0F;
    EXPECT_EQ(lungSize(std::numeric_limits<float>::infinity(), previous), 0); // IBW 0
    EXPECT_EQ(lungSize(std::numeric_limits<float>::quiet_NaN(), previous), 0);
}

TEST(LungPictureRules, SmallLungsAreSmoothedOverTwoFrames) {
    float previous = 0.0F;
    EXPECT_EQ(lungSize(10.0F, previous), 3); // (0 + 6) / 2
    EXPECT_FLOAT_EQ(previous, 6.0F);
    EXPECT_EQ(lungSize(0.0F, previous), 2); // (6 - 1) / 2, truncated
    EXPECT_FLOAT_EQ(previous, -1.0F);
}

TEST(LungPictureRules, HeightChoosesTheComplianceAndResistanceFormulas) {
    EXPECT_NEAR(predictedCompliance(135.0F), 0.000395 * std::pow(135.0, 2.38), 1e-3);
    EXPECT_NEAR(predictedCompliance(136.0F), -0.0028 * 136 * 136 + 1.3493 * 136 - 84.268, 1e-3);
    EXPECT_NEAR(predictedCompliance(174.0F), 65.74, 0.01);
    EXPECT_NEAR(normalInspiratoryResistance(174.0F), 10.2F * (1.993F - 0.0092F * 174.0F) + 5.0F, 1e-4);
    EXPECT_FLOAT_EQ(normalInspiratoryResistance(211.0F), 5.5F);
}

TEST(LungPictureRules, ConditionAndBronchiFollowTheirRatios) {
    struct Condition {
        double ratio;
        int condition;
    };
    for (const Condition& c : {Condition{1.2, 0}, Condition{1.18, 1}, Condition{0.8, 1}, Condition{0.79, 2},
                               Condition{0.55, 3}, Condition{0.39, 4}, Condition{std::nan(""), 4}}) {
        EXPECT_EQ(lungCondition(c.ratio), c.condition) << c.ratio;
    }
    EXPECT_EQ(bronchiLook(-1.0F).sprite, 3);
    EXPECT_FALSE(bronchiLook(-1.0F).normal);
    EXPECT_EQ(bronchiLook(2.3F).sprite, 0);
    EXPECT_EQ(bronchiLook(2.0F).sprite, 1);
    EXPECT_EQ(bronchiLook(1.0F).sprite, 2);
    EXPECT_TRUE(bronchiLook(1.0F).normal);
    const BronchiLook invalid = bronchiLook(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(invalid.changes);
    EXPECT_FALSE(invalid.normal);
}

TEST(LungPictureRules, HeartShowsTheInteractionAtTheEndOfInspiration) {
    EXPECT_EQ(heartSprite(-1.0F, 300.0F, 300.0F, 0.5F), 0);
    EXPECT_EQ(heartSprite(97.0F, 0.0F, 500.0F, 0.5F), 1);
    EXPECT_EQ(heartSprite(97.0F, 250.0F, 500.0F, 0.5F), 3);
    EXPECT_EQ(heartSprite(97.0F, 500.0F, 500.0F, 0.05F), 2);
    EXPECT_EQ(heartSprite(97.0F, 500.0F, 500.0F, 0.15F), 4);
    // Compared in double precision, the float nearest 0.2 lies just above 0.2.
    EXPECT_EQ(heartSprite(97.0F, 500.0F, 500.0F, 0.2F), 5);
    EXPECT_EQ(heartSprite(97.0F, 500.0F, 500.0F, 0.25F), 5);
}

// At speed 2 and a pulse of 60 the mark is hidden 0.1 s out of every 0.5 s; paused, it keeps its state.
TEST(LungPictureRules, PulseMarkBlinksWithEachBeat) {
    PulseMark mark;
    int hiddenFrames = 0;
    constexpr float frame = 0.01F;
    for (int step = 0; step < 500; ++step) { // 5 s
        mark.step(frame, 2, 60.0F);
        hiddenFrames += mark.shown() ? 0 : 1;
    }
    EXPECT_NEAR(hiddenFrames * frame, 1.0F, 0.06F); // ten beats
    const bool before = mark.shown();
    for (int step = 0; step < 100; ++step) {
        mark.step(frame, 0, 60.0F);
    }
    EXPECT_EQ(mark.shown(), before);
    mark.step(frame, 1, 0.0F);
    EXPECT_FALSE(mark.shown());
}
