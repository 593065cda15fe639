/*
 * Checks the level shown by the connection indicator after the application has downloaded from a
 * local server, once with a working download and once with a refused one. A separate test feeds
 * speeds straight into the rating function, without application or server. The failure mode must
 * be set before start(), because the download address is handed over at launch.
 */
#include "AppDriver.h"
#include "DevServer.h"
#include "PneumoraConnectionIndicator.h"
#include "SimulatorSteps.h"
#include "mdlConnectionQualityCheck.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using devserver::FailureMode;
using Quality = pneumora::PneumoraConnectionIndicator::ConnectionQuality;

// The sticky panel's indicator against a download from the local stand-in.
class ConnectionQualityJourney : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.start(), 0); }
    void TearDown() override { driver.stop(); }
    // Kept out of SetUp so that a test can prepare the server first.
    void start() {
        ASSERT_TRUE(
            driver.start({QStringLiteral("--z9-simulator"), QStringLiteral("--speed-test-url"),
                          server.baseUrl().toString() + QStringLiteral("/speedtest/file?bytes=40000000")}));
    }
    // Gives null both when the item is not found and when it has another type, so callers check
    // before use.
    pneumora::PneumoraConnectionIndicator* indicator() {
        return qobject_cast<pneumora::PneumoraConnectionIndicator*>(
            support::findItem(driver.window().contentItem(), QStringLiteral("ConnectionIndicator")));
    }
    // Steps frames for up to 10 s and succeeds as soon as the level matches once; it does not
    // check that the level stays.
    bool showsLevel(Quality quality) {
        return support::stepUntil(
            driver, [&] { return indicator() != nullptr && indicator()->connectionQuality() == quality; },
            10.0);
    }

    QTemporaryDir folder;
    devserver::DevServer server{folder.filePath(QStringLiteral("server"))};
    support::AppDriver driver;
};

TEST_F(ConnectionQualityJourney, AFastLoopbackDownloadLightsTheHighestLevel) {
    start();
    ASSERT_TRUE(showsLevel(Quality::VeryHigh));
    EXPECT_TRUE(indicator()->isVisible());
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("connection-very-high"));
}

TEST_F(ConnectionQualityJourney, ADownloadThatCannotReachItsAddressGivesNone) {
    server.failures().set(QStringLiteral("speedtest"), {FailureMode::Refuse, 0});
    start();
    ASSERT_TRUE(showsLevel(Quality::None));
}

// A speed equal to a threshold stays in the level below: 20e6 gives 4 while 25e6 gives 5, and
// 2.5e6 gives 1 while 3e6 gives 2. Zero alone is tested for level 0, as 0.4e6 already gives 1.
TEST(ConnectionQualityLevels, EachThresholdMustBeExceeded) {
    const pneumora::mdlConnectionQualityCheck probe;
    const std::pair<double, int> table[] = {{25e6, 5}, {20e6, 4}, {3e6, 2}, {2.5e6, 1}, {0.4e6, 1}, {0.0, 0}};
    for (const auto& [speed, level] : table) {
        EXPECT_EQ(probe.DetermineQuality(speed), level) << speed;
    }
}

} // namespace
