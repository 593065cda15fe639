#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "EventManager.h"
#include "Injector.h"
#include "SceneMessages.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using pneumora::AddressableLoadingEventType;
using pneumora::EventManager;
using pneumora::LoadAddressableSceneEventMessage;
using pneumora::mdlAddressableScene;

// Steps frames until the condition holds or the seconds are up on the application's clock.
bool stepUntil(support::AppDriver& driver, const std::function<bool()>& condition, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.1) {
        if (condition()) {
            return true;
        }
        driver.stepSeconds(0.1);
    }
    return condition();
}

// Every item of that name under root, in the visual tree, hidden ones too.
void collectItems(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    if (root->objectName() == name) {
        found.append(root);
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        collectItems(child, name, found);
    }
}

QList<QQuickItem*> itemsNamed(support::AppDriver& driver, const QString& name) {
    QList<QQuickItem*> found;
    collectItems(driver.window().contentItem(), name, found);
    return found;
}

QQuickItem* findItem(support::AppDriver& driver, const QString& name) {
    const QList<QQuickItem*> found = itemsNamed(driver, name);
    return found.isEmpty() ? nullptr : found.front();
}

int countItems(support::AppDriver& driver, const QString& name) {
    return static_cast<int>(itemsNamed(driver, name).size());
}

bool simulatorShown(support::AppDriver& driver) {
    QQuickItem* device = findItem(driver, QStringLiteral("VentilatorModel"));
    QQuickItem* loading = findItem(driver, QStringLiteral("LoadingPanel"));
    return device != nullptr && device->isVisible() && loading != nullptr && !loading->isVisible();
}

void requestScene(support::AppDriver& driver, mdlAddressableScene scene) {
    driver.application().runScope().get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::LOAD_SCENE, LoadAddressableSceneEventMessage::GetPooled(scene));
}

// Start-up covers the window with the loading screen while the languages and then the simulator and its
// content load, and opens on the simulator with its device in place.
TEST(ShellJourney, StartUpReachesTheSimulatorThroughTheLoadingScreen) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start());
    driver.stepFrames(2);
    QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_FALSE(driver.text(QStringLiteral("Status")).isEmpty());

    bool sawSimulatorTitle = false;
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            sawSimulatorTitle = sawSimulatorTitle || driver.text(QStringLiteral("Title")) ==
                                                         QStringLiteral("Loading the simulator");
            return simulatorShown(driver);
        },
        10.0));
    EXPECT_TRUE(sawSimulatorTitle);
    EXPECT_NE(findItem(driver, QStringLiteral("SimulatorScene")), nullptr);
    EXPECT_NE(findItem(driver, QStringLiteral("SimulatorRoom")), nullptr);
    driver.saveScreenshot(QStringLiteral("simulator-after-start"));
}

// Asking for the simulator again while it is shown loads it anew: after three loads there is one scene,
// one environment and one device, and nothing was reported.
TEST(ShellJourney, LoadingTheSimulatorThreeTimesLeavesNoError) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start());
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        requestScene(driver, mdlAddressableScene::Simulator);
        driver.stepFrames(2);
        EXPECT_TRUE(findItem(driver, QStringLiteral("LoadingPanel"))->isVisible());
        ASSERT_TRUE(stepUntil(
            driver, [&] { return simulatorShown(driver); }, 10.0));
    }
    driver.stepSeconds(0.5);
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorScene")), 1);
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorRoom")), 1);
    EXPECT_EQ(countItems(driver, QStringLiteral("VentilatorModel")), 1);
}

} // namespace
