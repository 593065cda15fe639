/*
 * Follows analytics events from a dispatched action to the uploaded batch. The store passes
 * actions to the middleware, which turns them into events for the dispatcher; the buffer manager
 * queues, serializes and sends them, and parks failed batches in a file. The upload and the timer
 * are doubles driven by the tests, so no network or waiting is involved. Results are checked
 * straight after each call, which relies on flushes and file operations finishing before they
 * return whenever the upload answers at once.
 */
#include "AnalyticsInfo.h"
#include "AnalyticsMiddleware.h"
#include "AnalyticsPayloads.h"
#include "BufferedAnalyticsDispatcher.h"
#include "DefaultAnalyticsBufferManager.h"
#include "FileBufferStorageService.h"
#include "JsonAnalyticsEventsSerializer.h"
#include "LogCapture.h"
#include "MainStore.h"
#include "SettingsStore.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

AnalyticsEvent event(const QString& type, int n = 0) {
    return {type, QStringLiteral("s-1"), QStringLiteral("2025-01-31T09:15:02.1234567Z"),
            OrderedJson{{"n", n}}};
}

// An upload that answers each send with the next scripted outcome, at once or when asked to.
class ScriptedService final : public IAnalyticsService {
public:
    // Consumed from the front, one per send; once it is empty, each further send succeeds.
    std::vector<bool> outcomes;
    QStringList sent;
    // Callbacks kept while holdAnswers is set, in send order. A test calls them itself, in any
    // order, to make flushes overlap.
    std::vector<SendDone> pending;
    bool holdAnswers = false;
    void Send(const QString&) override {}
    void SendAsync(const QString& content, SendDone done) override {
        sent.append(content);
        if (holdAnswers) {
            pending.push_back(std::move(done));
            return;
        }
        const bool ok = outcomes.empty() ? true : outcomes.front();
        if (!outcomes.empty()) {
            // Removed before the callback runs, so a send started from inside the callback would
            // get the next outcome and not this one again.
            outcomes.erase(outcomes.begin());
        }
        done(ok);
    }
};

class ManualTimer final : public IAsyncTimer {
public:
    // Raises the event inside the call, so subscribers have run by the time Start returns. Elapsed
    // never fires by itself; tests raise it.
    void Start() override { Started.raise(); }
    void Stop() override { stopped = true; }
    void Dispose() override {}
    bool stopped = false;
};

TEST(AnalyticsEventTest, WritesMembersInOrderFloatsShortAndEnumerationsByName) {
    const JsonAnalyticsEventsSerializer serializer;
    AnalyticsEvent changed{
        QStringLiteral("ventilator_parameter_changed"), QStringLiteral("s"), QStringLiteral("t"),
        payloadJson(VentilatorParameterChangedPayload{mdlVentilatorParameterType::PEEP, 0.1F})};
    // The float 0.1F has to appear as 0.1, not as the longer digits it gets when widened to
    // double. The exact text comparison also fixes the member order.
    EXPECT_EQ(serializer.Serialize({changed}),
              QStringLiteral(R"([{"type":"ventilator_parameter_changed","session_id":"s","timestamp":"t",)"
                             R"("payload":{"type":"PEEP","value":0.1}}])"));
    EXPECT_EQ(serializer.Serialize({}), QStringLiteral("[]"));
    SessionStartedPayload started{QStringLiteral("i"),   {},
                                  QStringLiteral("b"),   QStringLiteral("a"),
                                  {QStringLiteral("m")}, {QStringLiteral("n"), QStringLiteral("Linux")}};
    // An empty login id is still written as an empty string, so the member is present in each such
    // payload.
    EXPECT_EQ(QString::fromStdString(payloadJson(started).dump()),
              QStringLiteral(R"({"installation_id":"i","login_id":"","build_version":"b","app_version":"a",)"
                             R"("device":{"model":"m"},"os":{"name":"n","family":"Linux"}})"));
    // Seven fraction digits and a closing Z are required, the same shape as the fixed timestamp
    // used by event().
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z$)"))
                    .match(analyticsTimestampNow())
                    .hasMatch());
}

TEST(AnalyticsEventTest, ABrokenLineIsSkippedAndTheOthersAreKept) {
    const JsonAnalyticsEventsSerializer serializer;
    QStringList lines = serializer.SerializeToLines({event(QStringLiteral("a")), event(QStringLiteral("b"))});
    // Placed between two good lines to show that reading goes on after a bad one instead of
    // stopping there.
    lines.insert(1, QStringLiteral(R"({"type":"torn","sess)"));
    support::LogCapture log;
    const auto events = serializer.DeserializeFromLines(lines);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].type, QStringLiteral("a"));
    EXPECT_EQ(events[1].type, QStringLiteral("b"));
    EXPECT_TRUE(
        log.contains({QStringLiteral("Failed to deserialize analytics events: "), QStringLiteral("torn")}));
    // The payload read back is written again unchanged.
    EXPECT_EQ(serializer.SerializeToLines(events)[0], lines[0]);
}

class BufferTest : public testing::Test {
protected:
    // The storage has to be open before a test flushes, since failed batches are written to it.
    // The assertion ends the test early if the file could not be taken.
    void SetUp() override {
        storage->OpenFileForReadAndWrite();
        ASSERT_TRUE(storage->IsInitialized());
    }
    QString path() const { return folder.filePath(QStringLiteral("analytics_buffer.json")); }
    // Reads through a handle of its own, so it sees only what the storage has really written out.
    // Empty parts are skipped, so a trailing newline does not count as a line.
    QStringList fileLines() const {
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList typesOf(const QString& batch) const {
        QStringList types;
        for (const auto& e : serializer->Deserialize(batch)) {
            types.append(e.type);
        }
        return types;
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
    // Calls path(), which uses folder, so folder must stay declared above it. The manager in turn
    // needs all three shared objects and comes last.
    std::shared_ptr<FileBufferStorageService> storage = std::make_shared<FileBufferStorageService>(path());
    std::shared_ptr<JsonAnalyticsEventsSerializer> serializer =
        std::make_shared<JsonAnalyticsEventsSerializer>();
    DefaultAnalyticsBufferManager manager{service, storage, serializer};
};

TEST_F(BufferTest, FailedBatchesWaitInTheFileUntilAPostSucceeds) {
    // One outcome per flush: [a] fails, [b] fails, the empty batch succeeds and brings both lines
    // back, then [a, b] succeeds.
    service->outcomes = {false, false, true, true};
    manager.EnqueueEvent(event(QStringLiteral("a")));
    manager.FlushAsync();
    manager.EnqueueEvent(event(QStringLiteral("b")));
    manager.FlushAsync();
    EXPECT_EQ(fileLines().size(), 2);
    manager.FlushAsync(); // posts [] and reads the file back
    // An empty queue is still posted. Without that post there would be no success to trigger
    // reading the file back.
    EXPECT_EQ(service->sent[2], QStringLiteral("[]"));
    EXPECT_TRUE(fileLines().isEmpty());
    manager.FlushAsync();
    EXPECT_EQ(typesOf(service->sent[3]), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(BufferTest, EventsReadBackAndNotYetSentGoBackToTheFileOnDispose) {
    storage->EnqueueLinesAsync(serializer->SerializeToLines({event(QStringLiteral("old"))}));
    manager.EnqueueEvent(event(QStringLiteral("memory")));
    manager.FlushAsync(); // success: "old" comes back into the queue
    EXPECT_TRUE(fileLines().isEmpty());
    manager.EnqueueEvent(event(QStringLiteral("new")));
    manager.Dispose();
    // Of the three events, "memory" was sent and "new" was never in the file, so only "old", which
    // had been stored before, is written back.
    ASSERT_EQ(fileLines().size(), 1);
    EXPECT_TRUE(fileLines()[0].contains(QStringLiteral(R"("type":"old")")));
    EXPECT_FALSE(storage->IsInitialized());
}

// Batch [a] is held as pending 0 and [b] as pending 1, while "stored" lies in the file. The
// failure of [b] appends it behind "stored"; the success of [a] then moves both into the queue.
// The next flush must therefore carry "b" and "stored", and not "a" again.
TEST_F(BufferTest, OverlappingFlushesKeepEveryEventOnce) {
    service->holdAnswers = true;
    storage->EnqueueLinesAsync(serializer->SerializeToLines({event(QStringLiteral("stored"))}));
    manager.EnqueueEvent(event(QStringLiteral("a")));
    manager.FlushAsync();
    manager.EnqueueEvent(event(QStringLiteral("b")));
    manager.FlushAsync();
    ASSERT_EQ(service->pending.size(), 2U);
    service->pending[1](false); // the later batch fails first and is appended
    service->pending[0](true);  // the earlier succeeds and reads the file back
    service->holdAnswers = false;
    manager.FlushAsync();
    QStringList types = typesOf(service->sent.last());
    // Sorted because the test promises which events are sent, not their order.
    types.sort();
    EXPECT_EQ(types, (QStringList{QStringLiteral("b"), QStringLiteral("stored")}));
    EXPECT_TRUE(fileLines().isEmpty());
}

TEST_F(BufferTest, ATornLastLineStaysALineOfItsOwn) {
    // Releases the file first, because one storage instance holds it exclusively and a second
    // could not open it.
    storage->Dispose();
    {
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(serializer->SerializeToLines({event(QStringLiteral("whole"))})[0].toUtf8() +
                   "\n{\"type\":\"to");
    }
    FileBufferStorageService reopened(path());
    reopened.OpenFileForReadAndWrite();
    // The file ends in a fragment without a newline. If the new line were simply appended, it
    // would join the fragment and be lost with it; kept apart, there are three lines, of which two
    // parse.
    reopened.EnqueueLinesAsync(serializer->SerializeToLines({event(QStringLiteral("after"))}));
    QStringList lines;
    reopened.DequeueLinesAsync([&lines](QStringList read) { lines = std::move(read); });
    support::LogCapture log;
    const auto events = serializer->DeserializeFromLines(lines);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].type, QStringLiteral("whole"));
    EXPECT_EQ(events[1].type, QStringLiteral("after"));
}

TEST_F(BufferTest, TheFileIsHeldByOneInstanceOnly) {
    support::LogCapture log;
    FileBufferStorageService second(path());
    // The fixture's storage has had the same path open since SetUp, so this attempt must fail with
    // a warning and leave the instance uninitialized.
    second.OpenFileForReadAndWrite();
    EXPECT_FALSE(second.IsInitialized());
    EXPECT_TRUE(log.contains({QStringLiteral("Failed to initialize file storage at")}));
}

// The middleware over a real store, dispatcher and buffer manager, with a scripted upload.
class MiddlewareTest : public testing::Test {
protected:
    // Consent must be given before the middleware is built, because building it already triggers
    // the first post, and nothing is posted without consent.
    void SetUp() override {
        info.SetUserGaveConsent(true);
        middleware = std::make_shared<AnalyticsMiddleware>(QStringLiteral("s-1"), info, timer, dispatcher,
                                                           QStringLiteral("1.2"));
        store.AddMiddleware(middleware);
    }
    // Simulates one timer tick and returns the event types of the batch it posts. Earlier posts
    // are cleared first, so index 0 belongs to this tick.
    QStringList flushTypes() {
        service->sent.clear();
        timer->Elapsed.raise();
        QStringList types;
        for (const auto& e : JsonAnalyticsEventsSerializer().Deserialize(service->sent.value(0))) {
            types.append(e.type);
        }
        return types;
    }

    QTemporaryDir folder;
    platform::SettingsStore settings{folder.filePath(QStringLiteral("settings.json"))};
    // Tests change consent and opt-out on this object after the setup and expect the running
    // pipeline to follow.
    AnalyticsInfo info{settings};
    std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
    std::shared_ptr<DefaultAnalyticsBufferManager> manager = std::make_shared<DefaultAnalyticsBufferManager>(
        service, std::make_shared<FileBufferStorageService>(folder.filePath(QStringLiteral("b.json"))),
        std::make_shared<JsonAnalyticsEventsSerializer>());
    std::shared_ptr<BufferedAnalyticsDispatcher> dispatcher =
        std::make_shared<BufferedAnalyticsDispatcher>(manager, info);
    std::shared_ptr<ManualTimer> timer = std::make_shared<ManualTimer>();
    MainStore store;
    std::shared_ptr<AnalyticsMiddleware> middleware;
};

TEST_F(MiddlewareTest, SessionStartedIsPostedAtOnceAndActionsBecomeEvents) {
    // The timer's start flushed "session_started" during construction.
    ASSERT_EQ(service->sent.size(), 1);
    EXPECT_TRUE(
        service->sent[0].startsWith(QStringLiteral(R"([{"type":"session_started","session_id":"s-1")")));
    EXPECT_TRUE(service->sent[0].contains(QStringLiteral(R"("login_id":"","build_version":"1.2")")));

    // The first Standby yields no event: only the change to Running counts as a start, and the
    // change back as a stop.
    store.Dispatch(StateActionType::UpdateVentilationState, VentStatus::Standby);
    store.Dispatch(StateActionType::UpdateVentilationState, VentStatus::Running);
    store.Dispatch(StateActionType::UpdateVentilationState, VentStatus::Standby);
    store.Dispatch(
        StateActionType::UserTriggeredCircleButtonOnApply,
        ParameterUpdatedPayload{mdlVentilatorParameterType::PEEP, 8.0F, CircleButtonEventMode::Custom});
    // Produces no event either, as the list expected below has no entry for it.
    store.Dispatch(StateActionType::PatientParameterChanged);
    store.Dispatch(StateActionType::PreferencesVentilatorChanged,
                   PreferencesPayload{QStringLiteral("language"), QStringLiteral("de")});
    store.Dispatch(StateActionType::ShowroomEntered);
    EXPECT_EQ(
        flushTypes(),
        (QStringList{QStringLiteral("ventilation_started"), QStringLiteral("ventilation_stopped"),
                     QStringLiteral("temp_ventilator_parameter_changed"),
                     QStringLiteral("preferences_ventilator_changed"), QStringLiteral("showroom_entered")}));
    EXPECT_EQ(flushTypes(), QStringList{}); // an idle flush posts []
    EXPECT_EQ(service->sent.value(0), QStringLiteral("[]"));
}

TEST_F(MiddlewareTest, OptingOutPostsItsEventAtOnceThenNothing) {
    store.Dispatch(StateActionType::ShowroomEntered);
    service->sent.clear();
    store.Dispatch(StateActionType::UserOptedOut);
    // Set after the dispatch, so the opt-out event itself still gets out, together with the queued
    // showroom event in a single post.
    info.SetUserOptedOut(true);
    ASSERT_EQ(service->sent.size(), 1);
    EXPECT_TRUE(service->sent[0].contains(QStringLiteral("showroom_entered")));
    EXPECT_TRUE(service->sent[0].contains(QStringLiteral("user_opted_out")));
    store.Dispatch(StateActionType::ShowroomEntered);
    timer->Elapsed.raise();
    EXPECT_EQ(service->sent.size(), 1);
    // After opting out, events are dropped rather than held back for later.
    EXPECT_EQ(manager->QueuedCount(), 0U);
}

TEST_F(MiddlewareTest, WithoutConsentNothingIsPostedAndEventsWait) {
    info.SetUserGaveConsent(false);
    // Clears the session start, which was posted during the setup while consent still stood.
    service->sent.clear();
    store.Dispatch(StateActionType::ShowroomEntered);
    timer->Elapsed.raise();
    EXPECT_TRUE(service->sent.isEmpty());
    // Unlike after an opt-out, the event stays queued, so consent given later can still release
    // it.
    EXPECT_EQ(manager->QueuedCount(), 1U);
}

TEST_F(MiddlewareTest, DisposeStopsTheTimerAndClosesTheFile) {
    middleware->Dispose();
    EXPECT_TRUE(timer->stopped);
    service->sent.clear();
    // The manual timer only records Stop and can still raise its event, so the silence here must
    // come from the disposed middleware.
    timer->Elapsed.raise();
    EXPECT_TRUE(service->sent.isEmpty());
}

} // namespace
} // namespace pneumora
