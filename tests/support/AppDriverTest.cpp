/*
 * Tests the driver on a small fixture application: what its steps do when they work, and which
 * failures they record when they cannot. Each AppDriverTest case gets its own driver and a freshly
 * started application, so counters begin at zero and no settings pass between cases. Steps that
 * should fail are wrapped in EXPECT_NONFATAL_FAILURE, which absorbs the one expected failure and
 * checks its text. The last test puts its own QML tree into the driver's window to try
 * overflowingTexts.
 */
#include "AppDriver.h"

#include "ContentLoader.h"
#include "FrameLoop.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "TextOverflow.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace support {
namespace {

pneumora::ApplicationOptions fixtureOptions() {
    pneumora::ApplicationOptions options;
    options.contentFolder = QStringLiteral(PNEUMORA_DRIVER_FIXTURE_CONTENT);
    return options;
}

class AppDriverTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no case works on an
    // application that did not start.
    void SetUp() override { ASSERT_TRUE(driver.start()); }

    AppDriver driver{fixtureOptions()};
};

TEST_F(AppDriverTest, TapsAndTouchesReachTheControl) {
    EXPECT_TRUE(driver.tap(QStringLiteral("CountButton")));
    EXPECT_EQ(driver.text(QStringLiteral("Taps")), QStringLiteral("1"));
    EXPECT_TRUE(driver.touch(QStringLiteral("TouchButton")));
    // The touch raises the count by ten, from 1 to 11, so a touch that arrived as a plain tap
    // would show up as 2.
    EXPECT_EQ(driver.text(QStringLiteral("Taps")), QStringLiteral("11"));
}

TEST_F(AppDriverTest, AHiddenOrCoveredControlFailsTheTapAndIsNotTapped) {
    EXPECT_NONFATAL_FAILURE(driver.tap(QStringLiteral("HiddenButton")), "it is hidden");
    // The message names the covering item in the form describe gives it, class first and then
    // objectName.
    EXPECT_NONFATAL_FAILURE(driver.tap(QStringLiteral("CoveredButton")),
                            "covered by QQuickRectangle \"Cover\"");
    EXPECT_NONFATAL_FAILURE(driver.tap(QStringLiteral("NoSuchButton")), "No item named NoSuchButton");
    // The count proves that none of the three refused taps sent a click.
    EXPECT_EQ(driver.text(QStringLiteral("Taps")), QStringLiteral("0"));
}

TEST_F(AppDriverTest, KeysReachTheFocusedItem) {
    driver.keyDown(Qt::Key_D);
    EXPECT_EQ(driver.text(QStringLiteral("LastKey")), QStringLiteral("d"));
    driver.stepFrames(5);
    EXPECT_EQ(driver.text(QStringLiteral("LastKey")), QStringLiteral("d"))
        << "held, not repeated or released";
    driver.keyUp(Qt::Key_D);
    EXPECT_EQ(driver.text(QStringLiteral("LastKey")), QStringLiteral("released d"));
    // pressKey sends press and release before its frame, so the label already shows the release.
    driver.pressKey(Qt::Key_M);
    EXPECT_EQ(driver.text(QStringLiteral("LastKey")), QStringLiteral("released m"));
}

TEST_F(AppDriverTest, QmlTimersRunOnTheSteppedClock) {
    // The stops lie off the whole seconds, so rounding in the clock cannot decide a tick: none by
    // 0.9 s, and three by 3.1 s, at 1, 2 and 3 s.
    driver.stepSeconds(0.9);
    EXPECT_EQ(driver.text(QStringLiteral("Ticks")), QStringLiteral("0"));
    driver.stepSeconds(2.2);
    EXPECT_EQ(driver.text(QStringLiteral("Ticks")), QStringLiteral("3"));
}

TEST_F(AppDriverTest, TheWallClockCanBeSet) {
    const QDateTime morning(QDate(2026, 3, 2), QTime(7, 30));
    driver.setWallClock(morning);
    // The wall clock moves with the stepped frames, so 90 s takes 07:30:00 to exactly 07:31:30
    // however long the test really runs.
    driver.stepSeconds(90);
    EXPECT_EQ(driver.application().frameLoop().now(), morning.addSecs(90));
}

TEST_F(AppDriverTest, AWarningOrAnUncaughtExceptionFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(qWarning("something went wrong"), "Unexpected log message: something went wrong");
    EXPECT_NONFATAL_FAILURE(driver.application().frameLoop().guard(
                                "update", nullptr, [] { throw std::runtime_error("the model broke"); }),
                            "Uncaught exception in update: the model broke");
    // The announcement must come before the message. Had the warning not followed, the driver's
    // destructor would report it as unmet.
    driver.warnings().expect(QStringLiteral("announced"));
    qWarning("an announced warning");
}

TEST_F(AppDriverTest, AScreenshotShowsTheWindow) {
    const QImage shot(driver.saveScreenshot(QStringLiteral("driver-fixture")));
    ASSERT_FALSE(shot.isNull());
    // The grabbed picture is in device pixels, so on a screen with a ratio of 2 it is twice the
    // window's size each way.
    EXPECT_EQ(shot.size(), driver.window().size() * driver.window().devicePixelRatio());
    EXPECT_EQ(shot.pixelColor(150, 150), QColor(QStringLiteral("steelblue")));
}

TEST_F(AppDriverTest, StepsOfAStoppedApplicationFailInsteadOfCrashing) {
    driver.stop();
    // The text says "find an item" and not "tap" because the lookup in item is the first guard a
    // tap meets.
    EXPECT_NONFATAL_FAILURE(driver.tap(QStringLiteral("CountButton")),
                            "Cannot find an item: the application is not running");
    EXPECT_NONFATAL_FAILURE(driver.stepFrames(1), "Cannot step frames");
}

TEST_F(AppDriverTest, SettingsAndDataSurviveARestartInTheSameProcess) {
    driver.application().settings().setInt(QStringLiteral("SbtPeep"), 7);
    EXPECT_TRUE(driver.tap(QStringLiteral("CountButton")));
    // stop destroys the application but not the driver, whose temporary folder keeps the settings
    // file for the next start.
    driver.stop();
    ASSERT_TRUE(driver.start());
    EXPECT_EQ(driver.application().settings().getInt(QStringLiteral("SbtPeep")), 7);
    EXPECT_EQ(driver.application().settings().path(), driver.settingsFile());
    EXPECT_EQ(driver.text(QStringLiteral("Taps")), QStringLiteral("0"))
        << "a new run starts with a new scene";
    // A tap after the restart shows that input reaches the new window too.
    EXPECT_TRUE(driver.tap(QStringLiteral("CountButton")));
    EXPECT_EQ(driver.text(QStringLiteral("Taps")), QStringLiteral("1"));
}

TEST_F(AppDriverTest, ScenesLoadedByAddressJoinTheWindowAndLeaveIt) {
    auto scene = driver.application().content().loadScene(QStringLiteral("scenes/Extra.qml"),
                                                          platform::SceneLoad::Activation::Later);
    // Loading needs frames to finish, and the scene may be looked at only after they have run.
    driver.stepFrames(2);
    ASSERT_TRUE(scene->succeeded());
    EXPECT_EQ(driver.application().scenes().scenes().size(), 1) << "not built before activation";

    scene->activate();
    driver.stepFrames(1);
    ASSERT_TRUE(scene->isActive());
    EXPECT_EQ(driver.text(QStringLiteral("ExtraLabel")), QStringLiteral("extra"));
    EXPECT_TRUE(driver.tap(QStringLiteral("CountButton"))) << "the first scene is still there";

    driver.application().content().unloadScene(scene);
    // The unloaded scene is given frames to go before the lookup; its label must then be missing
    // even among hidden items.
    driver.stepFrames(3);
    EXPECT_EQ(driver.application().scenes().scenes().size(), 1);
    EXPECT_NONFATAL_FAILURE(driver.item(QStringLiteral("ExtraLabel")), "No item named ExtraLabel");
}

} // namespace
} // namespace support

namespace support {
namespace {

// The overflow finder on a small tree: a label wider than its button, an elided one, one that fits, one
// placed beside its bar and one hidden.
TEST(TextOverflowTest, NamesTheTextsThatDoNotFitTheirBox) {
    // The driver is declared before the tree, so the tree is destroyed first, while the window and
    // the QML engine still exist.
    AppDriver driver{fixtureOptions()};
    ASSERT_TRUE(driver.start());
    QQmlComponent component(qmlEngine(driver.window().contentItem()));
    component.setData(R"(
import QtQuick
Item {
    width: 600; height: 400
    Rectangle {
        objectName: "WideButton"; width: 100; height: 40
        Text { anchors.centerIn: parent; text: "A label far too long" }
    }
    Rectangle {
        objectName: "ElidedButton"; y: 50; width: 100; height: 40
        Text { width: parent.width; elide: Text.ElideRight; text: "Another long label" }
    }
    Rectangle {
        objectName: "FittingButton"; y: 100; width: 300; height: 40
        Text { anchors.centerIn: parent; text: "Fits" }
    }
    Rectangle {
        objectName: "Bar"; y: 150; width: 20; height: 100
        Text { x: parent.width + 4; text: "13" }
    }
    Rectangle {
        objectName: "HiddenButton"; y: 300; width: 40; height: 40; visible: false
        Text { text: "Hidden and far too long" }
    }
}
)",
                      QUrl());
    // The unique_ptr owns the tree: setParentItem below sets only the visual parent, which does
    // not take ownership.
    std::unique_ptr<QObject> created(component.create());
    auto* root = qobject_cast<QQuickItem*>(created.get());
    // create returns null when the QML has an error, and the message then shows what the component
    // reported.
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setParentItem(driver.window().contentItem());
    // The new items need frames to be laid out before their texts are measured.
    driver.stepFrames(2);
    // The elided text stays within its 100 pixels but is cut, so it is reported. The bar's label
    // starts at x = 24, beside the bar of width 20, and is not. The hidden button's text is too
    // long but skipped.
    EXPECT_EQ(overflowingTexts(root), (QStringList{QStringLiteral("WideButton: A label far too long"),
                                                   QStringLiteral("ElidedButton: Another long label")}));
}

} // namespace
} // namespace support
