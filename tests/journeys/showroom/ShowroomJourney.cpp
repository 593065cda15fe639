#include "AppDriver.h"
#include "Injector.h"
#include "PneumoraButton.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "SettingsStore.h"
#include "ShowroomSpace.h"
#include "ShowroomViewPanelManagers.h"
#include "SimulatorSteps.h"
#include "mdlCameraController.h"
#include "mdlExploreCameraController.h"
#include "mdlInfoPoint.h"
#include "mdlPneumoraManager.h"
#include "mdlVentilatorExplore.h"
#include "mdlVentilatorsManager.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

// A trainee's way from the first start through the onboarding into the showroom: picking a device,
// looking at it closely, exploring its parts and starting the simulator on it, and back again.

namespace {

using support::findItem;
using support::shownItem;
using support::stepUntil;

using pneumora::mdlCameraController;
using pneumora::mdlViewLevel;

// An Image's status: no picture held, or one loaded.
constexpr int PictureStatusNull = 0;
constexpr int PictureStatusReady = 1;

platform::SceneManager& scenes(support::AppDriver& driver) {
    return driver.application().runScope().get<platform::SceneManager>();
}

mdlCameraController* camera(support::AppDriver& driver) {
    return scenes(driver).find<mdlCameraController>();
}

pneumora::mdlVentilatorsManager* lineup(support::AppDriver& driver) {
    return scenes(driver).find<pneumora::mdlVentilatorsManager>();
}

// The loading screen and the splash have both gone.
bool loadingGone(support::AppDriver& driver) {
    QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
    return loading != nullptr && !loading->isVisible() && shownItem(driver, "Splash") == nullptr;
}

bool popupUp(support::AppDriver& driver) {
    QQuickItem* popup = findItem(driver.window().contentItem(), QStringLiteral("PopupPanel"));
    return popup != nullptr && popup->isVisible() && popup->opacity() > 0.99;
}

QString popupTitle(support::AppDriver& driver) {
    return driver.text(QStringLiteral("Title"));
}

// Where a scene node shows in the window.
QPoint windowPointOf(support::AppDriver& driver, QObject* node) {
    QQuickItem* view = driver.item(QStringLiteral("ShowroomView"));
    QVector3D mapped;
    QMetaObject::invokeMethod(view, "mapFrom3DScene", Qt::DirectConnection, Q_RETURN_ARG(QVector3D, mapped),
                              Q_ARG(QVector3D, pneumora::showroom::PositionOf(node)));
    return view->mapToScene(QPointF(mapped.x(), mapped.y())).toPoint();
}

// Rests the pointer at a point long enough for the mouse adapter to report it still.
void restPointerAt(support::AppDriver& driver, QPoint point) {
    QTest::mouseMove(&driver.window(), point - QPoint(3, 3));
    driver.stepFrames(2);
    QTest::mouseMove(&driver.window(), point);
    driver.stepSeconds(0.3);
}

void clickAt(support::AppDriver& driver, QPoint point) {
    QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
    driver.stepFrames(2);
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, point);
    driver.stepFrames(2);
}

// The selector box of the device at a line-up index, at the height of its housing.
QObject* deviceNode(support::AppDriver& driver, int index) {
    QObject* device = lineup(driver)->ventilators.value(index);
    return device != nullptr ? device->findChild<QObject*>(QStringLiteral("CameraExploreMode_LookAt"))
                             : nullptr;
}

bool settled(support::AppDriver& driver) {
    mdlCameraController* controller = camera(driver);
    return controller != nullptr && !controller->changing();
}

float fieldOfView(support::AppDriver& driver) {
    return pneumora::showroom::FieldOfViewOf(camera(driver)->Camera());
}

class ShowroomJourney : public ::testing::Test {
protected:
    // Into the showroom past the onboarding, with the consent given so that the help shows.
    void enterShowroom(bool answerPopup = true) {
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(driver); }, 15.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return lineup(driver) != nullptr && loadingGone(driver); }, 20.0));
        if (answerPopup) {
            ASSERT_TRUE(stepUntil(
                driver, [&] { return popupUp(driver); }, 5.0));
            ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        }
        ASSERT_TRUE(stepUntil(
            driver,
            [&] { return settled(driver) && !driver.item(QStringLiteral("PopupPanel"))->isVisible(); }, 5.0));
    }

    void openCloseView(int index) {
        const QPoint point = windowPointOf(driver, deviceNode(driver, index));
        restPointerAt(driver, point);
        clickAt(driver, point);
        ASSERT_TRUE(stepUntil(
            driver,
            [&] { return camera(driver)->viewLevel() == mdlViewLevel::ViewLevel2 && settled(driver); }, 5.0));
        driver.stepSeconds(0.5);
    }

    support::AppDriver driver;
};

// First run with the tips on: the onboarding, skip to the showroom; the cover goes after half a second,
// the main view takes no input for 3 s, then the consent popup; after its OK the next run shows the main
// view's help instead.
TEST_F(ShowroomJourney, FirstRunLeadsThroughTheOnboardingToTheConsentAndLaterTheHelp) {
    ASSERT_TRUE(driver.start());
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(driver); }, 15.0));
    driver.saveScreenshot(QStringLiteral("onboarding"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return lineup(driver) != nullptr && loadingGone(driver); }, 20.0));
    EXPECT_EQ(lineup(driver)->ventilatorCount(), 7);
    driver.stepSeconds(0.7);
    EXPECT_EQ(shownItem(driver, "HideEnvironmentPanel"), nullptr);
    auto* mainView = scenes(driver).find<pneumora::ShowroomMainViewPanelManager>();
    ASSERT_NE(mainView, nullptr);
    EXPECT_FALSE(mainView->navigationEnabled());
    EXPECT_FALSE(popupUp(driver));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 3.0));
    EXPECT_TRUE(mainView->navigationEnabled());
    EXPECT_EQ(popupTitle(driver), QStringLiteral("Help us improve Pneumora"));
    driver.saveScreenshot(QStringLiteral("showroom-consent"));
    // A finger's tap on OK, over the middle device's trolley, closes the popup and leaves the main view.
    ASSERT_TRUE(driver.touch(QStringLiteral("ButtonOk")));
    driver.stepSeconds(0.5);
    EXPECT_EQ(camera(driver)->viewLevel(), mdlViewLevel::ViewLevel0);
    EXPECT_TRUE(settled(driver));
    // The running application holds the settings file's lock: read through its own store.
    EXPECT_EQ(driver.application().settings().getInt(QStringLiteral("Analytics_UserGaveConsent")), 1);

    driver.stop();
    ASSERT_TRUE(driver.start());
    enterShowroom(false);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 5.0));
    EXPECT_EQ(popupTitle(driver), QStringLiteral("Showroom"));
    // A tap beside the help's box, over a device, closes the help and leaves the device where it stands.
    const QPoint device = windowPointOf(driver, deviceNode(driver, 1));
    QTest::mouseClick(&driver.window(), Qt::LeftButton, Qt::NoModifier, device);
    driver.stepSeconds(0.5);
    EXPECT_FALSE(popupUp(driver));
    EXPECT_EQ(camera(driver)->viewLevel(), mdlViewLevel::ViewLevel0);
}

// A trainee who skips while the splash still fades finds it gone in the showroom, not stuck half-faded
// over the line-up: the fade outlives the onboarding scene that was open when it began. Gone, neither the
// splash nor the loading screen holds its picture any more.
TEST_F(ShowroomJourney, SkippingWhileTheSplashFadesLeavesNoSplashOverTheShowroom) {
    ASSERT_TRUE(driver.start());
    QQuickItem* splash = nullptr;
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            splash = driver.item(QStringLiteral("SplashGroup"));
            QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
            return splash != nullptr && loading != nullptr && !loading->isVisible() &&
                   shownItem(driver, "ButtonSkip") != nullptr && splash->opacity() < 0.9 &&
                   splash->opacity() > 0.1;
        },
        15.0));
    QQuickItem* picture = driver.item(QStringLiteral("SplashPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->property("status").toInt(), PictureStatusReady);
    // The splash no longer takes the pointer while it fades: the click reaches Skip below it.
    QQuickItem* skip = shownItem(driver, "ButtonSkip");
    clickAt(driver, skip->mapToScene(QPointF(skip->width() / 2, skip->height() / 2)).toPoint());
    ASSERT_TRUE(stepUntil(
        driver, [&] { return lineup(driver) != nullptr && loadingGone(driver); }, 20.0));
    EXPECT_EQ(shownItem(driver, "Splash"), nullptr);
    for (const char* name : {"SplashPicture", "LoadingPicture"}) {
        QQuickItem* picture = driver.item(QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->property("status").toInt(), PictureStatusNull) << name;
    }
}

// Resting on a device names it; a click brings it close (60 to 15 degrees) with its description and
// training offered as unavailable. The first device has no previous button, the last no next; S returns.
TEST_F(ShowroomJourney, PickingADeviceShowsItCloseWithItsDescription) {
    ASSERT_TRUE(driver.start());
    enterShowroom();
    EXPECT_NEAR(fieldOfView(driver), 60.0F, 0.5F);
    restPointerAt(driver, windowPointOf(driver, deviceNode(driver, 3)));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "MainViewTooltip") != nullptr; }, 2.0));
    EXPECT_EQ(driver.text(QStringLiteral("LabelTooltipTitle")), QStringLiteral("Z9"));
    driver.saveScreenshot(QStringLiteral("showroom-main"));

    clickAt(driver, windowPointOf(driver, deviceNode(driver, 3)));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return settled(driver) && std::abs(fieldOfView(driver) - 15.0F) < 0.5F; }, 5.0));
    driver.stepSeconds(0.5);
    QQuickItem* tooltip = shownItem(driver, "CloseViewTooltip");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(findItem(tooltip, QStringLiteral("LabelTooltipTitle"))->property("text").toString(),
              QStringLiteral("Z9"));
    auto* training =
        qobject_cast<pneumora::PneumoraButton*>(findItem(tooltip, QStringLiteral("ButtonTraining")));
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->value(), pneumora::PneumoraButton::VisualState::Disabled);
    driver.saveScreenshot(QStringLiteral("showroom-close"));

    for (int step = 0; step < 3; ++step) {
        driver.pressKey(Qt::Key_A);
        ASSERT_TRUE(stepUntil(
            driver, [&] { return settled(driver); }, 3.0));
    }
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->SelectedVentilatorId, 6);
    QQuickItem* closePanel = driver.item(QStringLiteral("ShowroomCloseViewPanel"));
    EXPECT_FALSE(findItem(closePanel, QStringLiteral("ButtonPrev"))->isVisible());
    EXPECT_TRUE(findItem(closePanel, QStringLiteral("ButtonNext"))->isVisible());
    for (int step = 0; step < 6; ++step) {
        driver.pressKey(Qt::Key_D);
        ASSERT_TRUE(stepUntil(
            driver, [&] { return settled(driver); }, 3.0));
    }
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->SelectedVentilatorId, 7);
    EXPECT_TRUE(findItem(closePanel, QStringLiteral("ButtonPrev"))->isVisible());
    EXPECT_FALSE(findItem(closePanel, QStringLiteral("ButtonNext"))->isVisible());

    driver.pressKey(Qt::Key_S);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return camera(driver)->viewLevel() == mdlViewLevel::ViewLevel0 && settled(driver); },
        3.0));
    EXPECT_NE(shownItem(driver, "ShowroomMainViewPanel"), nullptr);
}

// W explores: 10 degrees, the hall, the trolley and the other devices vanish; a drag turns the device, the
// wheel zooms within 5..60; a three-page info point offers "More" twice and stays grey once closed; R
// restores everything.
TEST_F(ShowroomJourney, ExploringADeviceShowsItsPartsPageByPage) {
    ASSERT_TRUE(driver.start());
    enterShowroom();
    openCloseView(3);
    driver.pressKey(Qt::Key_W);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return settled(driver) && std::abs(fieldOfView(driver) - 10.0F) < 0.3F; }, 5.0));
    driver.stepSeconds(0.5);
    QObject* hall = scenes(driver).findByName(QStringLiteral("Enviroment"), platform::Inactive::Include);
    EXPECT_FALSE(platform::SceneObject::isActiveInHierarchy(hall));
    auto* z9 = platform::SceneTree::find<pneumora::mdlVentilatorExplore>(lineup(driver)->ventilators[3]);
    auto* y7 = platform::SceneTree::find<pneumora::mdlVentilatorExplore>(lineup(driver)->ventilators[2],
                                                                         platform::Inactive::Include);
    EXPECT_TRUE(z9->exploreOn());
    EXPECT_FALSE(platform::SceneObject::isActiveInHierarchy(z9->ventilatorTrolley));
    EXPECT_FALSE(platform::SceneObject::isActiveInHierarchy(y7->ventilatorBody));

    // The screen's point has three pages.
    auto points = platform::SceneTree::findAll<pneumora::mdlInfoPoint>(lineup(driver)->ventilators[3]);
    pneumora::mdlInfoPoint* screenPoint = nullptr;
    for (pneumora::mdlInfoPoint* point : points) {
        screenPoint = point->IdInfo == 1 ? point : screenPoint;
    }
    ASSERT_NE(screenPoint, nullptr);
    driver.saveScreenshot(QStringLiteral("showroom-explore"));
    // A click without a pause between press and release, as a quick finger or a tool gives it.
    const QPoint marker = windowPointOf(driver, screenPoint->sceneObject());
    restPointerAt(driver, marker);
    QTest::mouseClick(&driver.window(), Qt::LeftButton, Qt::NoModifier, marker);
    driver.stepFrames(2);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ExploreViewTooltip") != nullptr; }, 2.0));
    driver.stepSeconds(0.3);
    EXPECT_EQ(screenPoint->state(), pneumora::mdlInfoPoint::State::Active);
    EXPECT_EQ(driver.text(QStringLiteral("LabelTooltipTitle")), QStringLiteral("Touch screen"));
    driver.saveScreenshot(QStringLiteral("showroom-info-point"));
    for (int page = 1; page < 3; ++page) {
        ASSERT_NE(shownItem(driver, "ButtonMoreInformation"), nullptr) << page;
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonMoreInformation")));
        driver.stepSeconds(0.3);
        EXPECT_EQ(screenPoint->IdInfoSelected, page);
    }
    EXPECT_EQ(shownItem(driver, "ButtonMoreInformation"), nullptr);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCloseTooltip")));
    driver.stepSeconds(0.3);
    EXPECT_EQ(shownItem(driver, "ExploreViewTooltip"), nullptr);
    EXPECT_EQ(screenPoint->state(), pneumora::mdlInfoPoint::State::Disabled);
    // A held click opens it again.
    restPointerAt(driver, marker);
    clickAt(driver, marker);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ExploreViewTooltip") != nullptr; }, 2.0));
    EXPECT_EQ(screenPoint->state(), pneumora::mdlInfoPoint::State::Active);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCloseTooltip")));
    driver.stepSeconds(0.3);

    // A slow drag to the right turns the device (a quick flick would step to the next one); the wheel
    // zooms in.
    auto* explore = scenes(driver).find<pneumora::mdlExploreCameraController>();
    const float yaw = explore->PivotYawDegrees();
    const QPoint start(500, 900);
    QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, start);
    driver.stepFrames(2);
    for (int step = 1; step <= 60; ++step) {
        QTest::mouseMove(&driver.window(), start + QPoint(step * 5, 0));
        driver.stepFrames(1);
    }
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, start + QPoint(300, 0));
    driver.stepSeconds(0.8);
    EXPECT_GT(std::abs(explore->PivotYawDegrees() - yaw), 5.0F);
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->SelectedVentilatorId, 1);
    const float before = camera(driver)->TargetFieldOfView();
    QWheelEvent wheel(QPointF(960, 540), driver.window().mapToGlobal(QPointF(960, 540)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&driver.window(), &wheel);
    driver.stepFrames(3);
    EXPECT_LT(camera(driver)->TargetFieldOfView(), before);
    EXPECT_GE(camera(driver)->TargetFieldOfView(), 5.0F);

    driver.pressKey(Qt::Key_R);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return camera(driver)->viewLevel() == mdlViewLevel::ViewLevel0 && settled(driver); },
        3.0));
    EXPECT_TRUE(platform::SceneObject::isActiveInHierarchy(hall));
    EXPECT_TRUE(platform::SceneObject::isActiveInHierarchy(y7->ventilatorBody));
    EXPECT_TRUE(platform::SceneObject::isActiveInHierarchy(z9->ventilatorTrolley));
}

// Z9 starts at once, without a login; Y7 asks for its version first: Start is inert until a choice, and
// version Two loads that data with the Y7 in the room. Home leads back to the showroom at its start
// device, and round trips leave one showroom.
TEST_F(ShowroomJourney, TheSimulatorStartsForTheChosenDeviceAndVersionAndHomeReturns) {
    ASSERT_TRUE(driver.start());
    enterShowroom();
    openCloseView(3);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSimulator")));
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            return scenes(driver).findByName(QStringLiteral("SimulatorScene")) != nullptr &&
                   loadingGone(driver);
        },
        20.0));
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->selectedVentilatorName(), QStringLiteral("Z9"));
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->selectedSoftwareVersionName(),
              QStringLiteral("None"));

    for (int trip = 0; trip < 3; ++trip) {
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        if (shownItem(driver, "ButtonHome") == nullptr) {
            ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
        }
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shownItem(driver, "ButtonHome") != nullptr; }, 3.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonHome")));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return popupUp(driver); }, 3.0));
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return lineup(driver) != nullptr && loadingGone(driver) && settled(driver); },
            20.0));
        driver.stepSeconds(3.2);
        EXPECT_EQ(camera(driver)->selectedIndex(), 3);
        EXPECT_EQ(static_cast<int>(scenes(driver).findAll<pneumora::mdlVentilatorsManager>().size()), 1);
        if (trip < 2) {
            openCloseView(3);
            ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSimulator")));
            ASSERT_TRUE(stepUntil(
                driver, [&] { return lineup(driver) == nullptr && loadingGone(driver); }, 20.0));
        }
    }

    openCloseView(2);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSimulator")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "SoftwareSelectionPanel") != nullptr; }, 2.0));
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("showroom-version"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonStart")));
    driver.stepSeconds(0.5);
    EXPECT_NE(lineup(driver), nullptr);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonVersionTwo")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonStart")));
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            return lineup(driver) == nullptr && loadingGone(driver) &&
                   scenes(driver).findByName(QStringLiteral("VentilatorModel")) != nullptr;
        },
        20.0));
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->selectedVentilatorName(), QStringLiteral("Y7"));
    EXPECT_EQ(pneumora::mdlPneumoraManager::Instance()->selectedSoftwareVersionName(), QStringLiteral("Two"));
    QObject* model = scenes(driver).findByName(QStringLiteral("VentilatorModel"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->property("deviceName").toString(), QStringLiteral("Y7"));
}

// The slides follow swipes (a flick of the held mouse) and the dots; the skip button shows on the first
// slide only, and the last slide has its own way on.
TEST_F(ShowroomJourney, TheOnboardingSlidesFollowSwipesAndDots) {
    ASSERT_TRUE(driver.start());
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(driver); }, 15.0));
    QObject* manager = scenes(driver).findByName(QStringLiteral("OnboardingPanel"));
    ASSERT_NE(manager, nullptr);
    const auto slide = [&] {
        return driver.item(QStringLiteral("OnboardingPanel"))->property("slideIndex").toInt();
    };
    const QPoint from(1300, 540);
    QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, from);
    driver.stepFrames(1);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(&driver.window(), from - QPoint(step * 100, 0));
        driver.stepFrames(1);
    }
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(600, 0));
    driver.stepSeconds(0.6);
    EXPECT_EQ(slide(), 1);
    EXPECT_EQ(shownItem(driver, "ButtonSkip"), nullptr);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonDotSimulator")));
    driver.stepSeconds(0.6);
    EXPECT_EQ(slide(), 3);
    EXPECT_EQ(shownItem(driver, "ButtonNext"), nullptr);
    ASSERT_NE(shownItem(driver, "ButtonStart"), nullptr);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonDotWelcome")));
    driver.stepSeconds(0.6);
    EXPECT_EQ(slide(), 0);
    EXPECT_NE(shownItem(driver, "ButtonSkip"), nullptr);
    // Skip after that still leads into the showroom.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return lineup(driver) != nullptr && loadingGone(driver); }, 20.0));
    EXPECT_EQ(scenes(driver).findByName(QStringLiteral("SimulatorScene")), nullptr);
}

// A finger follows the slides as the mouse does; the language chosen on the first slide is the language
// of the showroom that follows.
TEST_F(ShowroomJourney, TheOnboardingFollowsAFingerAndItsLanguageCarriesIntoTheShowroom) {
    ASSERT_TRUE(driver.start());
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(driver); }, 15.0));
    const auto slide = [&] {
        return driver.item(QStringLiteral("OnboardingPanel"))->property("slideIndex").toInt();
    };
    QPointingDevice* finger = QTest::createTouchDevice();
    const QPoint from(1300, 540);
    QTest::touchEvent(&driver.window(), finger).press(0, from);
    driver.stepFrames(1);
    for (int step = 1; step <= 6; ++step) {
        QTest::touchEvent(&driver.window(), finger).move(0, from - QPoint(step * 100, 0));
        driver.stepFrames(1);
    }
    QTest::touchEvent(&driver.window(), finger).release(0, from - QPoint(600, 0));
    driver.stepSeconds(0.6);
    EXPECT_EQ(slide(), 1);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonDotWelcome")));
    driver.stepSeconds(0.6);
    ASSERT_EQ(slide(), 0);

    // German from the list, by taps.
    QQuickItem* languages = driver.item(QStringLiteral("PneumoraDropdownFieldAppLanguage"));
    ASSERT_NE(languages, nullptr);
    const qsizetype german = languages->property("choices").toStringList().indexOf(QStringLiteral("Deutsch"));
    ASSERT_GE(german, 0);
    ASSERT_TRUE(driver.tap(QStringLiteral("PneumoraDropdownFieldAppLanguage")));
    driver.stepSeconds(0.3);
    ASSERT_TRUE(languages->property("open").toBool());
    // The picture also draws the window, which lays the opened list out for the tap.
    driver.saveScreenshot(QStringLiteral("onboarding-languages-open"));
    const QString choice = QStringLiteral("pneumora-dropdown-choice-%1").arg(german);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, choice.toLatin1().constData()) != nullptr; }, 2.0));
    ASSERT_TRUE(driver.tap(choice));
    driver.stepSeconds(0.3);
    EXPECT_EQ(driver.text(QStringLiteral("ButtonSkip")), QStringLiteral("Überspringen"));
    driver.saveScreenshot(QStringLiteral("onboarding-german"));

    ASSERT_TRUE(driver.touch(QStringLiteral("ButtonSkip")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return lineup(driver) != nullptr && loadingGone(driver); }, 20.0));
    EXPECT_EQ(scenes(driver).findByName(QStringLiteral("SimulatorScene")), nullptr);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 5.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    driver.stepSeconds(1.0);
    EXPECT_EQ(driver.text(QStringLiteral("ButtonShowroomPreferences")), QStringLiteral("Einstellungen"));
    driver.saveScreenshot(QStringLiteral("showroom-german"));
    EXPECT_EQ(driver.application().settings().getString(QStringLiteral("LanguageCode")),
              QStringLiteral("de"));
}

} // namespace
