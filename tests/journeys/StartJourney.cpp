#include "AppDriver.h"
#include "SettingsStore.h"

#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The application opens on its first scene, runs, stops and starts again in the same process.
TEST(StartJourney, OpensOnTheFirstSceneAndStartsAgainAfterStopping) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start());
    // The name stands on the loading screen, which covers the window from the first frame while the
    // application starts.
    driver.stepFrames(3);
    EXPECT_EQ(driver.text(QStringLiteral("ProductName")), QStringLiteral("Pneumora"));
    QQuickItem* name = driver.item(QStringLiteral("ProductName"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());

    const QImage shot(driver.saveScreenshot(QStringLiteral("first-scene")));
    ASSERT_FALSE(shot.isNull());
    // The product name is drawn: some pixel where it stands is light on the dark background.
    const QRect area = name->mapRectToScene(name->boundingRect()).toRect();
    bool drawn = false;
    for (int y = area.top(); y <= area.bottom() && !drawn; ++y) {
        for (int x = area.left(); x <= area.right() && !drawn; ++x) {
            drawn = shot.pixelColor(x, y).lightness() > 160;
        }
    }
    EXPECT_TRUE(drawn) << "no light pixel in " << area.x() << "," << area.y() << " " << area.width() << "x"
                       << area.height();
    driver.stop();
    EXPECT_FALSE(driver.isRunning());

    ASSERT_TRUE(driver.start());
    EXPECT_EQ(driver.text(QStringLiteral("ProductName")), QStringLiteral("Pneumora"));
    driver.stepFrames(10);
}

// The style's panel units follow the window against the 2560 x 1440 reference, from the first frame on.
TEST(StartJourney, PanelUnitsFollowTheWindowSize) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start());
    // Read as the first scene reads it.
    QQuickItem* name = driver.item(QStringLiteral("ProductName"));
    ASSERT_NE(name, nullptr);
    const auto scale = [name] {
        return QQmlExpression(qmlContext(name), name, QStringLiteral("Style.scale")).evaluate();
    };
    const auto expected = [&driver] {
        return std::min(driver.window().width() / 2560.0, driver.window().height() / 1440.0);
    };
    EXPECT_DOUBLE_EQ(scale().toDouble(), expected());
    driver.window().resize(1280, 1000);
    // The display server answers a resize in its own time; the window's size signals come with its answer.
    EXPECT_TRUE(QTest::qWaitFor([&scale] { return scale().toDouble() == 0.5; }))
        << "scale " << scale().toDouble() << " for " << driver.window().width() << "x"
        << driver.window().height();
}

TEST(StartJourney, IgnoresUnknownArguments) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start(
        {QStringLiteral("--no-such-option"), QStringLiteral("stray"), QStringLiteral("--settings-file")}));
    EXPECT_EQ(driver.text(QStringLiteral("ProductName")), QStringLiteral("Pneumora"));
}

TEST(StartJourney, ACorruptSettingsFileIsReportedAndTheApplicationStartsWithDefaults) {
    support::AppDriver driver;
    {
        QFile file(driver.settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"SbtPeep\": 5,,,");
    }
    // The driver fails the test on this warning unless it is announced.
    driver.warnings().expect(QStringLiteral("is not a JSON object"));
    ASSERT_TRUE(driver.start());
    EXPECT_FALSE(driver.application().settings().has(QStringLiteral("SbtPeep")));
    EXPECT_EQ(driver.text(QStringLiteral("ProductName")), QStringLiteral("Pneumora"));
}

TEST(StartJourney, AMissingFirstSceneIsReportedAndNothingStarts) {
    const QTemporaryDir emptyContent;
    pneumora::ApplicationOptions options;
    options.contentFolder = emptyContent.path();
    support::AppDriver driver(options);
    driver.warnings().expect(QStringLiteral("The first scene 'scenes/First.qml' cannot be loaded"));
    EXPECT_NONFATAL_FAILURE(driver.start(), "The application did not start");
    EXPECT_FALSE(driver.isRunning());
}

} // namespace
