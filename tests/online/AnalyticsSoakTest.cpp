/*
 * Pushes numbered events through the real buffer manager, serializer, file storage and cloud
 * service into a local HTTP server that fails on a random share of posts. Failed batches go
 * through the buffer file and come back on a later success. At the end the batches kept by the
 * server are parsed and counted per number, which exposes both lost and doubled events.
 */
#include "AnalyticsServices.h"
#include "DefaultAnalyticsBufferManager.h"
#include "DevServer.h"
#include "FileBufferStorageService.h"
#include "JsonAnalyticsEventsSerializer.h"
#include "LogCapture.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace pneumora {
namespace {

using devserver::FailureMode;

// Ten thousand flushes to the stand-in's endpoint, which fails at random (status 500 or a dropped
// connection): every event reaches the endpoint exactly once.
TEST(AnalyticsSoakTest, EveryEventArrivesExactlyOnceThroughRandomFailures) {
    QTemporaryDir folder;
    devserver::DevServer server(folder.filePath(QStringLiteral("server")));
    ASSERT_NE(server.start(), 0);
    const QString endpoint = server.baseUrl().toString() + QStringLiteral("/analytics/events");
    auto service = std::make_shared<CloudAnalyticsService>([endpoint](auto done) { done(endpoint); });
    auto storage = std::make_shared<FileBufferStorageService>(folder.filePath(QStringLiteral("buffer.json")));
    storage->OpenFileForReadAndWrite();
    DefaultAnalyticsBufferManager manager(service, storage,
                                          std::make_shared<JsonAnalyticsEventsSerializer>());

    support::LogCapture log; // each failed post warns
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> percent(0, 99);
    int next = 0;
    // Waits for the answer before returning, since the callback writes to a local variable and
    // flushes must not overlap here. Network replies need the event loop, hence the pumping, with
    // at most 50 ms per wait.
    const auto flush = [&](FailureMode mode) {
        server.failures().set(QStringLiteral("analytics"), {mode, 0});
        bool done = false;
        manager.FlushAsync([&done] { done = true; });
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    };
    for (int i = 0; i < 10000; ++i) {
        // Adds zero, one or two events, so some flushes have nothing new to post.
        for (int k = percent(random) % 3; k > 0; --k) {
            manager.EnqueueEvent(
                {QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("t"), OrderedJson{{"n", next++}}});
        }
        const int roll = percent(random);
        // Rolls 0 to 29 give an error, 30 to 39 a dropped connection and 40 to 99 a success: 30,
        // 10 and 60 percent.
        flush(roll < 30 ? FailureMode::Error : roll < 40 ? FailureMode::Refuse : FailureMode::None);
    }
    // Two clean flushes: the first brings the file back, the second posts it.
    flush(FailureMode::None);
    flush(FailureMode::None);
    EXPECT_EQ(manager.QueuedCount(), 0U);

    std::map<int, int> arrivals;
    for (const QByteArray& batch : server.analyticsBatches()) {
        for (const QJsonValue& item : QJsonDocument::fromJson(batch).array()) {
            ++arrivals[item.toObject()
                           .value(QStringLiteral("payload"))
                           .toObject()
                           .value(QStringLiteral("n"))
                           .toInt()];
        }
    }
    // Numbers run from 0 to next - 1, so a smaller map means a lost event; a count above 1 means a
    // repeated one.
    ASSERT_EQ(static_cast<int>(arrivals.size()), next);
    for (const auto& [n, count] : arrivals) {
        ASSERT_EQ(count, 1) << "event " << n;
    }
    // Guards against passing with hardly any events; about one per round, near 10000, is expected.
    EXPECT_GT(next, 5000);
    EXPECT_TRUE(storage->GetFileContent().isEmpty());
}

} // namespace
} // namespace pneumora
