/*
 * Plays the instructor by storing updates on a local backend, and the trainee by tapping through
 * the patient panel of the running application. Each step is checked from up to three sides: the
 * queries the backend received, the session log on screen, and the patient parameter together with
 * its slider. The access key is given to the server and, through the environment, to the
 * application, so it must be in place before the application starts. The tests cover a missing
 * address, a full session with leaving, rejoining and a lost backend, and a failed join followed
 * by a good one.
 */
#include "AppDriver.h"
#include "DevServer.h"
#include "FrameLoop.h"
#include "PatientParameterAccess.h"
#include "SimulatorSteps.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using devserver::FailureMode;
using support::findItem;

// 56 characters of the URL-safe alphabet, "-" and "_" among them.
const QString kKey = QStringLiteral("k3y-_Remote0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHI");

// Without a parameter the "modelparams" entry is left out altogether. With one, update("",
// "r_mech", 22) carries an empty command and an array holding the single pair of id and value.
QJsonObject update(const char* command, const char* parameter = nullptr, double value = 0.0) {
    QJsonObject payload{{QStringLiteral("command"), QString::fromLatin1(command)},
                        {QStringLiteral("displaytext"), QStringLiteral("from the instructor")}};
    if (parameter != nullptr) {
        payload.insert(QStringLiteral("modelparams"),
                       QJsonArray{QJsonObject{{QStringLiteral("id"), QString::fromLatin1(parameter)},
                                              {QStringLiteral("value"), value}}});
    }
    return payload;
}

// A trainee joins an instructor's session on the stand-in's backend from the patient panel.
class RemoteSessionJourney : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        server.remote().setAccessKey(kKey);
        // The application started by the driver shares this process and therefore sees the
        // variable.
        qputenv("PNEUMORA_REMOTE_SESSION_KEY", kKey.toUtf8());
    }
    // The variable belongs to the whole process, so it is removed once the application has stopped
    // and does not reach later tests.
    void TearDown() override {
        driver.stop();
        qunsetenv("PNEUMORA_REMOTE_SESSION_KEY");
    }
    // Taken by value, so the simulator flag can be appended without touching the caller's list.
    // The start button must be visible and the loading panel gone before a test begins to tap.
    void start(QStringList arguments) {
        ASSERT_TRUE(driver.start(arguments << QStringLiteral("--z9-simulator")));
        ASSERT_TRUE(until([&] { return shown("ButtonStart") && !shown("LoadingPanel"); }, 15.0));
    }
    bool until(const std::function<bool()>& condition, double seconds) {
        return support::stepUntil(driver, condition, seconds);
    }
    bool shown(const char* name) const {
        QQuickItem* item = findItem(driver.window().contentItem(), QString::fromLatin1(name));
        return item != nullptr && item->isVisible();
    }
    // A missing label reads as an empty log, so waits for a line simply go on until it appears.
    QString log() const {
        QQuickItem* label = findItem(driver.window().contentItem(), QStringLiteral("LabelSessionLogs"));
        return label != nullptr ? label->property("text").toString() : QString();
    }
    // Matches a complete line; checks for part of a line search log() directly.
    bool logHas(const QString& line) const { return log().split(QLatin1Char('\n')).contains(line); }
    // Sets the field's value directly instead of typing. The session area must be open already, as
    // the field is used without a check for null.
    void join(const QString& name) {
        findItem(driver.window().contentItem(), QStringLiteral("TextFieldSessionName"))
            ->setProperty("value", name);
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonJoinSession")));
    }
    bool popupUp() const {
        QQuickItem* popup = findItem(driver.window().contentItem(), QStringLiteral("PopupPanel"));
        return popup != nullptr && popup->isVisible() && popup->opacity() > 0.5;
    }
    // Waits for the popup before tapping, then steps half a second more so that the effect of the
    // OK can show.
    void confirmPopup() {
        ASSERT_TRUE(until([&] { return popupUp(); }, 2.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        driver.stepSeconds(0.5);
    }
    qsizetype queries() const {
        qsizetype count = 0;
        for (const auto& request : server.requests()) {
            count += request.path == QLatin1String("/api/PostGetValueChanges") ? 1 : 0;
        }
        return count;
    }
    // A missing slider gives -1.
    float resistanceSlider() const {
        QQuickItem* slider =
            findItem(driver.window().contentItem(), QStringLiteral("PatientItemResistanceSlider"));
        return slider != nullptr ? slider->property("value").toFloat() : -1.0F;
    }
    // Reads the parameter behind the panel, so a test can tell whether an update reached the model
    // as well as the slider.
    float native(const char* name) const {
        return pneumora::LibraryPatientParameters::Shared().Read(QByteArray(name));
    }

    // Destroyed in reverse: the driver first, then the server, then the directory that holds the
    // server's folder.
    QTemporaryDir folder;
    devserver::DevServer server{folder.filePath(QStringLiteral("server"))};
    support::AppDriver driver;
};

TEST_F(RemoteSessionJourney, WithoutAnAddressThePanelOffersNoRemoteSession) {
    start({});
    EXPECT_FALSE(shown("ButtonRemoteClient"));
}

// Join " demo ": the whole history is applied, then new updates every 2.5 s; an "r_mech" update moves
// the resistance slider. Leave and rejoin; a stopped backend ends the poll. The key shows nowhere.
TEST_F(RemoteSessionJourney, AnInstructorDrivesThePatientThroughTheSession) {
    // Stored before the join, this update makes the session exist and forms its initial history of
    // one entry.
    server.remote().storeUpdate(QStringLiteral("demo"), update("SCENARIO_RESET"));
    start({QStringLiteral("--remote-session"), server.baseUrl().toString()});
    ASSERT_TRUE(shown("ButtonRemoteClient"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRemoteClient")));
    driver.stepSeconds(0.3);
    ASSERT_TRUE(shown("TextFieldSessionName"));
    EXPECT_FALSE(shown("ButtonLeaveSession"));
    // A name made only of spaces must not send a query.
    join(QStringLiteral("   "));
    EXPECT_EQ(queries(), 0);

    join(QStringLiteral(" demo "));
    ASSERT_TRUE(until(
        [&] {
            return logHas(QStringLiteral("Now entering loop to poll for additional parameter changes..."));
        },
        3.0));
    EXPECT_TRUE(logHas(QStringLiteral("Attempting to connect session demo...")));
    EXPECT_TRUE(logHas(QStringLiteral("Session exists - can be assumed to be connected")));
    EXPECT_TRUE(logHas(QStringLiteral("Got initial parameter list with 1 separate update commands.")));
    EXPECT_TRUE(logHas(QStringLiteral("Command: SCENARIO_RESET Display Text: from the instructor")));
    EXPECT_TRUE(shown("ButtonLeaveSession"));
    EXPECT_FALSE(shown("ButtonJoinSession"));
    // The earliest possible date asks for everything since the beginning, which is how a join
    // receives the whole history. The name below arrives without the spaces typed around it.
    EXPECT_EQ(server.remote().requests().first().value(QStringLiteral("lastTimestamp")).toString(),
              QStringLiteral("0001-01-01T00:00:00"));
    EXPECT_EQ(server.remote().requests().first().value(QStringLiteral("sessionName")).toString(),
              QStringLiteral("demo"));

    // Polls every 2.5 s of frame time (and the time of the request).
    const qsizetype before = queries();
    // Timing starts when one query arrives and ends at the next, since the current moment may lie
    // anywhere within a wait. The lower limit of 2.4 leaves a little room below 2.5, and the upper
    // one leaves time for the request.
    ASSERT_TRUE(until([&] { return queries() == before + 1; }, 8.0));
    const double first = driver.application().frameLoop().time();
    ASSERT_TRUE(until([&] { return queries() == before + 2; }, 8.0));
    const double interval = driver.application().frameLoop().time() - first;
    EXPECT_GE(interval, 2.4);
    EXPECT_LT(interval, 4.5);
    EXPECT_TRUE(log().contains(QStringLiteral("No new updates - checking time")));

    const float resistance = resistanceSlider();
    // Relative to the current value, so the update is sure to change something: a slider at 12
    // must end at 22.
    const float target = resistance + 10.0F;
    server.remote().storeUpdate(QStringLiteral("demo"), update("", "r_mech", target));
    ASSERT_TRUE(until([&] { return log().contains(QStringLiteral("Found 1 additional update(s)")); }, 8.0));
    // The log line can appear before the panel has followed, so a few more frames pass before the
    // values are read.
    driver.stepSeconds(0.2);
    EXPECT_TRUE(logHas(QStringLiteral("Model paramameter: r_mech value: %1").arg(target)));
    EXPECT_FLOAT_EQ(native("r_mech"), target);
    EXPECT_FLOAT_EQ(resistanceSlider(), target);
    // The stamps the backend gave keep their seven digits and zone when they go back.
    EXPECT_TRUE(server.remote()
                    .requests()
                    .last()
                    .value(QStringLiteral("lastTimestamp"))
                    .toString()
                    .contains(QStringLiteral("+00:00")));
    driver.saveScreenshot(QStringLiteral("remote-session-joined"));

    // Leave and OK: the poll ends at its next wait step.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonLeaveSession")));
    confirmPopup();
    ASSERT_TRUE(until([&] { return logHas(QStringLiteral("Poll aborted...")); }, 1.0));
    const qsizetype afterLeave = queries();
    // Longer than one poll interval, so a poll that was still alive would send a query in this
    // time.
    driver.stepSeconds(3.0);
    EXPECT_EQ(queries(), afterLeave);
    EXPECT_TRUE(shown("ButtonJoinSession"));

    // Rejoin works; then the backend goes away.
    join(QStringLiteral("demo"));
    ASSERT_TRUE(until(
        [&] {
            return logHas(QStringLiteral("Now entering loop to poll for additional parameter changes..."));
        },
        3.0));
    // Two, because the backend now holds the reset and the resistance update. A rejoin reads the
    // history from the start again and does not continue from the last stamp.
    EXPECT_TRUE(logHas(QStringLiteral("Got initial parameter list with 2 separate update commands.")));
    server.failures().set(QStringLiteral("remote"), {FailureMode::Refuse, 0});
    // The long limit covers the rest of the current wait and the failing requests after it.
    ASSERT_TRUE(until([&] { return logHas(QStringLiteral("Session gone - exiting.")); }, 20.0))
        << log().toStdString();
    EXPECT_TRUE(logHas(QStringLiteral("Update checking failed...")));
    EXPECT_TRUE(shown("ButtonJoinSession"));
    driver.saveScreenshot(QStringLiteral("remote-session-gone"));
    // Checked after the failed poll has written its lines, since text about a failed request could
    // carry parts of its address.
    EXPECT_FALSE(log().contains(kKey));
    EXPECT_FALSE(log().contains(QStringLiteral("code=")));

    // Still joined as far as the button knows: it asks whether to leave and close the session area.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRemoteClient")));
    confirmPopup();
    EXPECT_FALSE(shown("TextFieldSessionName"));
}

// A session that does not exist: the two error lines, the join button stays, a new join is possible.
TEST_F(RemoteSessionJourney, AJoinThatFailsCanBeTriedAgain) {
    start({QStringLiteral("--remote-session"), server.baseUrl().toString()});
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRemoteClient")));
    driver.stepSeconds(0.3);
    join(QStringLiteral("nobody"));
    // The log shows the status line of the answer, and the next check expects the backend's own
    // message on a separate line.
    ASSERT_TRUE(until([&] { return logHas(QStringLiteral("HTTP/1.1 404 Not Found")); }, 8.0));
    EXPECT_TRUE(logHas(QStringLiteral("no such session")));
    EXPECT_TRUE(shown("ButtonJoinSession"));
    // Storing an update is enough to create the session, so the same name that was just refused
    // can now be joined.
    server.remote().storeUpdate(QStringLiteral("nobody"), update("SCENARIO_RESET"));
    join(QStringLiteral("nobody"));
    // The failed attempt does not get as far as this line, so finding it shows that the second
    // join worked.
    ASSERT_TRUE(until(
        [&] { return logHas(QStringLiteral("Session exists - can be assumed to be connected")); }, 8.0));
}

} // namespace
