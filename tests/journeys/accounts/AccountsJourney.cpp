/*
 * Drives the preferences, login, opt-out, log-off chord and bug report by input to the running
 * window, while a local server answers the web requests. The fixture hands the server's address to
 * the application on the command line and records popup requests from the event bus. Each test
 * then compares what the window shows with the requests the server received, the settings store or
 * the application's own objects. Server and driver outlive a single run, so a test can stop the
 * application, start it again and see what was kept. Apart from preparing the server or the
 * environment, a test calls start() first, because the helpers reach into a running application.
 */
#include "AppDriver.h"
#include "BugReportObject.h"
#include "ConfigLoader.h"
#include "DIManager.h"
#include "DevServer.h"
#include "EventManager.h"
#include "Injector.h"
#include "PopupEventMessage.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "SettingsStore.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "SystemBrowser.h"
#include "UIEventType.h"
#include "WebServicesSettings.h"
#include "mdlSettingsManager.h"
#include "mdlUserManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using devserver::FailureMode;
using pneumora::PopupType;

// The popups asked for while a journey runs.
class PopupRecorder : public QObject {
public:
    // Kept in the order of the requests, with repeats, so a test can count one kind. The list
    // survives a restart of the application; a test clears it before it checks a later phase.
    QList<PopupType> kinds;
    void OnOpen(pneumora::PopupEventMessage& message) { kinds.append(message.PopupType); }
};

// The preferences, the login and the bug report of the simulator scene, against the local stand-in of the
// web services, by real taps.
class AccountsJourney : public testing::Test {
protected:
    // The server must listen before start() can pass on its address; a result of 0 counts as a
    // failed start. The application is not started here, so that a test can first set the
    // environment, the served configuration or its own arguments.
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        // Links are collected in the fixture and no browser opens. The function captures the
        // fixture, which is why TearDown takes it out again before the fixture is destroyed.
        pneumora::SystemBrowser::SetOpener([this](const QUrl& url) { opened.append(url); });
    }
    // Takes back everything that reaches beyond the fixture: the bus subscription, the browser
    // opener and the environment variable, which would otherwise be seen by the next test in this
    // process.
    void TearDown() override {
        // The bus belongs to the running application, and some tests end with it stopped, so there
        // may be nothing left to unsubscribe from.
        if (driver.isRunning()) {
            bus().Unsubscribe(pneumora::UIEventType::OPEN_POPUP_PANEL, &popups, &PopupRecorder::OnOpen);
        }
        driver.stop();
        pneumora::SystemBrowser::SetOpener(nullptr);
        qunsetenv(pneumora::kTrackerTokenEnvironment);
    }

    // Can be called again after driver.stop(): the driver and its settings file stay the same, and
    // the recorder subscribes anew to the bus of the new run. The arguments are taken by value
    // because the common ones are added to them. The subscription comes before the first steps in
    // the scene, so popups requested during them are recorded too.
    void start(QStringList arguments = {}) {
        arguments << QStringLiteral("--z9-simulator") << QStringLiteral("--web-services")
                  << server.baseUrl().toString();
        ASSERT_TRUE(driver.start(arguments));
        bus().Subscribe(pneumora::UIEventType::OPEN_POPUP_PANEL, &popups, &PopupRecorder::OnOpen);
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
    }
    // Looked up on each call and not stored, since the reference belongs to one run of the
    // application.
    pneumora::EventManager<pneumora::UIEventType>& bus() {
        return driver.application().runScope().get<pneumora::EventManager<pneumora::UIEventType>>();
    }
    template <typename T> T* find() { return driver.application().scenes().find<T>(); }
    bool shown(const char* name) { return support::shownItem(driver, name) != nullptr; }
    bool until(const std::function<bool()>& condition, double seconds) {
        return support::stepUntil(driver, condition, seconds);
    }
    // Taps the n-th of the group's equal buttons (its buttons carry no names of their own).
    bool tapGroupButton(const QString& group, int index, int count) {
        // Aims at the middle of one of count equal parts of the group's width: index 2 of 3 gives
        // 2.5 / 3, about 83 % of the width, and index 1 of 2 gives 75 %. The count must match the
        // buttons in the group, or the point lands on a neighbour.
        QQuickItem* item = driver.item(group);
        return item != nullptr &&
               driver.tapAt(group, QPointF(item->width() * (index + 0.5) / count, item->height() / 2));
    }
    // The extra half second after the panel appears gives it time to settle before the caller taps
    // in it.
    void openPreferences() {
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPreferences")));
        ASSERT_TRUE(until([this] { return shown("PreferencesPanel"); }, 2.0));
        driver.stepSeconds(0.5);
    }
    // A field that is not shown gives "(none)", which differs from the empty string of a shown,
    // empty field. The check for a cleared password relies on this.
    QString value(const char* field) {
        QQuickItem* item = support::shownItem(driver, field);
        return item != nullptr ? item->property("value").toString() : QStringLiteral("(none)");
    }
    // Requests to the portal's user info (the runtime configuration is asked for at start too).
    qsizetype userInfoRequests() const {
        qsizetype count = 0;
        for (const auto& request : server.requests()) {
            // The path is compared without the query, which the server records separately, so
            // "noredirect" does not get in the way of the match.
            count += request.path == QLatin1String("/.oauth/userinfo") ? 1 : 0;
        }
        return count;
    }
    // Sets the field's value property directly and sends no key events. The assertion on a field
    // that is not shown returns from this helper, not from the calling test.
    void type(const char* field, const QString& text) {
        QQuickItem* item = support::shownItem(driver, field);
        ASSERT_NE(item, nullptr) << field;
        item->setProperty("value", text);
    }
    // The slider is named after its item: "SbtItemStartPeep" is looked up as
    // "SbtItemStartPeepSlider". When there is none, the result is -1, which no expected value
    // equals, so the comparison fails and prints it.
    int slider(const char* item) {
        QQuickItem* slider = support::findItem(driver.window().contentItem(),
                                               QString::fromLatin1(item) + QStringLiteral("Slider"));
        return slider != nullptr ? slider->property("value").toInt() : -1;
    }

    // Members are built in the order of declaration and destroyed in reverse: the folder must
    // stand before the server, whose initialiser takes a path inside it.
    QTemporaryDir folder;
    devserver::DevServer server{folder.filePath(QStringLiteral("server"))};
    support::AppDriver driver;
    // Declared after the driver and so destroyed before it; TearDown therefore unsubscribes it
    // while both still exist.
    PopupRecorder popups;
    QList<QUrl> opened;
};

TEST_F(AccountsJourney, TheVentilatorProfileOpensWithItsDefaultsAndReachesTheSimulation) {
    start();
    openPreferences();
    const char* items[] = {"SbtItemSettingPeep",    "SbtItemSettingMinVol", "SbtItemStartPeep",
                           "SbtItemStartOxygen",    "SbtItemStartVt",       "SbtItemStartToleranceTime",
                           "SbtItemStopRateInc",    "SbtItemStopPetCo2Inc", "SbtItemStopToleranceTime",
                           "SbtItemStopMaxDuration"};
    // Paired with the names above by position, so both lists must be changed together. The third
    // pair, for example, is SbtItemStartPeep with 8, the value the Plus button below raises to 9.
    const int defaults[] = {5, 25, 8, 40, 5, 180, 50, 8, 180, 30};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        EXPECT_EQ(slider(items[i]), defaults[i]) << items[i];
    }
    driver.saveScreenshot(QStringLiteral("preferences-profile-en"));

    // kPa and inch, then Cancel: nothing changes.
    auto* profile = find<pneumora::mdlSettingsManager>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(tapGroupButton(QStringLiteral("RadioButtonGroupCO2"), 2, 3));
    ASSERT_TRUE(tapGroupButton(QStringLiteral("RadioButtonGroupUnits"), 1, 2));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSbtStartPeepPlus")));
    EXPECT_EQ(slider("SbtItemStartPeep"), 9);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCancel")));
    ASSERT_TRUE(until([this] { return !shown("PreferencesPanel"); }, 2.0));
    // The profile object is asked directly, as the closed panel can no longer show whether the
    // taps got through to it.
    EXPECT_EQ(profile->CO2, pneumora::mdlSettingCO2::mmHG);
    EXPECT_EQ(profile->Length, pneumora::mdlSettingLength::cm);
    openPreferences();
    // The 9 lived only in the panel: opening it again loads 8 from the profile, so Cancel has
    // thrown the edit away.
    EXPECT_EQ(slider("SbtItemStartPeep"), 8);

    // kPa and inch, then Save: the profile, the simulator's units and the patient's height unit follow.
    ASSERT_TRUE(tapGroupButton(QStringLiteral("RadioButtonGroupCO2"), 2, 3));
    ASSERT_TRUE(tapGroupButton(QStringLiteral("RadioButtonGroupUnits"), 1, 2));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSave")));
    ASSERT_TRUE(until([this] { return !shown("PreferencesPanel"); }, 2.0));
    EXPECT_EQ(profile->CO2, pneumora::mdlSettingCO2::kPa);
    auto* facade = find<pneumora::mdlSimulatorManager>();
    ASSERT_NE(facade, nullptr);
    // The simulator has its own copy of the units in its settings, so a changed profile alone
    // would not prove that Save reached it.
    EXPECT_TRUE(facade->GetSettings().co2InKilopascal);
    EXPECT_TRUE(facade->GetSettings().lengthInInch);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPatient")));
    EXPECT_TRUE(until([this] { return shown("LabelHeightUnitInch") && !shown("LabelHeightUnitCm"); }, 2.0));
    driver.saveScreenshot(QStringLiteral("preferences-inch-patient"));

    // Kept for the next start.
    driver.stop();
    // A second store reads the file after the application has stopped, so the values come from
    // disk and not from the memory of the finished run.
    platform::SettingsStore stored(driver.settingsFile());
    // kPa is stored as 2 and inch as 1, the same numbers as the button positions tapped above.
    EXPECT_EQ(stored.getInt(QStringLiteral("SettingCO2")), 2);
    EXPECT_EQ(stored.getInt(QStringLiteral("SettingLength")), 1);
}

// The four attempts build on each other: the first leaves its entries for the second, and the
// consent given for the second is not given again for the third and fourth. Reordering them
// changes what each one tests.
TEST_F(AccountsJourney, ALoginNeedsConsentAndReachesThePortalWithBasicCredentials) {
    start();
    openPreferences();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabUserProfile")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOpenLogin")));
    ASSERT_TRUE(until([this] { return shown("LoginPanel"); }, 2.0));
    driver.stepSeconds(0.5);
    // Without a secret service the panel says that the password is not remembered.
    EXPECT_TRUE(shown("LabelRememberUnavailable"));

    // No consent: both boxes are marked, nothing is asked.
    type("TextFieldEmail", QStringLiteral("ann@example.org"));
    // This wrong password stays in its field while consent is refused; the second attempt only
    // ticks the boxes and taps the login button again.
    type("TextFieldPassword", QStringLiteral("wrong"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonLogin")));
    driver.stepSeconds(0.5);
    EXPECT_EQ(userInfoRequests(), 0);
    for (const char* toggle : {"ToggleEula", "TogglePrivacy"}) {
        // The alert class is set on the row around the toggle and not on the toggle itself, hence
        // the step to the parent item.
        QQuickItem* row = driver.item(QString::fromLatin1(toggle))->parentItem();
        EXPECT_TRUE(row->property("classes").toStringList().contains(QStringLiteral("toggle-alert")))
            << toggle;
    }
    driver.saveScreenshot(QStringLiteral("login-consent-missing"));

    // A wrong password: the failure popup, the fields empty.
    ASSERT_TRUE(driver.tap(QStringLiteral("ToggleEula")));
    ASSERT_TRUE(driver.tap(QStringLiteral("TogglePrivacy")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonLogin")));
    ASSERT_TRUE(until([this] { return popups.kinds.contains(PopupType::LOGIN_FAILED); }, 5.0));
    driver.stepSeconds(0.5);
    EXPECT_EQ(value("TextFieldPassword"), QString());
    driver.saveScreenshot(QStringLiteral("login-failed"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    driver.stepSeconds(0.5);

    // The right one: Basic credentials, no cookie, the expert level, the panel closes.
    server.clearRequests();
    type("TextFieldEmail", QStringLiteral("ann@example.org"));
    type("TextFieldPassword", QStringLiteral("secret"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonLogin")));
    ASSERT_TRUE(until([] { return pneumora::mdlUserManager::UserLoggedIn; }, 5.0));
    // Counted from the clearing above, so one login costs exactly one request. The assertion also
    // protects the calls to first() below, which need a non-empty list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/.oauth/userinfo"));
    EXPECT_EQ(server.requests().first().query, QStringLiteral("noredirect"));
    EXPECT_EQ(server.requests().first().authorization, QByteArray("Basic YW5uQGV4YW1wbGUub3JnOnNlY3JldA=="));
    EXPECT_TRUE(server.requests().first().cookie.isEmpty());
    EXPECT_EQ(pneumora::mdlUserManager::UserAccessLevel, pneumora::mdlUserAccessLevel::Expert);
    EXPECT_TRUE(until([this] { return !shown("LoginPanel"); }, 2.0));

    // A silent portal: the failure popup once the ten seconds have passed.
    popups.kinds.clear();
    server.failures().set(QStringLiteral("userinfo"), {FailureMode::Silent, 0});
    // The preferences, from which the login was opened, are still there.
    ASSERT_TRUE(shown("PreferencesPanel"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOpenLogin")));
    ASSERT_TRUE(until([this] { return shown("LoginPanel"); }, 2.0));
    type("TextFieldEmail", QStringLiteral("ann@example.org"));
    type("TextFieldPassword", QStringLiteral("secret"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonLogin")));
    // Brackets the timeout: nothing may be reported after 9.5 s, and the popup must come within
    // the next 2 s, so between 9.5 and 11.5 s after the tap.
    driver.stepSeconds(9.5);
    EXPECT_TRUE(popups.kinds.isEmpty());
    EXPECT_TRUE(until([this] { return popups.kinds.contains(PopupType::LOGIN_FAILED); }, 2.0));
    // The list was emptied before this attempt, so a count of 1 shows that the timeout is reported
    // once and not again by the request it ends.
    EXPECT_EQ(popups.kinds.count(PopupType::LOGIN_FAILED), 1);

    driver.stop();
    // Searches the whole file, whatever the key, for the password just used. It is read after the
    // stop, when the run can add nothing more.
    QFile settings(driver.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("secret"));
}

TEST_F(AccountsJourney, ABugReportReachesTheTrackerOrKeepsItsText) {
    qputenv(pneumora::kTrackerTokenEnvironment, "tracker-token");
    start({QStringLiteral("--tracker-user"), QStringLiteral("reporter")});
    auto* report = find<pneumora::BugReportObject>();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(until([report] { return report->Ready(); }, 5.0));
    openPreferences();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabReportBug")));
    driver.stepSeconds(0.3);
    ASSERT_TRUE(shown("ButtonSend"));
    EXPECT_FALSE(shown("ButtonSave"));

    // Unanswered questions: the popup, nothing sent.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSend")));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(popups.kinds.contains(PopupType::BUG_REPORT_NOT_FILLED));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    driver.stepSeconds(0.5);

    // Answered: the issue with its priority, the screenshot and the log; the busy panel stays 2 s more.
    type("TextFieldIssue1", QStringLiteral("Setting PEEP"));
    type("TextFieldIssue2", QStringLiteral("The curve froze"));
    driver.saveScreenshot(QStringLiteral("preferences-report-en"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSend")));
    ASSERT_TRUE(until([this] { return shown("SendBugReportPanel"); }, 2.0));
    ASSERT_TRUE(until([this] { return server.tracker().issues().size() == 1; }, 5.0));
    // A copy taken as soon as the issue exists. Its fields are complete by then, but the
    // attachments arrive later, so the checks on them below ask the tracker again.
    const devserver::TrackedIssue issue = server.tracker().issues().first();
    EXPECT_EQ(issue.fields.value(QStringLiteral("summary")).toString(), QStringLiteral("[Pneumora App]"));
    EXPECT_EQ(issue.fields.value(QStringLiteral("priority")).toString(), QStringLiteral("1"));
    EXPECT_EQ(issue.fields.value(QStringLiteral("issueType")).toInt(), 7);
    EXPECT_TRUE(issue.fields.value(QStringLiteral("description"))
                    .toString()
                    .contains(QStringLiteral("The curve froze")));
    // The window's screenshot is large: its upload takes many turns of the event loop.
    EXPECT_TRUE(until([this] { return server.tracker().issues().first().attachments.size() == 2; }, 20.0))
        << [this] {
               // Evaluated only when the expectation fails: the message then lists each request
               // the server received, which shows how far the upload got.
               QStringList paths;
               for (const auto& request : server.requests()) {
                   paths << request.method + QLatin1Char(' ') + request.path;
               }
               return paths.join(QLatin1Char(',')).toStdString();
           }();
    // value(0) gives an empty string for an empty list, so a lost upload fails the comparison and
    // does not stop the process.
    EXPECT_EQ(server.tracker().issues().first().attachments.value(0), QStringLiteral("screenshot.png"));
    driver.stepSeconds(1.0);
    EXPECT_TRUE(shown("SendBugReportPanel"));
    EXPECT_TRUE(until([this] { return !shown("SendBugReportPanel"); }, 3.0));

    // The tracker down: the user is told, the text is kept.
    server.failures().set(QStringLiteral("tracker"), {FailureMode::Refuse, 0});
    openPreferences();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabReportBug")));
    type("TextFieldIssue1", QStringLiteral("Second try"));
    type("TextFieldIssue2", QStringLiteral("Nothing"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSend")));
    EXPECT_TRUE(until(
        [this] {
            return driver.text(QStringLiteral("LabelAttachedScreenshot"))
                .contains(QStringLiteral("not sent"));
        },
        8.0));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(shown("PreferencesPanel"));
    EXPECT_EQ(value("TextFieldIssue1"), QStringLiteral("Second try"));
    // Still the one issue from the first report: the refused attempt left nothing on the tracker,
    // while its text stays in the form for another try.
    EXPECT_EQ(server.tracker().issues().size(), 1);
    driver.saveScreenshot(QStringLiteral("preferences-report-not-sent"));
}

} // namespace

namespace {

// Also false when the switch is not shown, so the user profile tab must be open before this is
// asked.
bool switchOn(support::AppDriver& driver) {
    QQuickItem* toggle = support::shownItem(driver, "ButtonOptOut");
    return toggle != nullptr && toggle->property("isOn").toBool();
}

// Gives 1 after opting out, 0 after opting back in and -1 as long as nothing has been stored. The
// sense is opposite to the switch, which is on while data is shared.
int storedOptOut(support::AppDriver& driver) {
    return driver.application().settings().getInt(QStringLiteral("Analytics_UserOptedOut"), -1);
}

} // namespace

// The switch reads "share usage data": turning it off asks first and holds for the next start; turning it
// back on asks nothing.
TEST_F(AccountsJourney, OptingOutAsksForAConfirmationAndHolds) {
    start();
    openPreferences();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabUserProfile")));
    driver.stepSeconds(0.3);
    ASSERT_TRUE(switchOn(driver));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOptOut")));
    ASSERT_TRUE(until([this] { return popups.kinds.contains(PopupType::DATA_USAGE_OPTOUT); }, 1.0));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(switchOn(driver)); // unchanged until confirmed
    driver.saveScreenshot(QStringLiteral("opt-out-confirmation"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCancel")));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(switchOn(driver));
    // Accepts -1 as well as 0: after Cancel it only matters that no opt-out was stored.
    EXPECT_NE(storedOptOut(driver), 1);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOptOut")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(switchOn(driver));
    EXPECT_EQ(storedOptOut(driver), 1);
    driver.stop();

    start();
    openPreferences();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabUserProfile")));
    driver.stepSeconds(0.3);
    EXPECT_FALSE(switchOn(driver));
    // The recorder still holds the confirmations from the first run, which would make the check
    // below fail although no new question was asked.
    popups.kinds.clear();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOptOut")));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(switchOn(driver));
    EXPECT_FALSE(popups.kinds.contains(PopupType::DATA_USAGE_OPTOUT));
    EXPECT_EQ(storedOptOut(driver), 0);
}

// The hidden chord logs off without the preferences, and says so for a moment.
TEST_F(AccountsJourney, TheHiddenChordLogsOff) {
    start();
    // Set directly, without a login at the portal, because only the way out is tested here.
    pneumora::mdlUserManager::UserLoggedIn = true;
    // Plain events: QTest would press and release the modifiers around the final key itself.
    const auto send = [this](QEvent::Type type, Qt::Key key, quint32 scanCode, Qt::KeyboardModifiers held) {
        // sendEvent delivers at once, so the handlers have run when it returns; the frame stepped
        // afterwards lets the window show the result before the next key.
        QKeyEvent event(type, key, held, scanCode, 0, 0);
        QCoreApplication::sendEvent(&driver.window(), &event);
        driver.stepFrames(1);
    };
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    // Each press carries the modifiers held so far including its own, and each release further
    // down carries those that remain, as a keyboard would report them.
    send(QEvent::KeyPress, Qt::Key_Control, 37, Qt::ControlModifier);
    send(QEvent::KeyPress, Qt::Key_Alt, 64, Qt::ControlModifier | Qt::AltModifier);
    send(QEvent::KeyPress, Qt::Key_Shift, 50, all);
    send(QEvent::KeyPress, Qt::Key_L, 46, all);
    // Checked while the four keys are still down: the press of L completes the chord, and no
    // release is needed for the log-off.
    EXPECT_FALSE(pneumora::mdlUserManager::UserLoggedIn);
    EXPECT_TRUE(shown("LoggedOffNote"));
    driver.saveScreenshot(QStringLiteral("logged-off-note"));
    send(QEvent::KeyRelease, Qt::Key_L, 46, all);
    send(QEvent::KeyRelease, Qt::Key_Shift, 50, Qt::ControlModifier | Qt::AltModifier);
    send(QEvent::KeyRelease, Qt::Key_Alt, 64, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, 37, Qt::NoModifier);
    driver.stepSeconds(2.5);
    EXPECT_FALSE(shown("LoggedOffNote"));
}

// The runtime configuration the stand-in serves names the analytics endpoint; with the server down at
// the next start the copy kept from the last run names the same one.
TEST_F(AccountsJourney, TheServedConfigurationsEndpointHoldsWhenTheServerIsDown) {
    const QString served = server.baseUrl().toString() + QStringLiteral("/analytics/served-events");
    server.setRuntimeConfig(
        QStringLiteral(R"({"analytics":{"events_endpoint_url":"%1"}})").arg(served).toUtf8());
    const auto resolvedEndpoint = [this]() -> QString {
        // Trouble is returned as text and not asserted, so the comparison in the test prints "(not
        // resolved)" next to the endpoint it expected.
        pneumora::ConfigLoader* config =
            driver.application().runScope().get<pneumora::DIManager>().RuntimeConfig();
        if (config == nullptr || !until([config] { return config->IsResolved(); }, 12.0)) {
            return QStringLiteral("(not resolved)");
        }
        return config->ApiUrl();
    };
    start();
    EXPECT_EQ(resolvedEndpoint(), served);
    // A matching endpoint alone would not show where it came from; the request for the
    // configuration file proves that the server was asked.
    const bool asked =
        std::any_of(server.requests().begin(), server.requests().end(), [](const auto& request) {
            return request.path == QLatin1String("/config/runtime-config.prod.json");
        });
    EXPECT_TRUE(asked);
    driver.stop();

    // Has to follow a run with the server up, as that run leaves the copy the second one falls
    // back on.
    server.failures().set(QStringLiteral("config"), devserver::Failure{FailureMode::Refuse});
    driver.warnings().expect(QStringLiteral("Error loading remote runtime config: "));
    start();
    EXPECT_EQ(resolvedEndpoint(), served);
    // An empty list means that the announced warning did appear: the second run tried the server
    // and failed before it used the kept copy.
    EXPECT_TRUE(driver.warnings().takeUnmet().isEmpty());
}

namespace {

// The dialog is a widget window of its own and not an item in the Quick scene, so the driver's
// search by item name cannot find it. Hidden dialogs are passed over, as a closed one may still
// exist.
QFileDialog* openFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace

// A picture picked in the file dialog goes with the report, before the window's screenshot.
TEST_F(AccountsJourney, APickedPictureGoesWithTheReport) {
    const QString picture = folder.filePath(QStringLiteral("chart.png"));
    // The pixels are left unset: the test looks at the file's name and its way to the tracker, not
    // at the picture's content.
    QImage(64, 48, QImage::Format_RGB32).save(picture);
    qputenv(pneumora::kTrackerTokenEnvironment, "tracker-token");
    start({QStringLiteral("--tracker-user"), QStringLiteral("reporter")});
    auto* report = find<pneumora::BugReportObject>();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(until([report] { return report->Ready(); }, 5.0));
    openPreferences();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabReportBug")));
    driver.stepSeconds(0.3);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonAttachScreenshot")));
    ASSERT_TRUE(until([] { return openFileDialog() != nullptr; }, 2.0));
    QFileDialog* dialog = openFileDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load Files and Folders"));
    // Typed into the dialog's field and loaded, as a person would.
    dialog->setDirectory(folder.path());
    // "fileNameEdit" is the name Qt gives the field in its own widget dialog; a dialog drawn by
    // the platform would have no such child.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    // Qt's dialog puts file names in quotes when several may be chosen. The bare name is resolved
    // against the folder set just before.
    field->setText(QStringLiteral("\"chart.png\""));
    // Found by its standard role and not by its caption, which the application has changed from
    // Open to Load, as checked below.
    QPushButton* load = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->text(), QStringLiteral("Load"));
    load->click();
    driver.stepFrames(2);
    ASSERT_TRUE(until(
        [this] {
            return driver.text(QStringLiteral("LabelAttachedScreenshot")) ==
                   QLatin1String("Screenshot(s) attached...");
        },
        2.0));
    ASSERT_EQ(report->ScreenshotPaths().size(), 1);
    EXPECT_NE(report->ScreenshotPaths().first(), picture); // a copy of its own
    driver.saveScreenshot(QStringLiteral("preferences-report-picture"));

    type("TextFieldIssue1", QStringLiteral("Setting PEEP"));
    type("TextFieldIssue2", QStringLiteral("The curve froze"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSend")));
    ASSERT_TRUE(until([this] { return server.tracker().issues().size() == 1; }, 5.0));
    // One more than the two of a report without a picture: the picked file comes first, then the
    // window's screenshot, then the log.
    EXPECT_TRUE(until([this] { return server.tracker().issues().first().attachments.size() == 3; }, 20.0));
    EXPECT_EQ(server.tracker().issues().first().attachments.value(0), QStringLiteral("chart.png"));
    EXPECT_EQ(server.tracker().issues().first().attachments.value(1), QStringLiteral("screenshot.png"));
}
