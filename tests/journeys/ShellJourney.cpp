#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "Component.h"
#include "ContentAssetMessages.h"
#include "ContentLoader.h"
#include "ContentLoadingMessages.h"
#include "EventManager.h"
#include "Injector.h"
#include "NavigationChannel.h"
#include "SceneManager.h"
#include "SceneMessages.h"
#include "SimulatorSteps.h"
#include "mdlPneumoraManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using support::stepUntil;

using pneumora::AddressableLoadingEventType;
using pneumora::EventManager;
using pneumora::LoadAddressableSceneEventMessage;
using pneumora::mdlAddressableScene;

// Copies a content folder file by file, so that single files can be replaced.
bool copyContent(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Copies, not links: a link that leads out of the content folder is refused.
        if (!QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

// Steps frames until the condition holds or the seconds are up on the application's clock.
// Every item of that name under root, in the visual tree, hidden ones too.
QList<QQuickItem*> itemsNamed(support::AppDriver& driver, const QString& name) {
    return support::itemsNamed(driver.window().contentItem(), name);
}

QQuickItem* findItem(support::AppDriver& driver, const QString& name) {
    const QList<QQuickItem*> found = itemsNamed(driver, name);
    return found.isEmpty() ? nullptr : found.front();
}

int countItems(support::AppDriver& driver, const QString& name) {
    return static_cast<int>(itemsNamed(driver, name).size());
}

// The text of a label inside the loading screen (the popup has labels of the same names).
QString loadingText(support::AppDriver& driver, const QString& name) {
    const QList<QQuickItem*> found =
        support::itemsNamed(findItem(driver, QStringLiteral("LoadingPanel")), name);
    return found.isEmpty() ? QString() : found.front()->property("text").toString();
}

bool popupUp(support::AppDriver& driver) {
    QQuickItem* popup = findItem(driver, QStringLiteral("PopupPanel"));
    return popup != nullptr && popup->isVisible() && popup->opacity() == 1.0;
}

// The device models in the loaded scenes: 3D nodes of the room, not items of the window.
std::vector<QObject*> deviceModels(support::AppDriver& driver) {
    std::vector<QObject*> found;
    for (QObject* object : driver.application().scenes().findAll<QObject>(platform::Inactive::Include)) {
        if (qobject_cast<platform::Component*>(object) == nullptr &&
            object->objectName() == QLatin1String("VentilatorModel")) {
            found.push_back(object);
        }
    }
    return found;
}

bool simulatorShown(support::AppDriver& driver) {
    const std::vector<QObject*> devices = deviceModels(driver);
    QQuickItem* loading = findItem(driver, QStringLiteral("LoadingPanel"));
    return !devices.empty() && devices.front()->property("visible").toBool() && loading != nullptr &&
           !loading->isVisible();
}

void requestScene(support::AppDriver& driver, mdlAddressableScene scene) {
    driver.application().runScope().get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::LOAD_SCENE, LoadAddressableSceneEventMessage::GetPooled(scene));
}

// Start-up covers the window with the loading screen while the languages and then the simulator and its
// content load, and opens on the simulator with its device in place.
TEST(ShellJourney, StartUpReachesTheSimulatorThroughTheLoadingScreen) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    driver.stepFrames(2);
    QQuickItem* loading = driver.item(QStringLiteral("LoadingPanel"));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loadingText(driver, QStringLiteral("Status")), QStringLiteral("Loading languages"));

    bool sawSimulatorTitle = false;
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            sawSimulatorTitle = sawSimulatorTitle || loadingText(driver, QStringLiteral("Title")) ==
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
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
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
    // The scenes replaced go with the frames that follow, later on a busy machine.
    EXPECT_TRUE(stepUntil(
        driver,
        [&] {
            return countItems(driver, QStringLiteral("SimulatorScene")) == 1 &&
                   countItems(driver, QStringLiteral("SimulatorRoom")) == 1;
        },
        5.0));
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorScene")), 1);
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorRoom")), 1);
    EXPECT_EQ(static_cast<int>(deviceModels(driver).size()), 1);
}

// A lost download of the device's definition data leaves the loading screen up with the download-error
// popup; once the connection is back, Retry loads everything again and the simulator opens with one
// device.
TEST(ShellJourney, ALostDownloadOffersRetryWhichRecovers) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    driver.application().content().failLoadsOf(QStringLiteral("ventilators/z9.json"),
                                               QStringLiteral("the connection was lost"));
    driver.warnings().expect(QStringLiteral("Content 'ventilators/z9.json' failed to load"));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 10.0));
    EXPECT_EQ(driver.text(QStringLiteral("Title")), QStringLiteral("Download failed"));
    EXPECT_TRUE(findItem(driver, QStringLiteral("LoadingPanel"))->isVisible());
    driver.saveScreenshot(QStringLiteral("download-error"));

    driver.application().content().clearFailures();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    EXPECT_FALSE(popupUp(driver));
    EXPECT_EQ(static_cast<int>(deviceModels(driver).size()), 1);
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorRoom")), 1);
}

// A malformed start scene fails to load; with no scene loaded before, Cancel goes to the showroom (here a
// stand-in that holds the simulator).
TEST(ShellJourney, CancelAfterAFailedFirstLoadGoesToTheShowroom) {
    const QTemporaryDir folder;
    const QDir content(QCoreApplication::applicationDirPath() + QStringLiteral("/../content"));
    ASSERT_TRUE(copyContent(content.absolutePath(), folder.path()));
    QFile broken(folder.path() + QStringLiteral("/scenes/Simulator.qml"));
    QFile::remove(broken.fileName());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick\nItem { this is not QML\n");
    broken.close();
    // The showroom's entry names a scene of its own here, so that only the start scene is broken.
    QFile::copy(content.filePath(QStringLiteral("scenes/Simulator.qml")),
                folder.path() + QStringLiteral("/scenes/ShowroomStandIn.qml"));
    QFile workflow(folder.path() + QStringLiteral("/assets/ScenesWorkflow.json"));
    QFile::remove(workflow.fileName());
    ASSERT_TRUE(workflow.open(QIODevice::WriteOnly));
    workflow.write(R"({"Scenes": [
        {"title": "Loading the simulator", "status": "Please wait", "sceneName": "Simulator",
         "nextScene": "scenes/Simulator.qml"},
        {"title": "Loading the showroom", "status": "Please wait", "sceneName": "Showroom",
         "nextScene": "scenes/ShowroomStandIn.qml"}]})");
    workflow.close();

    pneumora::ApplicationOptions options;
    options.contentFolder = folder.path();
    support::AppDriver driver(options);
    driver.warnings().expect(QStringLiteral("Content 'scenes/Simulator.qml' failed to load"));
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 10.0));
    ASSERT_NE(findItem(driver, QStringLiteral("ButtonCancel")), nullptr);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCancel")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorScene")), 1);
}

int groupValue(support::AppDriver& driver, const QString& group) {
    return findItem(driver, group)->property("value").toInt();
}

// The side menu's controls by taps and keys: pause holds until a speed is chosen, the device's silence
// key shows the countdown, the toggle closes and opens the menu, and Home asks before it leaves.
TEST(ShellJourney, TheSideMenuControlsTheSimulationAndLeavesOnlyWhenConfirmed) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    // The side menu appears when the patient panel, open over the loaded room, first closes.
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            QQuickItem* start = findItem(driver, QStringLiteral("ButtonStart"));
            return start != nullptr && start->isVisible();
        },
        5.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonStart")));
    driver.stepSeconds(0.5);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPause")));
    EXPECT_EQ(groupValue(driver, QStringLiteral("TopControlButtonsGroup")), 1);
    EXPECT_EQ(groupValue(driver, QStringLiteral("BottomControlButtonsGroup")), -1);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPause"))); // a second pause does not resume
    EXPECT_EQ(groupValue(driver, QStringLiteral("TopControlButtonsGroup")), 1);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale2x")));
    EXPECT_EQ(groupValue(driver, QStringLiteral("TopControlButtonsGroup")), -1);
    EXPECT_EQ(groupValue(driver, QStringLiteral("BottomControlButtonsGroup")), 1);
    // A double click on 2x switches it to the hidden 8x, and another one back. Buttons time their
    // double clicks by the wall clock, so the pairs are kept apart in real time.
    QTest::qWait(400);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale2x")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale2x")));
    EXPECT_EQ(driver.text(QStringLiteral("ButtonTimeScale2x")), QStringLiteral("8x"));
    QTest::qWait(400);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale2x")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale2x")));
    EXPECT_EQ(driver.text(QStringLiteral("ButtonTimeScale2x")), QStringLiteral("2x"));

    QQuickItem* countdown = driver.item(QStringLiteral("AlarmCountdownContainer"));
    EXPECT_FALSE(countdown->isVisible());
    driver.pressKey(Qt::Key_M);
    EXPECT_TRUE(countdown->isVisible());
    driver.saveScreenshot(QStringLiteral("side-menu-silenced"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonAlarmSilence")));
    EXPECT_FALSE(countdown->isVisible());

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(driver.item(QStringLiteral("ButtonHome"))->isVisible());
    driver.saveScreenshot(QStringLiteral("side-menu-closed"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(driver.item(QStringLiteral("ButtonHome"))->isVisible());

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonHome")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 2.0));
    driver.saveScreenshot(QStringLiteral("side-menu-quit"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCancel")));
    driver.stepSeconds(1.0);
    EXPECT_FALSE(findItem(driver, QStringLiteral("LoadingPanel"))->isVisible());

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonHome")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 2.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return findItem(driver, QStringLiteral("LoadingPanel"))->isVisible(); }, 2.0));
    // Home leads to the showroom, and the simulator scene is gone.
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            QQuickItem* loading = findItem(driver, QStringLiteral("LoadingPanel"));
            return countItems(driver, QStringLiteral("ShowroomScene")) == 1 && !loading->isVisible();
        },
        10.0));
    driver.stepFrames(2);
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorScene")), 0);
}

// Exit ends the session as Home does, so it asks the same question first: cancel stays, leave quits.
TEST(ShellJourney, ExitQuitsOnlyWhenConfirmed) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    QSignalSpy quit(&driver.application(), &pneumora::Application::quitRequested);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonExitApp")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 2.0));
    driver.saveScreenshot(QStringLiteral("exit-asks"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonCancel")));
    driver.stepSeconds(1.0);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_FALSE(popupUp(driver));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonExitApp")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 2.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    EXPECT_EQ(quit.count(), 1);
}

// Once the scene flow runs, an address that names no content is left to the flow's own check without a
// content warning; any other failure still warns.
TEST(ShellJourney, TheSceneFlowSilencesOnlyInvalidAddresses) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    platform::ContentLoader& content = driver.application().content();
    const auto missing = content.loadAsset(QStringLiteral("ventilators/none.json"));
    driver.stepFrames(2);
    EXPECT_EQ(missing->status(), platform::ContentLoad::Status::Failed);
    content.failLoadsOf(QStringLiteral("ventilators/z9.json"), QStringLiteral("connection lost"));
    driver.warnings().expect(QStringLiteral("Content 'ventilators/z9.json' failed to load: connection lost"));
    const auto lost = content.loadAsset(QStringLiteral("ventilators/z9.json"));
    driver.stepFrames(2);
    EXPECT_EQ(lost->status(), platform::ContentLoad::Status::Failed);
    content.clearFailures();
}

// Listens on the content-loading bus as the scenes' own components do.
struct ContentListener {
    EventManager<AddressableLoadingEventType>& bus;
    int languagesLoaded = 0;
    int scenesLoaded = 0;
    bool requestAgainOnce = false;

    explicit ContentListener(EventManager<AddressableLoadingEventType>& events)
        : bus(events) {
        bus.Subscribe(AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED, this,
                      &ContentListener::OnLanguage);
        bus.Subscribe(AddressableLoadingEventType::SCENE_LOADED, this, &ContentListener::OnScene);
    }
    ~ContentListener() {
        bus.Unsubscribe(AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED, this,
                        &ContentListener::OnLanguage);
        bus.Unsubscribe(AddressableLoadingEventType::SCENE_LOADED, this, &ContentListener::OnScene);
    }
    void OnLanguage(pneumora::VentilatorLanguageLoadedEventMessage& message) {
        if (message.LanguageData) {
            ++languagesLoaded;
        }
    }
    // As a scene that moves straight on would: the next request comes inside the announcement.
    void OnScene(LoadAddressableSceneEventMessage&) {
        ++scenesLoaded;
        if (std::exchange(requestAgainOnce, false)) {
            bus.Publish(AddressableLoadingEventType::LOAD_SCENE,
                        LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Simulator));
        }
    }
    void RequestLanguage(const QString& code) {
        bus.Publish(AddressableLoadingEventType::LOAD_VENTILATOR_LANGUAGE,
                    pneumora::LoadVentilatorLanguageEventMessage::GetPooled(code));
    }
};

EventManager<AddressableLoadingEventType>& contentBus(support::AppDriver& driver) {
    return driver.application().runScope().get<EventManager<AddressableLoadingEventType>>();
}

// Translation tables: in any letter case, only the last request is answered when an earlier load ends
// later, a loaded table is handed out again at once, and an unknown code gets nothing.
TEST(ShellJourney, TheVentilatorLanguageAnswersOnlyTheLastRequest) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    ContentListener listener(contentBus(driver));
    listener.RequestLanguage(QStringLiteral("DE"));
    listener.RequestLanguage(QStringLiteral("fr"));
    driver.stepFrames(10);
    EXPECT_EQ(listener.languagesLoaded, 1);
    listener.RequestLanguage(QStringLiteral("de"));
    EXPECT_EQ(listener.languagesLoaded, 2) << "a loaded table comes at once";
    listener.RequestLanguage(QStringLiteral("xx"));
    driver.stepFrames(10);
    EXPECT_EQ(listener.languagesLoaded, 2);
}

// A translation table that fails after the device is in place offers retry, which releases everything
// and loads it again: the earlier device and environment do not stay behind the new ones.
TEST(ShellJourney, RetryAfterTheDeviceWasPlacedLeavesOneDevice) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    ContentListener listener(contentBus(driver));
    // The scene's language manager has the English table already; German is loaded on request.
    driver.application().content().failLoadsOf(QStringLiteral("ventilator-languages/German.json"),
                                               QStringLiteral("the connection was lost"));
    driver.warnings().expect(QStringLiteral("Content 'ventilator-languages/German.json' failed to load"));
    listener.RequestLanguage(QStringLiteral("de"));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 5.0));
    driver.application().content().clearFailures();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
    const auto loading = [&] { return findItem(driver, QStringLiteral("LoadingPanel"))->isVisible(); };
    ASSERT_TRUE(stepUntil(driver, loading, 3.0)) << "the retry loads again";
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    EXPECT_EQ(static_cast<int>(deviceModels(driver).size()), 1);
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorRoom")), 1);
}

// A request made inside the announcement of the scene just loaded is kept and loaded next.
TEST(ShellJourney, ARequestInsideTheAnnouncementLoadsNext) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ContentListener listener(contentBus(driver));
    listener.requestAgainOnce = true;
    ASSERT_TRUE(stepUntil(
        driver, [&] { return listener.scenesLoaded == 2 && simulatorShown(driver); }, 15.0));
    EXPECT_EQ(countItems(driver, QStringLiteral("SimulatorScene")), 1);
    EXPECT_EQ(static_cast<int>(deviceModels(driver).size()), 1);
}

// A device and version without an entry has no model to show: the content error says which entry is
// missing, not that the network failed.
TEST(ShellJourney, ADeviceWithoutAnEntryGivesTheContentError) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    // After the command line is read, before the simulator loads.
    driver.stepFrames(1);
    pneumora::mdlPneumoraManager::Instance()->SetSelectedSoftwareVersion(
        pneumora::mdlVentilatorSoftwareVersion::Two);
    driver.warnings().expect(
        QStringLiteral("The simulator does not open: assets/SimulatorAddressables.json"));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupUp(driver); }, 10.0));
    EXPECT_EQ(driver.text(QStringLiteral("Title")), QStringLiteral("Content could not be read"));
    EXPECT_EQ(driver.text(QStringLiteral("PopupDetail")),
              QStringLiteral("assets/SimulatorAddressables.json: no entry for the device Z9, version Two"));
    EXPECT_EQ(static_cast<int>(deviceModels(driver).size()), 0);
    EXPECT_NE(findItem(driver, QStringLiteral("ButtonCancel")), nullptr);
}

// The screen's "not available" events show a toast in the application language for five seconds; a
// second notice replaces the text and starts the five seconds again.
TEST(ShellJourney, ANotAvailableNoticeShowsAToastForFiveSeconds) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return simulatorShown(driver); }, 10.0));
    QQuickItem* toast = driver.item(QStringLiteral("UserMessageToast"));
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->isVisible());

    platform::NavigationChannel::current()->send(QStringLiteral("ShowFeatureNotAvailableMessage"));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(driver.text(QStringLiteral("UserMessageText")),
              QStringLiteral("This feature is not available in the simulator."));
    driver.saveScreenshot(QStringLiteral("toast"));
    driver.stepSeconds(2.5);
    platform::NavigationChannel::current()->send(QStringLiteral("ShowModeNotAvailablePassivePatientMessage"));
    EXPECT_EQ(driver.text(QStringLiteral("UserMessageText")),
              QStringLiteral("This mode is not available for a passive patient."));
    driver.stepSeconds(4.0);
    EXPECT_TRUE(toast->isVisible()) << "7 s after the first, 4 s after the second";
    driver.stepSeconds(2.0);
    EXPECT_FALSE(toast->isVisible());
    platform::NavigationChannel::current()->send(QStringLiteral("SomethingElse"));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(toast->isVisible());
}

} // namespace
