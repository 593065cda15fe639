/*
 * Tests the login service, the configuration loader and the account deletion mail, the first two
 * against a DevServer running in the same process. A test sets a failure mode on the server,
 * starts a login or a loader, and stepUntil() then alternates Qt events with frames, so client and
 * server make progress on one thread. Login results arrive through the service's two
 * notifications, collected in outcomes; what was sent is read back from the server's recorded
 * requests. The settings store is installed globally for the length of a test.
 */
#include "ConfigLoader.h"
#include "DevServer.h"
#include "FrameLoop.h"
#include "LogCapture.h"
#include "SettingsStore.h"
#include "UserSettingKeys.h"
#include "mdlLoginService.h"
#include "mdlSettingsStoreManager.h"
#include "mdlUserManager.h"
#include "mdlUserSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

using devserver::Failure;
using devserver::FailureMode;

// The login service and the runtime configuration against the local stand-in, on a frame loop stepped by
// hand with Qt's events delivered between the frames.
class WebServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // A store in the temporary folder gives each test empty settings of its own.
        store = std::make_unique<platform::SettingsStore>(folder.filePath(QStringLiteral("settings.json")));
        mdlSettingsStoreManager::UseStore(store.get());
        // The port is known only after start(), so the login address has to be built below this
        // line; 0 means that the server could not listen.
        ASSERT_NE(server.start(), 0);
        service.URLAuth = QUrl(server.baseUrl().toString() + QStringLiteral("/.oauth/userinfo?noredirect"));
        // Both notifications append to one list, so comparing it with a single entry checks the
        // kind of outcome and also that nothing was notified twice.
        service.OnLoginFailed.subscribe([this] { outcomes.append(QStringLiteral("failed")); });
        service.OnLoginSuccess.subscribe([this] { outcomes.append(QStringLiteral("success")); });
    }
    // Runs before the fixture's members are destroyed, so the manager does not keep a pointer to a
    // store that is gone.
    void TearDown() override { mdlSettingsStoreManager::UseStore(nullptr); }

    // Frames of 20 ms until the predicate holds or the frame time runs out; a real millisecond passes
    // between frames so that the server's answers arrive.
    void stepUntil(const std::function<bool()>& done, double seconds = 12.0) {
        // The predicate is checked before each frame, so one that already holds costs no frame.
        // The default 12 s are about 600 frames and pass in roughly a second of real time, yet are
        // longer than the 10 s login timeout tested below.
        for (double time = 0.0; time < seconds && !done(); time += 0.02) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
            QCoreApplication::processEvents();
            loop.step(0.02);
        }
    }
    // One login attempt to its end.
    QStringList login(const QString& user, const QString& password) {
        // Cleared first, so the returned list belongs to this attempt alone.
        outcomes.clear();
        service.Login = user;
        service.Password = password;
        auto handle = platform::startRoutine(&owner, service.Authenticate());
        // Waits for the routine to end, not for a notification, so an attempt that notified
        // nothing returns an empty list.
        stepUntil([&handle] { return !handle.isRunning(); });
        return outcomes;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::SettingsStore> store;
    // Initialised from folder, which therefore has to stay declared above it; destruction in
    // reverse order also removes the folder last.
    devserver::DevServer server{folder.filePath(QStringLiteral("server"))};
    platform::FrameLoop loop;
    QObject owner;
    mdlLoginService service;
    QStringList outcomes;
};

TEST_F(WebServicesTest, ALoginSendsBasicCredentialsWithoutACookieAndStoresTheAccessLevel) {
    EXPECT_EQ(login(QStringLiteral("ann@example.org"), QStringLiteral("secret")), QStringList{"success"});
    ASSERT_EQ(server.requests().size(), 1);
    const devserver::RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.method, QStringLiteral("GET"));
    EXPECT_EQ(request.path, QStringLiteral("/.oauth/userinfo"));
    EXPECT_EQ(request.query, QStringLiteral("noredirect"));
    EXPECT_EQ(request.authorization, QByteArray("Basic YW5uQGV4YW1wbGUub3JnOnNlY3JldA=="));
    EXPECT_TRUE(request.cookie.isEmpty());
    EXPECT_EQ(service.UserAccessLevel, mdlUserAccessLevel::Expert);
    // The level must reach the settings as well as the service; the default of -1 would show that
    // nothing was stored.
    EXPECT_EQ(mdlUserSettings::GetUserSettingInt(mdlUserSettingType::UserAccessLevel, -1), 2);

    // The portal set a session cookie; the next attempt still sends none, and its level is its own.
    EXPECT_EQ(login(QStringLiteral("cem@example.org"), QStringLiteral("secret")), QStringList{"success"});
    EXPECT_TRUE(server.requests().last().cookie.isEmpty());
    EXPECT_EQ(service.UserAccessLevel, mdlUserAccessLevel::Basic);
}

TEST_F(WebServicesTest, TheGroupsGiveTheAccessLevel) {
    // Group names are case sensitive, an expert group wins over an advanced one, and no known
    // group means Basic.
    const struct {
        const char* groups;
        mdlUserAccessLevel level;
    } cases[] = {
        {R"(["partner-net"])", mdlUserAccessLevel::Advanced},
        {R"(["Simulator_advanced", "Simulator_expert"])", mdlUserAccessLevel::Expert},
        {R"(["simulator_expert"])", mdlUserAccessLevel::Basic},
        {R"([])", mdlUserAccessLevel::Basic},
    };
    for (const auto& entry : cases) {
        // Starting from Expert shows that a reply with lesser groups lowers the level instead of
        // leaving the old one.
        service.UserAccessLevel = mdlUserAccessLevel::Expert;
        // The first case becomes {"groupList":{"list":["partner-net"]}}, the part of the server's
        // user info that carries the groups.
        const QByteArray reply = QByteArray(R"({"groupList":{"list":)") + entry.groups + "}}";
        EXPECT_FALSE(service.SetUserAccessLevel(reply).has_value()) << entry.groups;
        EXPECT_EQ(service.UserAccessLevel, entry.level) << entry.groups;
    }
    // A value in the result means failure here: neither a page that is not JSON nor an object
    // without groupList is accepted.
    EXPECT_TRUE(service.SetUserAccessLevel("<html></html>").has_value());
    EXPECT_TRUE(service.SetUserAccessLevel(R"({"realm":"portal"})").has_value());
    EXPECT_EQ(mdlLoginService::AuthenticateBasic(QStringLiteral("ann"), QString()),
              QByteArray("Basic YW5uOg=="));
}

TEST_F(WebServicesTest, EveryFailureEndsInOneFailedNotification) {
    // A wrong password, a page that is not user info, a closed connection.
    EXPECT_EQ(login(QStringLiteral("ann@example.org"), QStringLiteral("wrong")), QStringList{"failed"});
    // Junk comes with status 200, so the failure has to be found in the body and not in the
    // status.
    server.failures().set(QStringLiteral("userinfo"), {FailureMode::Junk, 0});
    EXPECT_EQ(login(QStringLiteral("ann@example.org"), QStringLiteral("secret")), QStringList{"failed"});
    server.failures().set(QStringLiteral("userinfo"), {FailureMode::Refuse, 0});
    EXPECT_EQ(login(QStringLiteral("ann@example.org"), QStringLiteral("secret")), QStringList{"failed"});

    // A silent server: one failure after 10 s of frames, however long the frames keep coming.
    server.failures().set(QStringLiteral("userinfo"), {FailureMode::Silent, 0});
    outcomes.clear();
    service.Login = QStringLiteral("ann@example.org");
    auto handle = platform::startRoutine(&owner, service.Authenticate());
    // A predicate that never holds plays the full time. The two calls reach 9.9 s and then 11.9 s,
    // one on each side of the timeout, and the second goes on after the failure to catch a
    // repeated notification.
    stepUntil([] { return false; }, 9.9);
    EXPECT_TRUE(outcomes.isEmpty());
    stepUntil([] { return false; }, 2.0);
    EXPECT_EQ(outcomes, QStringList{"failed"});
    EXPECT_FALSE(handle.isRunning());

    // Only web addresses are asked: a file address sends nothing.
    const qsizetype asked = server.requests().size();
    service.URLAuth = QUrl(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(login(QStringLiteral("ann@example.org"), QStringLiteral("secret")), QStringList{"failed"});
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(WebServicesTest, TheRuntimeConfigurationFallsBackToItsCachedCopy) {
    const QString packaged = folder.filePath(QStringLiteral("packaged.json"));
    QFile file(packaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The packaged endpoint differs from the served one, so a result shows which source it came
    // from.
    file.write(R"({"analytics":{"events_endpoint_url":"http://127.0.0.1:1/packaged"}})");
    file.close();
    const QUrl remote(server.baseUrl().toString() + QStringLiteral("/config/runtime-config.prod.json"));
    const auto resolve = [&](const QUrl& address) {
        // Every call builds a new loader, so only the store carries a configuration from one call
        // to the next.
        ConfigLoader loader(address, packaged, *store);
        QString endpoint = QStringLiteral("unset");
        loader.GetApiUrlAsync([&endpoint](const QString& url) { endpoint = url; });
        stepUntil([&loader] { return loader.IsResolved(); }, 5.0);
        return endpoint;
    };
    const QString served = server.baseUrl().toString() + QStringLiteral("/analytics/events");
    // Has to run first: this successful load fills the cache that both fallback cases below read.
    EXPECT_EQ(resolve(remote), served);
    EXPECT_TRUE(store->getString(UserSettingKeys::kRuntimeConfig).contains(served));

    // The server down: the cached copy's endpoint, with the warning.
    {
        support::LogCapture log;
        // Nothing is expected to listen on port 1, so the connection fails while the real server
        // stays up.
        EXPECT_EQ(resolve(QUrl(QStringLiteral("http://127.0.0.1:1/config/runtime-config.prod.json"))),
                  served);
        EXPECT_TRUE(log.contains({QStringLiteral("Error loading remote runtime config: ")}));
    }
    // A reply that is not JSON is no configuration: the cached copy serves.
    {
        support::LogCapture log;
        server.failures().set(QStringLiteral("config"), {FailureMode::Junk, 0});
        EXPECT_EQ(resolve(remote), served);
        EXPECT_TRUE(log.contains({QStringLiteral("API URL not found in configuration")}));
    }
}

TEST(AccountDeletionMail, EscapesEveryReservedCharacterOfTheName) {
    const QUrl mail = mdlUserManager::AccountDeletionMail(QStringLiteral("privacy@pneumora.example"),
                                                          QStringLiteral("a&cc=b#x@example.org"));
    const QString text = mail.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("mailto:privacy@pneumora.example?subject=Account%20Deletion%20Request&body=")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Account%20email%3A%20a%26cc%3Db%23x%40example.org")))
        << text.toStdString();
    // The one bare ampersand separates subject and body; the one in the name must appear as %26,
    // or it would start another mail field.
    EXPECT_EQ(text.count(QLatin1Char('&')), 1);
    // A bare # would start the URL's fragment and cut the body short.
    EXPECT_FALSE(text.contains(QLatin1Char('#')));
}

} // namespace
} // namespace pneumora

int main(int argc, char** argv) {
    // Sockets, timers and processEvents() need the application object, so it is created before any
    // test and outlives them all.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
