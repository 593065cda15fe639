#include "AppDriver.h"
#include "ItemAtPoint.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "ShowroomSpace.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlAddressableAssetsManager.h"
#include "mdlCircleButton.h"
#include "mdlPneumoraManager.h"
#include "mdlScreenDimmingManager.h"
#include "mdlTrainingManager.h"
#include "mdlTrainingMiniModuleOverlay.h"
#include "mdlTrainingTutorial.h"
#include "mdlTrainingVentilatorSelector.h"
#include "mdlVentilatorsManager.h"
#include "mdlVideoManager.h"

#include <QApplication>
#include <QAudioOutput>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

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
        const QString unique = name + QStringLiteral("OfTile%1").arg(index);
        QQuickItem* item = tileItem(index, name);
        if (item == nullptr) {
            item = tileItem(index, unique);
        }
        if (item == nullptr) {
            ADD_FAILURE() << "no " << name.toStdString() << " in tile " << index;
            return false;
        }
        item->setObjectName(unique);
        // The menu lays an expanded tile out again at the next frames.
        stepUntil(
            driver, [&] { return reachable(item->objectName()); }, 2.0);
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
        // The menu slides away and the first stage's mask comes.
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "TrainingMenu") == nullptr; }, 3.0));
        driver.stepSeconds(0.5);
    }

    int stage() {
        auto* tutorial = scenes().find<pneumora::mdlTrainingTutorial>();
        return tutorial == nullptr ? -2 : tutorial->manager().activeStageIndex();
    }

    pneumora::mdlCircleButton* circleButton(const QString& name) {
        return platform::SceneTree::find<pneumora::mdlCircleButton>(driver.item(name),
                                                                    platform::Inactive::Include);
    }

    // Opens a circle button's editor, turns the knob to `value` and applies it with a second tap.
    void applyWithKnob(const QString& name, float value) {
        ASSERT_TRUE(driver.tap(name));
        driver.stepSeconds(0.3);
        pneumora::mdlCircleButton* button = circleButton(name);
        ASSERT_NE(button, nullptr);
        for (int turns = 0; turns < 200 && button->CurrentValue != value; ++turns) {
            driver.pressKey(button->CurrentValue < value ? Qt::Key_D : Qt::Key_A);
        }
        ASSERT_EQ(button->CurrentValue, value) << name.toStdString();
        ASSERT_TRUE(driver.tap(name));
        driver.stepSeconds(0.3);
    }

    float setting(Type type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }

    void tapAndStep(const char* name) {
        ASSERT_TRUE(driver.tap(QString::fromLatin1(name))) << name;
        driver.stepSeconds(0.4);
    }

    // Takes the tutorial's stages from the active one up to (not including) `last`, the right way.
    void takeStagesUntil(int last) {
        const std::vector<std::function<void()>> steps = {
            [&] {
                tapAndStep("StandbyFemaleButton");
                for (int n = 0;
                     n < 40 && driver.text(QStringLiteral("StandbyHeight")) != QStringLiteral("165 cm");
                     ++n) {
                    tapAndStep(driver.text(QStringLiteral("StandbyHeight")).split(' ').front().toInt() > 165
                                   ? "StandbyHeightDown"
                                   : "StandbyHeightUp");
                }
                tapAndStep("TrainingConfirmButton");
            },
            [&] { tapAndStep("ModesButton"); },
            [&] { tapAndStep("ModeButtonPCMV"); },
            [&] { tapAndStep("ModesConfirmButton"); },
            [&] {
                tapAndStep("VirtualConfirmButton");
                stepUntil(
                    driver, [&] { return shownItem(driver, "RateButton") != nullptr; }, 3.0);
            },
            [&] { applyWithKnob(QStringLiteral("RateButton"), 18.0F); },
            [&] { applyWithKnob(QStringLiteral("PcontrolButton"), 14.0F); },
            [&] { applyWithKnob(QStringLiteral("PEEPButton"), 10.0F); },
            [&] { applyWithKnob(QStringLiteral("OxygenButton"), 60.0F); },
            [&] { tapAndStep("AlarmsButton"); },
            [&] { applyWithKnob(QStringLiteral("PressureUpper"), 35.0F); },
            [&] { tapAndStep("AlarmsCloseButton"); },
            [&] { tapAndStep("StandbyStartButton"); },
            [&] { tapAndStep("TrainingConfirmButton"); }};
        while (stage() >= 0 && stage() < last) {
            const int before = stage();
            steps[static_cast<std::size_t>(before)]();
            ASSERT_EQ(stage(), before + 1) << "stage " << before;
        }
    }

    QString tileCounter(int index) {
        return findItem(tileItem(index, QStringLiteral("TrainingModuleRing")),
                        QStringLiteral("TrainingModuleTaskCounter"))
            ->property("text")
            .toString();
    }

    void quitModule() {
        tapAndStep("TrainingQuitButton");
        ASSERT_TRUE(stepUntil(
            driver, [&] { return menuSettled(); }, 3.0));
    }

    // A key event as the keyboard sends it, with its scan code: the instructors' keys tell keys apart by it.
    void sendKey(QEvent::Type type, Qt::Key key, quint32 scanCode, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
        QCoreApplication::sendEvent(&driver.window(), &event);
        driver.stepFrames(1);
    }

    // Home, and back in the showroom once the trainer has gone.
    void leaveToShowroom() {
        tapAndStep("TrainingMenuCloseButton");
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "ButtonHome") != nullptr; }, 3.0));
        tapAndStep("ButtonHome");
        ASSERT_TRUE(stepUntil(
            driver, [&] { return popupUp(driver); }, 3.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        ASSERT_TRUE(stepUntil(
            driver,
            [&] { return shownItem(driver, "ButtonGuidedTraining") != nullptr && loadingGone(driver); },
            20.0));
        driver.stepSeconds(3.2);
    }

    // A click on the device at a line-up index in the showroom's main view: it is then the selected one.
    void pickInShowroom(int index) {
        auto* lineup = scenes().find<pneumora::mdlVentilatorsManager>();
        ASSERT_NE(lineup, nullptr);
        QObject* device = lineup->ventilators.value(index);
        ASSERT_NE(device, nullptr);
        QObject* box = device->findChild<QObject*>(QStringLiteral("CameraExploreMode_LookAt"));
        QQuickItem* view = driver.item(QStringLiteral("ShowroomView"));
        QVector3D mapped;
        QMetaObject::invokeMethod(view, "mapFrom3DScene", Qt::DirectConnection,
                                  Q_RETURN_ARG(QVector3D, mapped),
                                  Q_ARG(QVector3D, pneumora::showroom::PositionOf(box)));
        const QPoint point = view->mapToScene(QPointF(mapped.x(), mapped.y())).toPoint();
        QTest::mouseMove(&driver.window(), point);
        driver.stepSeconds(0.3);
        QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(2);
        QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepSeconds(2.0);
    }

    // The training's own devices that are shown, by name, and whether their trolleys are.
    QStringList shownDevices() {
        auto* selector = scenes().find<pneumora::mdlTrainingVentilatorSelector>();
        QStringList shown;
        for (int index = 0; selector != nullptr && index < selector->ventilators.size(); ++index) {
            QObject* device = selector->ventilators.at(index);
            QObject* trolley = selector->trolleys.value(index);
            if (platform::SceneObject::isActiveInHierarchy(device) && device->property("visible").toBool()) {
                shown.append(device->property("deviceName").toString());
            }
            if (trolley != nullptr && platform::SceneObject::isActiveInHierarchy(trolley)) {
                shown.append(QStringLiteral("trolley ") + device->property("deviceName").toString());
            }
        }
        return shown;
    }

    // The device models in the room: the loader's one only, never one of its own beside it.
    int devicesInRoom() {
        // At the screen the room's view is parked out of the window: the scene tree still reaches it.
        QObject* room = platform::SceneTree::findByName(
            driver.window().contentItem(), QStringLiteral("RoomView"), platform::Inactive::Include);
        EXPECT_NE(room, nullptr);
        int count = 0;
        for (QObject* node : platform::SceneTree::walk(room, platform::Inactive::Include)) {
            count += node->metaObject()->indexOfProperty("deviceName") >= 0 ? 1 : 0;
        }
        return count;
    }

    support::AppDriver driver;
    pneumora::mdlTrainingManager* manager = nullptr;
    pneumora::mdlSimulatorManager* facade = nullptr;
};

// The menu over the blocked ventilator; one module is expanded at a time.
TEST_F(TrainingJourney, OpensTheMenuOverTheBlockedVentilator) {
    driver.saveScreenshot(QStringLiteral("training-menu"));
    EXPECT_EQ(driver.text(QStringLiteral("TrainingMenuTitle")), QStringLiteral("Guided training"));
    EXPECT_FALSE(reachable(QStringLiteral("ModesButton")));

    const auto expanded = [&] {
        QString shown;
        for (int index = 0; index < 4; ++index) {
            QQuickItem* content = tileItem(index, QStringLiteral("TrainingModuleContent"));
            shown += content != nullptr && content->isVisible() ? QString::number(index) : QString();
        }
        return shown;
    };
    EXPECT_EQ(expanded(), QString());
    ASSERT_TRUE(tapInTile(0, QStringLiteral("TrainingModuleExpandButton")));
    EXPECT_EQ(expanded(), QStringLiteral("0"));
    ASSERT_TRUE(tapInTile(2, QStringLiteral("TrainingModuleExpandButton")));
    EXPECT_EQ(expanded(), QStringLiteral("2"));
    ASSERT_TRUE(tapInTile(2, QStringLiteral("TrainingModuleExpandButton")));
    EXPECT_EQ(expanded(), QString());
}

// The trainer shows the device chosen in the showroom, on its trolley, and hides the others; with none
// chosen, the fourth of the line-up. The content loader places that very device in the room, with the
// definition data of a version the device has, although the training starts without a version.
TEST_F(TrainingJourney, ShowsTheDeviceChosenInTheShowroomAndHidesTheOthers) {
    auto* loader = scenes().find<pneumora::mdlAddressableAssetsManager>();
    ASSERT_NE(loader, nullptr);
    auto* selector = scenes().find<pneumora::mdlTrainingVentilatorSelector>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->ventilators.size(), 7);
    EXPECT_EQ(selector->selectedIndex(), 3);
    EXPECT_EQ(shownDevices(), (QStringList{QStringLiteral("Z9"), QStringLiteral("trolley Z9")}));
    EXPECT_EQ(loader->VentilatorObject(), selector->ventilators.at(3));
    EXPECT_EQ(devicesInRoom(), 1);

    leaveToShowroom();
    pickInShowroom(2);
    ASSERT_EQ(pneumora::mdlPneumoraManager::Instance()->SelectedVentilatorId,
              static_cast<int>(pneumora::mdlVentilatorId::Y7));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonGuidedTraining")));
    waitForMenu();
    selector = scenes().find<pneumora::mdlTrainingVentilatorSelector>();
    loader = scenes().find<pneumora::mdlAddressableAssetsManager>();
    EXPECT_EQ(selector->selectedIndex(), 2);
    EXPECT_EQ(shownDevices(), (QStringList{QStringLiteral("Y7"), QStringLiteral("trolley Y7")}));
    EXPECT_EQ(loader->VentilatorObject(), selector->ventilators.at(2));
    EXPECT_EQ(devicesInRoom(), 1);
    const auto& data = facade->ventilatorModel()->VentilatorData;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->VentilatorName, QStringLiteral("Y7"));
    EXPECT_EQ(data->VersionNumber, 2);
}

// The clinical case from the menu to its end: the ventilator blocked until the tutorial starts; each
// stage opens a hole over its control only; three counted wrong taps offer the hint; the slider gets
// its own hole; only the exact value advances; the thirteenth stage waits for the power / standby
// button; the tile ends at 5/5.
TEST_F(TrainingJourney, TheClinicalCaseLeadsStageByStageToItsEnd) {
    EXPECT_FALSE(reachable(QStringLiteral("StandbyFemaleButton")));
    startClinicalCase();
    ASSERT_EQ(stage(), 0);
    EXPECT_FALSE(facade->running());
    EXPECT_EQ(driver.text(QStringLiteral("TrainingTaskText")),
              QStringLiteral("1/5 - Standby and patient data"));
    EXPECT_TRUE(reachable(QStringLiteral("StandbyFemaleButton")));
    EXPECT_FALSE(reachable(QStringLiteral("ModesButton")));
    EXPECT_TRUE(reachable(QStringLiteral("StandbyHeightDown")));
    EXPECT_FALSE(reachable(QStringLiteral("StandbyStartButton"))); // a blocker lies over it
    driver.stepSeconds(1.0);
    driver.saveScreenshot(QStringLiteral("training-masked-step"));

    // The first tap outside only clears the darkening; the next three count, and the third offers the hint.
    clickOutside();
    EXPECT_EQ(manager->failedActionCount(), 0);
    clickOutside();
    clickOutside();
    EXPECT_EQ(manager->failedActionCount(), 2);
    EXPECT_EQ(shownItem(driver, "TrainingNeedHintView"), nullptr);
    // The status symbol shows the failure in colours of the scene's own, not the white defaults.
    auto* mini = scenes().find<pneumora::mdlTrainingMiniModuleOverlay>();
    ASSERT_NE(mini, nullptr);
    const auto symbolColour = [&] {
        return driver.item(QStringLiteral("TrainingStatusSymbol"))->property("color").value<QColor>();
    };
    EXPECT_EQ(symbolColour(), mini->ActionFailedCircleColor);
    EXPECT_NE(symbolColour(), QColor(Qt::white));
    EXPECT_NE(symbolColour(), mini->ActionCompletedCircleColor);
    clickOutside();
    EXPECT_EQ(manager->failedActionCount(), 0);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "TrainingShowHintButton") != nullptr; }, 2.0));
    driver.stepSeconds(0.5);
    tapAndStep("TrainingShowHintButton");
    ASSERT_NE(shownItem(driver, "TrainingHint"), nullptr);
    EXPECT_TRUE(driver.text(QStringLiteral("TrainingHintText")).startsWith(QStringLiteral("Tap Female")));
    driver.stepSeconds(1.0);
    driver.saveScreenshot(QStringLiteral("training-hint"));

    tapAndStep("StandbyFemaleButton");
    ASSERT_EQ(stage(), 0);
    for (int steps = 0;
         steps < 40 && driver.text(QStringLiteral("StandbyHeight")) != QStringLiteral("165 cm"); ++steps) {
        tapAndStep("StandbyHeightDown");
    }
    EXPECT_EQ(driver.text(QStringLiteral("StandbyHeight")), QStringLiteral("165 cm"));
    tapAndStep("TrainingConfirmButton");
    ASSERT_EQ(stage(), 1);
    EXPECT_EQ(shownItem(driver, "TrainingHint"), nullptr);
    EXPECT_EQ(driver.text(QStringLiteral("TrainingTaskText")), QStringLiteral("2/5 - Mode"));

    tapAndStep("ModesButton");
    ASSERT_EQ(stage(), 2);
    tapAndStep("ModeButtonPCMV");
    ASSERT_EQ(stage(), 3);
    tapAndStep("ModesConfirmButton");
    ASSERT_EQ(stage(), 4);
    tapAndStep("VirtualConfirmButton");
    ASSERT_EQ(stage(), 5);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "RateButton") != nullptr; }, 3.0));

    // The rate: its slider has a hole of its own while it is open; a value one off counts as a failure.
    ASSERT_TRUE(driver.tap(QStringLiteral("RateButton")));
    driver.stepSeconds(0.3);
    EXPECT_TRUE(reachable(QStringLiteral("HotButtonSlider")));
    ASSERT_TRUE(driver.tap(QStringLiteral("RateButton")));
    driver.stepSeconds(0.3);
    EXPECT_FALSE(reachable(QStringLiteral("HotButtonSlider")));
    EXPECT_EQ(stage(), 5);
    applyWithKnob(QStringLiteral("RateButton"), 17.0F);
    EXPECT_EQ(stage(), 5);
    EXPECT_EQ(manager->failedActionCount(), 2); // the first apply unchanged, then the wrong value
    applyWithKnob(QStringLiteral("RateButton"), 18.0F);
    ASSERT_EQ(stage(), 6);
    applyWithKnob(QStringLiteral("PcontrolButton"), 14.0F);
    ASSERT_EQ(stage(), 7);
    applyWithKnob(QStringLiteral("PEEPButton"), 10.0F);
    ASSERT_EQ(stage(), 8);
    applyWithKnob(QStringLiteral("OxygenButton"), 60.0F);
    ASSERT_EQ(stage(), 9);
    EXPECT_EQ(setting(Type::Rate), 18.0F);
    EXPECT_EQ(setting(Type::PEEP), 10.0F);

    tapAndStep("AlarmsButton");
    ASSERT_EQ(stage(), 10);
    applyWithKnob(QStringLiteral("PressureUpper"), 35.0F);
    EXPECT_EQ(setting(Type::Pressure_high), 35.0F);
    EXPECT_EQ(manager->failedActionCount(), 0);
    ASSERT_EQ(stage(), 11);
    tapAndStep("AlarmsCloseButton");
    ASSERT_EQ(stage(), 12);

    // The thirteenth stage waits for the power / standby button, and nothing else.
    EXPECT_FALSE(facade->running());
    EXPECT_FALSE(reachable(QStringLiteral("ModesButton")));
    tapAndStep("StandbyStartButton");
    ASSERT_EQ(stage(), 13);
    EXPECT_TRUE(facade->running());
    EXPECT_EQ(driver.text(QStringLiteral("TrainingTaskText")), QStringLiteral("5/5 - Start and check"));
    tapAndStep("TrainingConfirmButton");
    EXPECT_EQ(stage(), -1);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return menuSettled(); }, 3.0));
    EXPECT_EQ(findItem(tileItem(0, QStringLiteral("TrainingModuleRing")),
                       QStringLiteral("TrainingModuleTaskCounter"))
                  ->property("text")
                  .toString(),
              QStringLiteral("5/5"));
    EXPECT_FALSE(reachable(QStringLiteral("ModesButton")));
}

// Quitting at the last stage, with the ventilator running, and starting anew: the counters begin at 0,
// the ventilator is in real standby, and a value applied now is in the settings at once (nothing waits
// in the queue for a breath that never comes), so the exact value passes.
TEST_F(TrainingJourney, QuittingMidwayAndStartingAnewBeginsInStandbyFromZero) {
    startClinicalCase();
    takeStagesUntil(13);
    ASSERT_TRUE(facade->running());
    EXPECT_EQ(tileCounter(0), QStringLiteral("4/5"));
    quitModule();
    EXPECT_EQ(stage(), -1);
    EXPECT_FALSE(reachable(QStringLiteral("ModesButton")));

    ASSERT_TRUE(tapInTile(0, QStringLiteral("TrainingModuleStartButton")));
    EXPECT_EQ(tileCounter(0), QStringLiteral("0/5"));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ClinicalCaseStartButton") != nullptr; }, 3.0));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(driver.tap(QStringLiteral("ClinicalCaseStartButton")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "TrainingMenu") == nullptr; }, 3.0));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(facade->running());
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(manager->currentTask(), 0);
    EXPECT_EQ(manager->currentAction(), 0);
    EXPECT_EQ(manager->failedActionCount(), 0);
    EXPECT_EQ(driver.text(QStringLiteral("TrainingTaskText")),
              QStringLiteral("1/5 - Standby and patient data"));

    // The case begins again in the mode it began in, so that its mode steps can be taken again.
    takeStagesUntil(5);
    applyWithKnob(QStringLiteral("RateButton"), 20.0F);
    EXPECT_EQ(setting(Type::Rate), 20.0F);
    EXPECT_EQ(stage(), 5);
    applyWithKnob(QStringLiteral("RateButton"), 18.0F);
    EXPECT_EQ(setting(Type::Rate), 18.0F);
    EXPECT_EQ(stage(), 6);
}

// Leaving to the showroom and coming back: the progress starts afresh, since nothing is stored, and
// there is one trainer scene.
TEST_F(TrainingJourney, LeavingToTheShowroomAndBackStartsAfresh) {
    startClinicalCase();
    takeStagesUntil(5);
    EXPECT_EQ(tileCounter(0), QStringLiteral("2/5"));
    quitModule();
    leaveToShowroom();
    EXPECT_TRUE(scenes().findAll<pneumora::mdlTrainingManager>().empty());

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonGuidedTraining")));
    waitForMenu();
    EXPECT_EQ(scenes().findAll<pneumora::mdlTrainingManager>().size(), 1U);
    EXPECT_EQ(tileCounter(0), QStringLiteral("0/5"));
    EXPECT_EQ(stage(), -1);
    startClinicalCase();
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(driver.text(QStringLiteral("TrainingTaskText")),
              QStringLiteral("1/5 - Standby and patient data"));
}

// The exact-value check stays on the last button it judged, but judges only actions that ask for an exact
// value: a value that button applies during a later action neither fails it nor passes it. The mask
// keeps taps from that button then, so the button applies its value here by itself.
TEST_F(TrainingJourney, TheExactValueCheckStaysSilentForLaterActions) {
    startClinicalCase();
    takeStagesUntil(9);
    ASSERT_EQ(stage(), 9);
    pneumora::mdlCircleButton* oxygen = circleButton(QStringLiteral("OxygenButton"));
    ASSERT_NE(oxygen, nullptr);
    for (const float value : {50.0F, 60.0F, 35.0F}) {
        oxygen->ApplyValue(value);
        driver.stepFrames(3);
        EXPECT_EQ(manager->failedActionCount(), 0) << value;
        EXPECT_EQ(stage(), 9) << value;
    }
    tapAndStep("AlarmsButton");
    EXPECT_EQ(stage(), 10);
}

// The instructors' and developers' tools of the simulator are in the trainer too: Ctrl+Alt+O opens the
// scenario files, and the screen stays awake while the training is open.
TEST_F(TrainingJourney, ScenarioFilesAndAWakeScreenInTheTrainer) {
    auto* dimming = scenes().find<pneumora::mdlScreenDimmingManager>();
    ASSERT_NE(dimming, nullptr);
    EXPECT_TRUE(dimming->neverSleeps());

    const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier;
    sendKey(QEvent::KeyPress, Qt::Key_Control, 37, Qt::ControlModifier);
    sendKey(QEvent::KeyPress, Qt::Key_Alt, 64, held);
    sendKey(QEvent::KeyPress, Qt::Key_O, 32, held);
    sendKey(QEvent::KeyRelease, Qt::Key_O, 32, held);
    sendKey(QEvent::KeyRelease, Qt::Key_Alt, 64, Qt::ControlModifier);
    sendKey(QEvent::KeyRelease, Qt::Key_Control, 37, Qt::NoModifier);
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<QFileDialog*>(widget);
            candidate != nullptr && candidate->isVisible()) {
            dialog = candidate;
        }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load scenario files"));
    dialog->reject();
    driver.stepFrames(2);
}

// The developers' Shift+F5 loads the trainer afresh, as it does the simulator.
TEST_F(TrainingJourney, ShiftF5LoadsTheTrainerAfresh) {
    startClinicalCase();
    takeStagesUntil(2);
    sendKey(QEvent::KeyPress, Qt::Key_Shift, 50, Qt::ShiftModifier);
    sendKey(QEvent::KeyPress, Qt::Key_F5, 71, Qt::ShiftModifier);
    sendKey(QEvent::KeyRelease, Qt::Key_F5, 71, Qt::ShiftModifier);
    sendKey(QEvent::KeyRelease, Qt::Key_Shift, 50, Qt::NoModifier);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return !loadingGone(driver); }, 5.0));
    waitForMenu();
    driver.stepSeconds(0.5);
    EXPECT_EQ(scenes().findAll<pneumora::mdlTrainingManager>().size(), 1U);
    EXPECT_EQ(stage(), -1);
    EXPECT_EQ(tileCounter(0), QStringLiteral("0/5"));
}

// Waits in real time, stepping frames, until the condition holds: the video plays on its own clock.
bool waitReal(support::AppDriver& driver, const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        driver.stepFrames(1);
        QTest::qWait(15);
    }
    return true;
}

// A video can be wound back on its seek bar but not forward; at its end the selector shows and the
// module's counter rises by one; the next video plays from there and counts as well.
TEST_F(TrainingJourney, VideosWindBackNotForwardAndCountWhenWatchedToTheEnd) {
    // A machine without a sound server plays the pictures silently and says so.
    driver.warnings().tolerate(QStringLiteral("pa_context_connect() failed"));
    driver.warnings().tolerate(QStringLiteral("Failed to connect: Connection refused"));
    auto* videos = scenes().find<pneumora::mdlVideoManager>(platform::Inactive::Include);
    ASSERT_NE(videos, nullptr);
    ASSERT_TRUE(tapInTile(1, QStringLiteral("TrainingModuleExpandButton")));
    ASSERT_TRUE(tapInTile(1, QStringLiteral("TrainingVideoPlayButton")));
    ASSERT_TRUE(waitReal(
        driver, [&] { return videos->duration() > 0 && videos->position() > 2000; }, 15000));
    driver.saveScreenshot(QStringLiteral("training-video"));
    const qint64 length = videos->duration();

    const auto pressSeekBar = [&](double fraction) {
        QQuickItem* bar = driver.item(QStringLiteral("TrainingVideoSeekBar"));
        const QPoint point = bar->mapToScene({bar->width() * fraction, bar->height() / 2}).toPoint();
        QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(3);
        QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(3);
    };
    // Held, the seek bar pauses the video; let go, it plays on.
    {
        QQuickItem* bar = driver.item(QStringLiteral("TrainingVideoSeekBar"));
        const QPoint point = bar->mapToScene({bar->width() * 0.05, bar->height() / 2}).toPoint();
        QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(3);
        EXPECT_EQ(videos->player()->playbackState(), QMediaPlayer::PausedState);
        QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
        driver.stepFrames(3);
        EXPECT_EQ(videos->player()->playbackState(), QMediaPlayer::PlayingState);
    }
    // Mute silences the sound, and a second tap brings it back.
    tapAndStep("TrainingVideoMute");
    ASSERT_NE(videos->player()->audioOutput(), nullptr);
    EXPECT_TRUE(videos->player()->audioOutput()->isMuted());
    tapAndStep("TrainingVideoMute");
    EXPECT_FALSE(videos->player()->audioOutput()->isMuted());
    ASSERT_TRUE(waitReal(
        driver, [&] { return videos->position() > 2000; }, 15000));

    const qint64 before = videos->position();
    pressSeekBar(0.9);
    EXPECT_LT(videos->position(), before + 1500);
    EXPECT_LT(videos->position(), length * 8 / 10);
    pressSeekBar(0.02);
    EXPECT_LT(videos->position(), length / 10);

    // To its end without watching it all: the player itself is moved close to the end.
    videos->player()->setPosition(length - 400);
    ASSERT_TRUE(waitReal(
        driver, [&] { return shownItem(driver, "TrainingVideoWatchNext") != nullptr; }, 8000));
    EXPECT_EQ(tileCounter(1), QStringLiteral("1/1"));
    EXPECT_TRUE(manager->watchNextEnabled());

    driver.stepSeconds(0.5);
    tapAndStep("TrainingVideoWatchNext");
    EXPECT_EQ(manager->currentModule(), 2);
    ASSERT_TRUE(waitReal(
        driver, [&] { return videos->duration() > 0 && videos->position() > 500; }, 15000))
        << "duration " << videos->duration() << ", position " << videos->position() << ", state "
        << videos->player()->playbackState() << ", status " << videos->player()->mediaStatus() << ", error "
        << videos->player()->errorString().toStdString() << ", source "
        << videos->player()->source().toString().toStdString();
    videos->player()->setPosition(videos->duration() - 400);
    ASSERT_TRUE(waitReal(
        driver, [&] { return shownItem(driver, "TrainingVideoWatchNext") != nullptr; }, 8000));
    EXPECT_EQ(tileCounter(2), QStringLiteral("1/1"));
    EXPECT_EQ(tileCounter(1), QStringLiteral("1/1"));
}

} // namespace
