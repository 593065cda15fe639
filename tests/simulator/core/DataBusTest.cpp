/*
 * Checks the circular buffer, the object pool, the data bus built on shared channels and the
 * reader that looks up curves on it. The buffer and pool tests work on local objects, while the
 * bus tests act on static state and have to put back the channel values they change. The bus holds
 * channels of floats, reached by channel and index, and one buffer of samples that InitBuffer
 * replaces. The reader turns a curve ID into a graph slot for the current value, or into a field
 * of a buffered sample for loops.
 */
#include "mdlCircularBuffer.h"
#include "mdlDataBus.h"
#include "mdlDataBusReader.h"
#include "mdlObjectPool.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace pneumora;

namespace {

// Copies by iterator, from the oldest item to the newest, so the checks see the logical order and
// not the slots the items lie in.
std::vector<int> items(const mdlCircularBuffer<int>& buffer) {
    return {buffer.begin(), buffer.end()};
}

// Returns the text of the exception that the call throws, or an empty string if it throws nothing,
// so one comparison checks both the throw and its message.
template <typename Call> std::string failure(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(CircularBuffer, OverwritesTheOldestWhenAllowed) {
    mdlCircularBuffer<int> buffer(3, true);
    for (int item = 1; item <= 5; ++item) {
        buffer.Put(item);
    }
    EXPECT_EQ(buffer.Size(), 3);
    // With three slots, 4 overwrites slot 0 and 5 overwrites slot 1. The next write goes to slot
    // 2, which holds 3, the oldest item, so head and tail are both 2.
    EXPECT_EQ(buffer.Head(), 2);
    EXPECT_EQ(buffer.Tail(), 2);
    EXPECT_EQ(items(buffer), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(buffer.PeekLast(), 5);
    EXPECT_EQ(buffer.Peek(), 3);
    // Three items in three slots still do not count as full, because a buffer that may overwrite
    // can take another item.
    EXPECT_FALSE(buffer.IsFull());

    buffer.SetCapacity(5); // keeps the order; the next put goes after the newest
    buffer.Put(6);
    EXPECT_EQ(items(buffer), (std::vector<int>{3, 4, 5, 6}));
    // Four items cannot fit into two slots. The call throws, and the Skip below still finds all
    // four.
    EXPECT_NE(failure([&] { buffer.SetCapacity(2); }).find("greater than or equal to the buffer size"),
              std::string::npos);
    buffer.Skip(2);
    EXPECT_EQ(items(buffer), (std::vector<int>{5, 6}));
}

TEST(CircularBuffer, RefusesToOverfillOrReadWhenEmpty) {
    mdlCircularBuffer<int> buffer(3, false);
    buffer.Put(std::vector<int>{1, 2, 3});
    EXPECT_TRUE(buffer.IsFull());
    EXPECT_EQ(failure([&] { buffer.Put(4); }),
              "The buffer does not have sufficient capacity to put new items.");
    // The refused Put has changed nothing.
    EXPECT_EQ(items(buffer), (std::vector<int>{1, 2, 3}));

    std::vector<int> taken(5, 0);
    // A negative count takes nothing and returns 0 without throwing. Asking for 5 when 3 are left
    // returns 3, so callers must use the returned count.
    EXPECT_EQ(buffer.Get(taken, 0, -1), 0);
    EXPECT_EQ(buffer.Get(taken, 0, 5), 3);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(failure([&] { buffer.Peek(); }), "The buffer is empty.");
    EXPECT_EQ(failure([&] { buffer.GetLast(); }), "The buffer is empty.");

    // With no slots and overwriting allowed, Put drops the item silently.
    mdlCircularBuffer<int> none(0, true);
    none.Put(1);
    EXPECT_EQ(none.Size(), 0);
    EXPECT_EQ(failure([] { mdlCircularBuffer<int> negative(-1); }),
              "capacity: The buffer capacity must be greater than or equal to zero.");
}

TEST(CircularBuffer, TakesTheNewestBackAndPutsAfterIt) {
    mdlCircularBuffer<int> buffer(4, false);
    buffer.Put(std::vector<int>{1, 2, 3, 4});
    // Tail is the next slot to write: after four puts into four slots it has wrapped round to 0.
    EXPECT_EQ(buffer.Tail(), 0);
    EXPECT_EQ(buffer.Get(), 1);
    EXPECT_EQ(buffer.PeekLast(), 4);
    EXPECT_EQ(buffer.GetLast(), 4);
    // GetLast steps the tail back from 0 to 3, so the following Put reuses the slot that held 4.
    EXPECT_EQ(buffer.Tail(), 3);
    EXPECT_EQ(buffer.Size(), 2);
    buffer.Put(5);
    EXPECT_EQ(items(buffer), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(buffer.ToArray(), (std::vector<int>{2, 3, 5}));
    EXPECT_TRUE(buffer.Contains(5));
    EXPECT_FALSE(buffer.Contains(1)); // still in its slot, but no longer an item
}

TEST(ObjectPool, HandsReturnedObjectsOutAsTheyWere) {
    struct Message {
        int value = 0;
    };
    mdlObjectPool<Message> pool;
    Message* first = pool.Get();
    Message* second = pool.Get();
    EXPECT_NE(first, second);
    first->value = 7;
    pool.Release(first);
    EXPECT_EQ(pool.Get(), first);
    // The pool does not reset what it hands out: the 7 written before Release is still there, so
    // whoever takes an object must set its fields anew.
    EXPECT_EQ(first->value, 7);
}

TEST(DataBus, SharesItsChannelsByReference) {
    // The bus lives for the whole process, so this test restores what it changes.
    EXPECT_EQ(mdlDataBus::Get(static_cast<int>(mdlBusChannel::Graph), static_cast<int>(mdlGraphData::Ptrach)),
              0.0F);
    EXPECT_EQ(mdlDataBus::Get(static_cast<int>(mdlBusChannel::Patient))->size(), 98U);
    EXPECT_TRUE(mdlDataBus::Get(static_cast<int>(mdlBusChannel::Ventilator))->empty());

    auto& table = mdlDataBus::DataBus();
    const auto previous = table[0];
    auto outputs = std::make_shared<std::vector<float>>(98, 0.0F);
    table[0] = outputs; // the breath engine installs its own array
    (*outputs)[26] = 480.0F;
    // The 480 was written to the vector after it was installed, so the bus shares the array and
    // does not copy it.
    EXPECT_FLOAT_EQ(mdlDataBus::Get(0, 26), 480.0F);
    table[0] = previous;

    // Set does not make a channel longer. Index 98 is one past the end of 98 values, and neither 3
    // nor -1 is a channel.
    EXPECT_THROW(mdlDataBus::Set(1, 0, 1.0F), std::out_of_range);
    EXPECT_THROW(mdlDataBus::Get(0, 98), std::out_of_range);
    EXPECT_THROW(mdlDataBus::Get(3, 0), std::out_of_range);
    EXPECT_THROW(mdlDataBus::Get(-1), std::out_of_range);
}

TEST(DataBus, MapsCurvesToGraphSlots) {
    EXPECT_EQ(graphSlotOfCurve(VentCurveID::Paw), mdlGraphData::Pressure);
    EXPECT_EQ(graphSlotOfCurve(VentCurveID::Flow), mdlGraphData::FLow);
    EXPECT_EQ(graphSlotOfCurve(VentCurveID::Ptp), mdlGraphData::Ptp);
    // Curves without a graph slot give nullopt, so callers must check before they use the result.
    // Reading such a curve from a sample gives 0 instead.
    EXPECT_EQ(graphSlotOfCurve(VentCurveID::DV), std::nullopt);
    EXPECT_EQ(graphSlotOfCurve(VentCurveID::None), std::nullopt);
    mdlDataBuffer sample;
    sample.Volume = 350.0F;
    EXPECT_FLOAT_EQ(sampleValueOfCurve(sample, VentCurveID::Volume), 350.0F);
    EXPECT_FLOAT_EQ(sampleValueOfCurve(sample, VentCurveID::DV), 0.0F);
}

TEST(DataBus, ReplacesTheSampleBuffer) {
    mdlDataBus::InitBuffer(2, true);
    mdlDataBuffer sample;
    for (float time : {20.0F, 40.0F, 60.0F}) {
        sample.Time = time;
        mdlDataBus::SetBuffer(sample);
    }
    EXPECT_EQ(mdlDataBus::GetBufferSize(), 2);
    // With room for two samples, the one at 20 has been overwritten, which leaves 40 as the oldest
    // and 60 as the newest.
    EXPECT_FLOAT_EQ(mdlDataBus::Peek().Time, 40.0F);
    EXPECT_FLOAT_EQ(mdlDataBus::PeekLast().Time, 60.0F);
    // A new buffer starts empty: the samples at 40 and 60 are not carried over.
    mdlDataBus::InitBuffer(25, true);
    EXPECT_EQ(mdlDataBus::GetBufferCapacity(), 25);
    EXPECT_EQ(mdlDataBus::GetBufferSize(), 0);
    EXPECT_THROW(mdlDataBus::PeekLast(), std::logic_error);
}

TEST(DataBus, ReadsCurvesThroughTheirSlots) {
    auto& reader = mdlDataBusReader::Shared();
    const int graph = static_cast<int>(mdlBusChannel::Graph);
    mdlDataBus::Set(graph, static_cast<int>(mdlGraphData::FLow), 30.0F);
    mdlDataBus::Set(graph, static_cast<int>(mdlGraphData::Time), 1200.0F);
    EXPECT_FLOAT_EQ(reader.curveValue(static_cast<int>(VentCurveID::Flow)), 30.0F); // Flow is 3, its slot 2
    EXPECT_FLOAT_EQ(reader.curveValue(static_cast<int>(VentCurveID::DV)), 0.0F);
    EXPECT_FLOAT_EQ(reader.curveTime(), 1200.0F);
    // The reader answers 0 for an index past the end, where mdlDataBus::Get throws for the same
    // index.
    EXPECT_FLOAT_EQ(reader.patientOutput(98), 0.0F);
    mdlDataBus::Set(graph, static_cast<int>(mdlGraphData::FLow), 0.0F);
    mdlDataBus::Set(graph, static_cast<int>(mdlGraphData::Time), 0.0F);
    // Starts with an empty buffer, whatever earlier tests left in it, so that the loop query
    // throws until a sample has been stored.
    mdlDataBus::InitBuffer(4, true);
    EXPECT_THROW(reader.loopValue(static_cast<int>(VentCurveID::Paw)), std::logic_error);
    mdlDataBuffer sample;
    sample.Paw = 12.0F;
    mdlDataBus::SetBuffer(sample);
    EXPECT_FLOAT_EQ(reader.loopValue(static_cast<int>(VentCurveID::Paw)), 12.0F);
    EXPECT_EQ(reader.ventilatorStatus(), static_cast<int>(mdlDataBus::VentilatorStatus()));
}
