/*
 * Checks how pooled event messages are taken, counted, reset and returned, and how an ObjectPool
 * limits its spares. GetPooled() hands a message out in a handle; when the handle's scope ends the
 * count drops, and at zero the message returns to the pool of its class with default fields. The
 * pools last longer than one test, so sizes are compared with the size found at the start or with
 * the limit.
 */
#include "GestureEventMessages.h"
#include "LocalizationMessages.h"
#include "MouseEventMessages.h"
#include "ObjectPool.h"
#include "ShowroomNavigationMessages.h"

#include <QtMessageHandler>
#include <gtest/gtest.h>
#include <set>

namespace pneumora {
namespace {

// Messages of a class are recycled only while their pool has room, so tests that count spares use
// a class of their own and start from its current pool size.
TEST(EventMessageTest, DisposedMessageIsReusedWithNewFieldsAndDefaultsInBetween) {
    // Read after the handle is gone, which works because the pool keeps the returned message
    // allocated.
    MouseClickEventMessage* first = nullptr;
    {
        auto click = MouseClickEventMessage::GetPooled(QVector2D(3, 4), 1, 2);
        first = click.get();
        EXPECT_TRUE(click->pooled);
        EXPECT_EQ(click->RefCount(), 1);
        EXPECT_EQ(click->MousePosition, QVector2D(3, 4));
        EXPECT_EQ(click->ClickCount, 2);
    }
    // Back in the pool: reset to the class defaults.
    EXPECT_FALSE(first->pooled);
    EXPECT_EQ(first->Button, -1);
    EXPECT_EQ(first->MousePosition, QVector2D());

    auto again = MouseClickEventMessage::GetPooled(QVector2D(5, 6), 0, 1);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->MousePosition, QVector2D(5, 6));
    EXPECT_EQ(again->Button, 0);
}

TEST(EventMessageTest, MessagesHeldAtOnceAreDistinctAndAllReturn) {
    const int spares = PinchEventMessage::PoolSize();
    {
        auto one = PinchEventMessage::GetPooled(1.5F, QVector2D());
        auto two = PinchEventMessage::GetPooled(2.5F, QVector2D());
        EXPECT_NE(one.get(), two.get());
    }
    // With 0 or 1 spares at the start, new messages are created and 2 end up in the pool; with 5,
    // two are borrowed and 5 remain.
    EXPECT_EQ(PinchEventMessage::PoolSize(), std::max(spares, 2));
}

TEST(EventMessageTest, PoolKeepsAtMostAHundredSpares) {
    {
        std::vector<EventMessageHandle<ShowroomNavigationZoomEventMessage>> held;
        // All 101 are held at once, so none can be reused inside the loop.
        for (int i = 0; i < 101; ++i) {
            held.push_back(ShowroomNavigationZoomEventMessage::GetPooled(static_cast<float>(i)));
        }
    } // the last one back finds the pool full and is freed
    EXPECT_EQ(ShowroomNavigationZoomEventMessage::PoolSize(), 100);
}

TEST(EventMessageTest, AcquireKeepsMessageOutOfThePoolUntilTheLastDispose) {
    SwipeEventMessage* kept = nullptr;
    {
        auto swipe = SwipeEventMessage::GetPooled(QVector2D(1, 0), QVector2D(2, 2));
        kept = swipe.get();
        // Raises the count from 1 to 2, so the end of the handle leaves 1 and the message keeps
        // its fields.
        kept->Acquire();
    }
    EXPECT_TRUE(kept->pooled);
    EXPECT_EQ(kept->SwipeDelta, QVector2D(1, 0));
    kept->Dispose();
    EXPECT_FALSE(kept->pooled);
    EXPECT_EQ(kept->SwipeDelta, QVector2D());
}

TEST(EventMessageTest, DirectlyCreatedMessageNeverEntersThePool) {
    const int spares = LocalizationProgressEventMessage::PoolSize();
    // Lives on the stack, so a pool that took it would later hand out a dead object. Dispose()
    // leaves both the pool and the fields alone.
    LocalizationProgressEventMessage progress;
    progress.Progress = 0.35F;
    progress.Dispose();
    EXPECT_EQ(LocalizationProgressEventMessage::PoolSize(), spares);
    EXPECT_FLOAT_EQ(progress.Progress, 0.35F);
}

TEST(EventMessageTest, ExtraDisposeIsRepairedAtTheNextTake) {
    GestureEventMessage* message = nullptr;
    {
        auto gesture = GestureEventMessage::GetPooled(2);
        message = gesture.get();
    }
    message->Dispose(); // one too many: the spare's count goes to -1
    EXPECT_EQ(message->RefCount(), -1);
    auto retaken = GestureEventMessage::GetPooled(3);
    EXPECT_EQ(retaken.get(), message);
    // The take sets the count to 1; adding one to -1 would give 0.
    EXPECT_EQ(retaken->RefCount(), 1);
}

TEST(EventMessageTest, ClassIdsArePositiveSharedByInstancesAndDistinctByClass) {
    MouseScrollEventMessage a;
    MouseScrollEventMessage b;
    EXPECT_GT(a.eventMessageId(), 0);
    EXPECT_EQ(a.eventMessageId(), b.eventMessageId());
    // A set drops duplicates, so a size of 4 means four different ids.
    const std::set<qint64> ids{MouseClickEventMessage::MessageId(), MouseScrollEventMessage::MessageId(),
                               MouseStopEventMessage::MessageId(), GestureEventMessage::MessageId()};
    EXPECT_EQ(ids.size(), 4U);
}

struct Spare {
    int value = 0;
};

int g_criticalMessages = 0;

void CountCritical(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtCriticalMsg) {
        ++g_criticalMessages;
    }
}

TEST(ObjectPoolTest, ReleasingTheTopSpareAgainIsRefused) {
    ObjectPool<Spare> pool(4);
    Spare* spare = pool.Get();
    pool.Release(spare);
    g_criticalMessages = 0;
    // Installed around the second release alone; the previous handler goes back at once so that
    // later output is not swallowed.
    const auto previous = qInstallMessageHandler(CountCritical);
    pool.Release(spare);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_criticalMessages, 1);
    // Had the spare been stored twice, two later takes would share one object.
    EXPECT_EQ(pool.Size(), 1);
}

TEST(ObjectPoolTest, SizeLimitDropsSurplusSpares) {
    ObjectPool<Spare> refusing(-3);
    EXPECT_EQ(refusing.maxSize(), 0);
    refusing.Release(refusing.Get());
    EXPECT_EQ(refusing.Size(), 0);

    ObjectPool<Spare> pool(5);
    for (int i = 0; i < 4; ++i) {
        pool.Release(new Spare{i});
    }
    // The pool holds 0, 1, 2, 3 from oldest to newest; 3 and 2 go, and Get() then yields 1.
    pool.setMaxSize(2);
    EXPECT_EQ(pool.Size(), 2);
    const std::unique_ptr<Spare> kept(pool.Get());
    EXPECT_EQ(kept->value, 1); // the newest spares were dropped first
}

} // namespace
} // namespace pneumora
