#include "AppDriver.h"
#include "ItemAtPoint.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlCircleButton.h"
#include "mdlTrainingManager.h"
#include "mdlVideoManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

// Guided training as a trainee takes it: from the showroom's "Guided training" into the trainer scene,
// the clinical case led stage by stage under the masks, the hint after wrong taps, exact values, the
// videos, quitting and leaving.

namespace {

using support::findItem;
using support::shownItem;
using support::stepUntil;
using Type = pneumora::mdlVentilatorParameterType;

bool loadingGone(support::AppDriver& driver) {
    QQuickItem* loading = findItem(driver.window().contentItem(), QStringLiteral("LoadingPanel"));
    return loading != nullptr && !loading->isVisible() && shownItem(driver, "Splash") == nullptr;
}

bool popupUp(support::AppDriver& driver) {
    QQuickItem* popup = findItem(driver.window().contentItem(), QStringLiteral("PopupPanel"));
    return popup != nullptr && popup->isVisible() && popup->opacity() > 0.99;
}

class TrainingJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({}));
        enterTraining();
    }

    // From the onboarding through the showroom into the trainer scene, until its menu is open.
    void enterTraining() {
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(driver); }, 15.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
        ASSERT_TRUE(stepUntil(
            driver,
            [&] { return shownItem(driver, "ButtonGuidedTraining") != nullptr && loadingGone(driver); },
            20.0));
        if (stepUntil(
                driver, [&] { return popupUp(driver); }, 5.0)) {
            ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
            driver.stepSeconds(0.5);
        }
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonGuidedTraining")));
        waitForMenu();
    }

    void waitForMenu() {
        ASSERT_TRUE(stepUntil(
            driver,
            [&] {
                return shownItem(driver, "TrainingMenu") != nullptr && loadingGone(driver) && menuSettled() &&
                       shownItem(driver, "VentilatorScreen") != nullptr &&
                       shownItem(driver, "RoomView") == nullptr;
            },
            30.0));
        manager = scenes().find<pneumora::mdlTrainingManager>();
        ASSERT_NE(manager, nullptr);
        facade = pneumora::mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
    }

    bool menuSettled() {
        QQuickItem* menu = findItem(driver.window().contentItem(), QStringLiteral("TrainingMenu"));
        return menu != nullptr && menu->isVisible() &&
               menu->mapToScene({0, 0}).x() + menu->width() <= driver.window().width() + 0.5;
    }

    platform::SceneManager& scenes() { return driver.application().scenes(); }

    // The item of that name inside the module tile at `index` of the menu.
    QQuickItem* tileItem(int index, const QString& name) {
        QQuickItem* tile =
            findItem(driver.window().contentItem(), QStringLiteral("TrainingModuleTile%1").arg(index));
        return findItem(tile, name);
    }
    bool tapInTile(int index, const QString& name) {
        QQuickItem* item = tileItem(index, name);
        if (item == nullptr) {
            ADD_FAILURE() << "no " << name.toStdString() << " in tile " << index;
            return false;
        }
        item->setObjectName(name + QStringLiteral("OfTile%1").arg(index));
        return driver.tap(item->objectName());
    }

    // What a person reaches at the middle of a control: the control itself or a mask above it.
    QQuickItem* topmostAt(const QString& objectName) {
        QQuickItem* item = driver.item(objectName);
        const QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
        return support::itemAtPoint(driver.window().contentItem(), middle);
    }
    bool reachable(const QString& objectName) {
        QQuickItem* item = driver.item(objectName);
        QQuickItem* top = topmostAt(objectName);
        return top != nullptr && (top == item || item->isAncestorOf(top));
    }

    // A click where the stage's mask is dark: the window's top left, away from every hole.
    void clickOutside() {
        const QPoint point(40, driver.window().height() - 40);
        QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(2);
        QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(2);
    }

    void startClinicalCase() {
        ASSERT_TRUE(tapInTile(0, QStringLiteral("TrainingModuleExpandButton")));
        driver.stepSeconds(0.3);
        ASSERT_TRUE(tapInTile(0, QStringLiteral("TrainingModuleStartButton")));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "ClinicalCaseStartButton") != nullptr; }, 3.0));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(driver.tap(QStringLiteral("ClinicalCaseStartButton")));
        driver.stepSeconds(0.5);
    }

    int stage() { return manager->property("stage").toInt(); }

    support::AppDriver driver;
    pneumora::mdlTrainingManager* manager = nullptr;
    pneumora::mdlSimulatorManager* facade = nullptr;
};

TEST_F(TrainingJourney, OpensTheMenuOverTheBlockedVentilator) {
    driver.saveScreenshot(QStringLiteral("training-menu"));
    EXPECT_EQ(driver.text(QStringLiteral("TrainingMenuTitle")), QStringLiteral("Guided training"));
    EXPECT_FALSE(reachable(QStringLiteral("ModesButton")));
}

} // namespace
