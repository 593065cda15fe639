#include "FakeSampleSource.h"
#include "mdlCurveBuffer.h"

#include <gtest/gtest.h>

// The buffers: how a sample fills the sweep, when the scale changes, and the expired volume.

namespace {

using namespace pneumora;

CurveDefinition pressure() {
    CurveDefinition definition;
    definition.ID = QStringLiteral("PAW");
    definition.ventCurveID = VentCurveID::Paw;
    definition.myCurveScaleType = CurveScaleType::PositiveNegative;
    definition.ScaleDefinitions = {{-10.0F, 20.0F, {}, {}}, {-10.0F, 40.0F, {}, {}}, {-10.0F, 80.0F, {}, {}}};
    definition.DefaultScale = 1;
    return definition;
}

TEST(SweepBufferTest, EachSampleFillsTheSlotsUpToItsOwn) {
    const FakeSampleSource source;
    mdlCurveBuffer buffer(pressure(), mdlCurveBuffer::SweepSize);
    std::fill(buffer.bufferValues.begin(), buffer.bufferValues.end(), -10000.0F);
    buffer.Sample(source, 3, 5.0F);
    EXPECT_EQ(buffer.bufferValues[0], 5.0F);
    EXPECT_EQ(buffer.bufferValues[2], 5.0F);
    EXPECT_EQ(buffer.bufferValues[3], -10000.0F) << "the current slot keeps the old value";
    buffer.Sample(source, 3, 9.0F);
    EXPECT_EQ(buffer.bufferValues[3], -10000.0F) << "a sample on the same slot writes nothing";
    buffer.Sample(source, 5, 7.0F);
    EXPECT_EQ(buffer.bufferValues[3], 7.0F);
    EXPECT_EQ(buffer.bufferValues[4], 7.0F) << "a skipped slot takes the later value";
    EXPECT_EQ(buffer.availableSamples, 5);

    // The wrap: the tail and the head take the new value.
    buffer.Sample(source, 1020, 8.0F);
    buffer.Sample(source, 2, 6.0F);
    EXPECT_EQ(buffer.bufferValues[1023], 6.0F);
    EXPECT_EQ(buffer.bufferValues[1], 6.0F);
    EXPECT_EQ(buffer.bufferValues[2], 5.0F);
    EXPECT_EQ(buffer.availableSamples, 1024);
    EXPECT_EQ(buffer.currentSamplePosition, 2);
}

struct ScaleCase {
    const char* what;
    std::vector<float> sweep; // values of one sweep, before the wrap
    int expectedScale;        // starting from scale 1 (-10..40)
};

// One step per sweep towards the values: larger when they left the scale, smaller when they stayed
// below 40 %, the same when they used the scale; a negative excursion below the common lower bound
// finds no candidate and the scale stays.
TEST(SweepBufferTest, ChoosesTheScaleOnceAtEachWrap) {
    const ScaleCase cases[] = {
        {"used and inside", {5.0F, 30.0F}, 1},         {"below 40 percent", {5.0F, 12.0F}, 0},
        {"above the scale", {5.0F, 55.0F}, 2},         {"far above: one step", {5.0F, 200.0F}, 2},
        {"below the lower bound", {-30.0F, 30.0F}, 1},
    };
    const FakeSampleSource source;
    for (const ScaleCase& c : cases) {
        mdlCurveBuffer buffer(pressure(), mdlCurveBuffer::SweepSize);
        int slot = 10;
        for (float value : c.sweep) {
            buffer.Sample(source, slot, value);
            slot += 100;
        }
        EXPECT_EQ(buffer.ActiveScale, 1) << c.what << ": nothing changes before the wrap";
        buffer.Sample(source, 0, 0.0F);
        EXPECT_EQ(buffer.ActiveScale, c.expectedScale) << c.what;
    }
    // With no larger scale the largest stays.
    mdlCurveBuffer largest(pressure(), mdlCurveBuffer::SweepSize);
    largest.ActiveScale = 2;
    largest.Sample(source, 500, 300.0F);
    largest.Sample(source, 0, 300.0F);
    EXPECT_EQ(largest.ActiveScale, 2);
}

TEST(GrowingBufferTest, TheExpiredVolumeCountsFromTheStartOfExpiration) {
    CurveDefinition definition;
    definition.ID = QStringLiteral("VTE");
    definition.ventCurveID = VentCurveID::Volume;
    definition.ScaleDefinitions = {{0.0F, 800.0F, {}, {}}};
    mdlCurveBuffer expired(definition, 0);
    FakeSampleSource source;
    source.status = 0;
    source.value(VentCurveID::Volume) = 450.0F;
    expired.Sample(source, 0, 450.0F);
    EXPECT_EQ(expired.bufferValues.back(), 0.0F) << "nothing is expired during inspiration";
    source.status = 1;
    source.value(VentCurveID::Volume) = 500.0F;
    expired.Sample(source, 0, 500.0F);
    expired.Sample(source, 0, 380.0F);
    EXPECT_EQ(expired.bufferValues.back(), 120.0F);
    expired.ClearBuffer();
    EXPECT_TRUE(expired.bufferValues.empty());
}

TEST(GrowingBufferTest, TheVolumeRangeIsLookedUpWithin3200) {
    CurveDefinition definition;
    definition.ID = QStringLiteral("Volume");
    definition.ventCurveID = VentCurveID::Volume;
    definition.ScaleDefinitions = {{0.0F, 800.0F, {}, {}}, {0.0F, 1600.0F, {}, {}}, {0.0F, 3200.0F, {}, {}}};
    mdlCurveBuffer volume(definition, 0);
    volume.RecalculateActiveScale(0.0F, 900.0F);
    EXPECT_EQ(volume.ActiveScale, 1);
    volume.RecalculateActiveScale(0.0F, 9000.0F);
    EXPECT_EQ(volume.ActiveScale, 2);
    volume.RecalculateActiveScale(0.0F, 100.0F);
    EXPECT_EQ(volume.ActiveScale, 0);
}

} // namespace
