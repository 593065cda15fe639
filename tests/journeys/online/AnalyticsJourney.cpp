/*
 * Drives the running application frame by frame against a local server and checks which usage
 * events reach the analytics endpoint, when they do, and what stays in the buffer file on disk.
 * Three tests run the application inside the test process, so they can read its frame clock and
 * settings; the last starts it as a separate process, because it has to be killed. Batches come
 * from the server's record and buffered events from the data folder, and the tests compare the
 * two. Failure modes are set on the server before the run they should affect.
 */
#include "AnalyticsInfo.h"
#include "AppDriver.h"
#include "DevServer.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "SettingsStore.h"
#include "SimulatorSteps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using devserver::FailureMode;
using support::shownItem;
using support::stepUntil;

// Keeps the order of the batch, which the callers need for their first and last checks. A body
// that is not a JSON array gives an empty list, and an event without a type gives an empty string.
QStringList typesOf(const QByteArray& batch) {
    QStringList types;
    for (const QJsonValue& item : QJsonDocument::fromJson(batch).array()) {
        types.append(item.toObject().value(QStringLiteral("type")).toString());
    }
    return types;
}

// Usage analytics of the running application against the local stand-in's endpoint.
class AnalyticsJourney : public testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs without a
    // listening server.
    void SetUp() override { ASSERT_NE(server.start(), 0); }
    void TearDown() override { driver.stop(); }

    // The address is asked for on each call because it is known only once the server has started.
    QStringList webServices() const {
        return {QStringLiteral("--web-services"), server.baseUrl().toString()};
    }
    pneumora::AnalyticsInfo& info() { return driver.application().runScope().get<pneumora::AnalyticsInfo>(); }
    // Frame loop time, not wall time; the limits in the consent test are measured with it.
    double time() { return driver.application().frameLoop().time(); }
    // The panel must exist and be hidden. A panel not found counts as still loading, so the wait
    // cannot end before the scene has been built.
    bool loadingGone() {
        QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
        return loading != nullptr && !loading->isVisible() && shownItem(driver, "Splash") == nullptr;
    }
    // Near-full opacity is required, so a popup that is still fading in does not count as up.
    bool popupUp() {
        QQuickItem* popup = support::findItem(driver.window().contentItem(), QStringLiteral("PopupPanel"));
        return popup != nullptr && popup->isVisible() && popup->opacity() > 0.99;
    }
    // One JSON event per line. A file that cannot be opened reads as no lines, so an empty result
    // means either an empty file or none yet.
    QStringList bufferLines() const {
        QFile file(driver.dataFolder() + QStringLiteral("/analytics_buffer.json"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Counts requests by path instead of parsed batches. The kill test depends on this, since it
    // has to notice a post that the server answers with an error.
    qsizetype posts() const {
        qsizetype count = 0;
        for (const auto& request : server.requests()) {
            count += request.path == QLatin1String("/analytics/events") ? 1 : 0;
        }
        return count;
    }
    // A failed assertion in here returns only from this helper; the calling test carries on and
    // then fails at its own lookup of the toggle.
    void openUserProfile() {
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPreferences")));
        ASSERT_TRUE(stepUntil(
            driver, [this] { return shownItem(driver, "PreferencesPanel") != nullptr; }, 2.0));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabUserProfile")));
        driver.stepSeconds(0.5);
    }

    // The order matters: the server's folder lies inside this one, and destruction runs backwards,
    // so the driver goes first, then the server, then the directory.
    QTemporaryDir folder;
    devserver::DevServer server{folder.filePath(QStringLiteral("server"))};
    support::AppDriver driver;
};

// Nothing is posted before the consent; within 10 s of its OK one batch with "session_started" first and
// the showroom visit; idle flushes post [].
TEST_F(AnalyticsJourney, TheFirstBatchFollowsTheConsentAndIdleFlushesPostAnEmptyArray) {
    ASSERT_TRUE(driver.start(webServices()));
    ASSERT_TRUE(stepUntil(
        driver, [this] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(); }, 15.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
    ASSERT_TRUE(stepUntil(
        driver, [this] { return popupUp(); }, 25.0));
    EXPECT_EQ(driver.text(QStringLiteral("Title")), QStringLiteral("Help us improve Pneumora"));
    // Ten seconds with the question still open is as long as the first batch may take after the
    // OK, so a flush that ignored the missing consent would show up here.
    driver.stepSeconds(10.0);
    EXPECT_EQ(posts(), 0);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    // Read after the tap, so the frames spent on the tap itself are not counted against the limit.
    const double ok = time();
    // Waits longer than the limit checked next, so a batch that comes at 11 s fails with its
    // measured delay instead of a bare timeout.
    ASSERT_TRUE(stepUntil(
        driver, [this] { return !server.analyticsBatches().isEmpty(); }, 12.0));
    EXPECT_LE(time() - ok, 10.2);
    const QStringList first = typesOf(server.analyticsBatches().first());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), QStringLiteral("session_started"));
    EXPECT_TRUE(first.contains(QStringLiteral("showroom_entered")))
        << first.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(stepUntil(
        driver, [this] { return server.analyticsBatches().size() >= 2; }, 12.0));
    // Compared as raw bytes: an idle flush must still post, and its body must be exactly the two
    // brackets.
    EXPECT_EQ(server.analyticsBatches()[1], QByteArray("[]"));
    EXPECT_TRUE(bufferLines().isEmpty());
}

// Opting out in the preferences posts "user_opted_out" at once; after it nothing more is posted.
TEST_F(AnalyticsJourney, OptingOutPostsItsEventAtOnceThenNothing) {
    ASSERT_TRUE(driver.start(webServices() << QStringLiteral("--z9-simulator")));
    // Gives the consent directly, without going through the popup.
    info().SetUserGaveConsent(true);
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    openUserProfile();
    QQuickItem* toggle = shownItem(driver, "ButtonOptOut");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->property("isOn").toBool()); // sharing
    driver.saveScreenshot(QStringLiteral("preferences-usage-data"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOptOut")));
    ASSERT_TRUE(stepUntil(
        driver, [this] { return popupUp(); }, 2.0));
    EXPECT_TRUE(toggle->property("isOn").toBool()); // changes only once confirmed
    // Ordinary flushes may already have posted batches, so the test looks for growth from this
    // count.
    const qsizetype before = server.analyticsBatches().size();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    // One second is far below the flush interval of about ten, so waiting for the next regular
    // flush would normally be too late.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return server.analyticsBatches().size() > before; }, 1.0));
    // Events still queued may travel in the same batch, but the opt-out has to be its last entry.
    EXPECT_EQ(typesOf(server.analyticsBatches().last()).last(), QStringLiteral("user_opted_out"));
    EXPECT_TRUE(info().UserOptedOut());
    EXPECT_FALSE(toggle->property("isOn").toBool());
    const qsizetype after = posts();
    // Spans two regular flush intervals, so even the empty idle posts must have stopped.
    driver.stepSeconds(25.0);
    EXPECT_EQ(posts(), after);
    EXPECT_EQ(driver.application().settings().getInt(QStringLiteral("Analytics_UserOptedOut")), 1);
}

// A failing endpoint: every event of a failed batch becomes a line of the buffer file. After a restart
// with the endpoint back, the first post empties the file and the next carries those events with their
// old session.
TEST_F(AnalyticsJourney, FailedBatchesWaitInTheBufferFileAndGoOutAfterARestart) {
    // Zero means the error answer comes without delay. The mode is set before the start so that
    // the first flush already fails.
    server.failures().set(QStringLiteral("analytics"), {FailureMode::Error, 0});
    driver.warnings().expect(QStringLiteral("Error sending content: "));
    ASSERT_TRUE(driver.start(webServices() << QStringLiteral("--z9-simulator")));
    info().SetUserGaveConsent(true);
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    ASSERT_TRUE(stepUntil(
        driver, [this] { return !bufferLines().isEmpty(); }, 11.0));
    const QStringList stored = bufferLines();
    const QString oldSession = QJsonDocument::fromJson(stored.first().toUtf8())
                                   .object()
                                   .value(QStringLiteral("session_id"))
                                   .toString();
    EXPECT_TRUE(stored.first().contains(QStringLiteral(R"("type":"session_started")")));
    // No frame is stepped between the two reads, so this equals the size of the stored list. The
    // final comparison therefore also fails if stopping the application loses buffered events.
    const qsizetype storedAtStop = bufferLines().size();
    driver.stop();

    server.failures().set(QStringLiteral("analytics"), {FailureMode::None, 0});
    ASSERT_TRUE(driver.start(webServices() << QStringLiteral("--z9-simulator")));
    // The consent is not given again, so the second run has to post on the stored setting. The
    // wait also relies on the server not having recorded the failed batches, or it would end at
    // once.
    ASSERT_TRUE(stepUntil(
        driver, [this] { return !server.analyticsBatches().isEmpty(); }, 11.0));
    // The server has the batch before the application has handled the answer; these frames let it
    // do so before the file is read.
    driver.stepFrames(2);
    EXPECT_TRUE(bufferLines().isEmpty());
    ASSERT_TRUE(stepUntil(
        driver, [this] { return server.analyticsBatches().size() >= 2; }, 11.0));
    // Counts only events of the first run, since the batch may also hold new ones. With 3 lines
    // stored, exactly 3 must carry the old session id; 2 would mean a loss and 4 a duplicate.
    qsizetype old = 0;
    for (const QJsonValue& item : QJsonDocument::fromJson(server.analyticsBatches()[1]).array()) {
        old += item.toObject().value(QStringLiteral("session_id")).toString() == oldSession ? 1 : 0;
    }
    EXPECT_EQ(old, storedAtStop);
}

// The application killed twenty times while it posts to a failing endpoint: the buffer file stays whole,
// keeps every event it held and holds none twice.
TEST_F(AnalyticsJourney, KillingTheApplicationDuringFailingFlushesNeverHarmsTheBufferFile) {
    // Shared by all twenty runs, so each one starts with the buffer its killed predecessor left.
    const QString data = folder.filePath(QStringLiteral("data"));
    const QString settings = folder.filePath(QStringLiteral("settings.json"));
    {
        // The inner scope closes the file, and so flushes it, before the first process reads it.
        // The stored consent lets the application post without anyone answering the popup.
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"Analytics_UserGaveConsent":1})");
    }
    const QString buffer = data + QStringLiteral("/analytics_buffer.json");
    // The lines found after the previous run.
    QSet<QString> seen;
    for (int run = 0; run < 20; ++run) {
        // The answer is delayed by 0 to 399 ms and the kill comes 0 to 499 ms after the post
        // arrives, so it can fall on either side of the answer. With a delay of 300, a wait of 120
        // kills while the answer is pending, and a wait of 450 about 150 ms after it.
        server.failures().set(
            QStringLiteral("analytics"),
            {FailureMode::Error, static_cast<int>(QRandomGenerator::global()->bounded(400))});
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.setStandardOutputFile(QProcess::nullDevice());
        app.start(QStringLiteral(PNEUMORA_APP_BINARY),
                  {QStringLiteral("--z9-simulator"), QStringLiteral("--settings-file"), settings,
                   QStringLiteral("--data-folder"), data, QStringLiteral("--web-services"),
                   server.baseUrl().toString()});
        ASSERT_TRUE(app.waitForStarted());
        const qsizetype postsBefore = posts();
        // Until the post has reached the server, then a random moment of the failing answer's delay.
        QElapsedTimer clock;
        clock.start();
        // Keeps the test's own event loop turning while it waits, for at most 15 s.
        while (posts() == postsBefore && clock.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const qint64 wait = QRandomGenerator::global()->bounded(500);
        for (clock.restart(); clock.elapsed() < wait;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Ends the process without giving it a chance to clean up. Waiting for its end makes sure
        // nothing writes to the file while it is checked.
        app.kill();
        app.waitForFinished();

        QFile file(buffer);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "run " << run;
        const QByteArray content = file.readAll();
        // A missing final newline would mean that a write was cut off in the middle of a line.
        EXPECT_TRUE(content.isEmpty() || content.endsWith('\n')) << "run " << run;
        QSet<QString> lines;
        for (const QByteArray& line : content.split('\n')) {
            // Splitting text that ends in a newline leaves an empty last piece: "a\nb\n" gives
            // "a", "b" and "".
            if (line.isEmpty()) {
                continue;
            }
            QJsonParseError error{};
            const QJsonObject event = QJsonDocument::fromJson(line, &error).object();
            ASSERT_EQ(error.error, QJsonParseError::NoError) << "run " << run << ": " << line.toStdString();
            ASSERT_TRUE(event.contains(QStringLiteral("timestamp")));
            // Events are compared as whole lines, byte for byte.
            EXPECT_FALSE(lines.contains(QString::fromUtf8(line))) << "doubled: " << line.toStdString();
            lines.insert(QString::fromUtf8(line));
        }
        // Each line of the previous run must still be there unchanged, so even rewriting an event
        // with its fields in another order would count as a loss.
        for (const QString& earlier : seen) {
            EXPECT_TRUE(lines.contains(earlier)) << "lost in run " << run << ": " << earlier.toStdString();
        }
        seen = lines;
    }
    // Without this, twenty runs that buffered nothing would pass every check above.
    EXPECT_GT(seen.size(), 0);
}

} // namespace
