#include "AppDriver.h"
#include "Injector.h"
#include "RenderingManager.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "SimulatorSteps.h"
#include "mdlVentilatorsManager.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// The graphics preferences in the showroom: the quality and the full screen apply at once, Cancel takes
// them back, and the two qualities draw different pictures.

namespace {

using support::shownItem;
using support::stepUntil;

class GraphicsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start());
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(); }, 15.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
        ASSERT_TRUE(stepUntil(
            driver,
            [&] { return scenes().find<pneumora::mdlVentilatorsManager>() != nullptr && loadingGone(); },
            20.0));
        // The first visit asks for the consent; the camera then settles on the line-up.
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "PopupPanel") != nullptr; }, 6.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        driver.stepSeconds(2.0);
    }

    // The loading screen and the splash have both gone.
    bool loadingGone() {
        QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
        return loading != nullptr && !loading->isVisible() && shownItem(driver, "Splash") == nullptr;
    }
    platform::SceneManager& scenes() { return driver.application().runScope().get<platform::SceneManager>(); }
    pneumora::RenderingManager* rendering() { return scenes().find<pneumora::RenderingManager>(); }
    QObject* environment() { return rendering()->postProcessVolume; }
    bool fullScreen() { return (driver.window().windowStates() & Qt::WindowFullScreen) != 0; }

    void openLocationTab() {
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonShowroomPreferences")));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "PreferencesPanel") != nullptr; }, 2.0));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTabLocationSettings")));
        driver.stepSeconds(0.3);
    }
    // The quality group's buttons carry no names of their own: optimized left, maximized right.
    bool tapQuality(int index) {
        QQuickItem* group = driver.item(QStringLiteral("RadioButtonGroupGraphicsQuality"));
        return group != nullptr &&
               driver.tapAt(QStringLiteral("RadioButtonGroupGraphicsQuality"),
                            QPointF(group->width() * (index + 0.5) / 2, group->height() / 2));
    }
    void close(const char* button) {
        ASSERT_TRUE(driver.tap(QString::fromLatin1(button)));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "PreferencesPanel") == nullptr; }, 2.0));
        driver.stepSeconds(0.5);
    }
    QImage picture() { return driver.window().grabWindow().convertToFormat(QImage::Format_RGB32); }

    support::AppDriver driver;
};

// Share of the pixels that differ by more than a trace between two pictures of one size.
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 1.0;
    }
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int delta = std::abs(qRed(rowA[x]) - qRed(rowB[x])) +
                              std::abs(qGreen(rowA[x]) - qGreen(rowB[x])) +
                              std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            differing += delta > 6 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

TEST_F(GraphicsJourney, QualityAndFullScreenApplyAtOnceAndCancelTakesThemBack) {
    ASSERT_NE(rendering(), nullptr);
    // A fresh installation draws at the maximized quality, in full screen.
    EXPECT_TRUE(rendering()->isMaximized());
    const int smoothEdges = environment()->property("antialiasingMode").toInt();
    EXPECT_NE(smoothEdges, 0);
    const bool fullScreenAtStart = fullScreen();

    openLocationTab();
    ASSERT_TRUE(tapQuality(0));
    EXPECT_FALSE(rendering()->isMaximized());
    EXPECT_EQ(environment()->property("antialiasingMode").toInt(), 0);
    ASSERT_TRUE(driver.tap(QStringLiteral("ToggleFullScreen")));
    driver.stepFrames(2);
    EXPECT_EQ(fullScreen(), !fullScreenAtStart);
    driver.saveScreenshot(QStringLiteral("preferences-graphics-changed"));
    close("ButtonCancel");
    EXPECT_TRUE(rendering()->isMaximized());
    EXPECT_EQ(environment()->property("antialiasingMode").toInt(), smoothEdges);
    EXPECT_EQ(fullScreen(), fullScreenAtStart);

    // Optimized and saved: another picture, and the choice is stored.
    const QImage maximized = picture();
    driver.saveScreenshot(QStringLiteral("showroom-quality-maximized"));
    openLocationTab();
    ASSERT_TRUE(tapQuality(0));
    close("ButtonSave");
    EXPECT_FALSE(rendering()->isMaximized());
    const QImage optimized = picture();
    driver.saveScreenshot(QStringLiteral("showroom-quality-optimized"));
    // The smoothed edges of the seven devices, their occlusion and speculars: measured 0.5 % of the window.
    EXPECT_GT(differingShare(maximized, optimized), 0.003);
    EXPECT_EQ(driver.application().settings().getInt(QStringLiteral("AppSettingGraphicsQuality"), -1), 0);
}

} // namespace
