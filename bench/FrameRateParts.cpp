#include "FrameRateParts.h"

#include "AddressableLoadingEventType.h"
#include "Application.h"
#include "CameraEventType.h"
#include "DeviceScreen.h"
#include "EventManager.h"
#include "FrameMeasure.h"
#include "Injector.h"
#include "ProcessStatus.h"
#include "SceneManager.h"
#include "SceneMessages.h"
#include "SettingsStore.h"
#include "SimulatorManager.h"
#include "UIEventType.h"
#include "mdlCameraManager.h"
#include "mdlVentilatorsManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

namespace pneumora::bench {

namespace {

constexpr int MeasureMilliseconds = 4000;

// Whether an item of that name is shown; the tree is walked only until the item exists, since the
// bench's own look-ups must not weigh on the launch they time.
class Shown {
public:
    Shown(QQuickWindow& window, QString name)
        : window_(window)
        , name_(std::move(name)) {}

    QQuickItem* item() {
        if (item_.isNull()) {
            item_ = findItem(window_.contentItem(), name_);
        }
        return item_.data();
    }
    bool operator()() {
        QQuickItem* found = item();
        return found != nullptr && found->isVisible() && found->opacity() > 0.99;
    }

private:
    QQuickWindow& window_;
    QString name_;
    QPointer<QQuickItem> item_;
};

// "--shots FOLDER": saves a picture of each view as it was measured, to compare the looks before and after.
void saveShot(QQuickWindow& window, const QString& view, const QStringList& arguments) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--shots"));
    if (option >= 0 && option + 1 < arguments.size()) {
        window.grabWindow().save(QDir(arguments.at(option + 1)).filePath(view + QStringLiteral(".png")));
    }
}

void measureView(QQuickWindow& window, const QString& view) {
    const FrameFigures paced = measure(window, MeasureMilliseconds, Pacing::AsTheSceneDraws);
    const FrameFigures unpaced = measure(window, MeasureMilliseconds, Pacing::AsFastAsItDraws);
    QTextStream out(stdout);
    printFigures(out, view, paced, unpaced);
}

int measureBareScene() {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    // Drawn as the application draws: the basic render loop, with no wait before a requested frame.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    QQuickView view;
    view.setSource(QUrl(QStringLiteral("qrc:/bench/BareScene.qml")));
    if (view.status() != QQuickView::Ready) {
        return 1;
    }
    view.show();
    QTextStream out(stdout);
    printFigure(out, QStringLiteral("launch_ms"),
                static_cast<double>(untilDrawnWith(
                    view, [] { return true; }, sinceLaunch)));
    runUntil([] { return false; }, 1000);
    measureView(view, QStringLiteral("bare"));
    return 0;
}

// A bar that sweeps across the ventilator screen as a curve does, so the screen and its texture on the
// device are drawn anew every frame.
constexpr const char* SweepSource = R"(
import QtQuick
Rectangle {
    width: 6; height: 600; y: 240; color: "#F2C94C"
    NumberAnimation on x { from: 320; to: 1560; duration: 11000; loops: Animation.Infinite }
}
)";

void addSweep(QQmlEngine& engine, QQuickItem* canvas) {
    QQmlComponent component(&engine);
    component.setData(SweepSource, QUrl());
    if (auto* sweep = qobject_cast<QQuickItem*>(component.create(qmlContext(canvas)))) {
        sweep->setParent(canvas);
        sweep->setParentItem(canvas);
    }
}

// "--graphics-quality N": the run starts with that stored quality (0 optimized, 1 maximized, the default
// of a fresh installation).
void storeGraphicsQuality(const QString& settingsFile, const QStringList& arguments) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--graphics-quality"));
    if (option >= 0 && option + 1 < arguments.size()) {
        platform::SettingsStore settings(settingsFile);
        settings.setInt(QStringLiteral("AppSettingGraphicsQuality"), arguments.at(option + 1).toInt());
    }
}

// A fresh settings file and data folder; the content folder may be given ("--content-folder PATH"), to
// measure a changed copy of the scenes.
ApplicationOptions optionsIn(const QTemporaryDir& folder, const QStringList& arguments) {
    ApplicationOptions options =
        ApplicationOptions::fromArguments(QStringList{QStringLiteral("pneumora")} + arguments);
    options.settingsFile = folder.filePath(QStringLiteral("settings.json"));
    storeGraphicsQuality(options.settingsFile, arguments);
    options.dataFolder = folder.filePath(QStringLiteral("data"));
    options.arguments = QStringList{QStringLiteral("pneumora")} + arguments;
    return options;
}

// "--hide A,B": hides the items named so, or of those QML types, to see what they cost a frame.
void hideParts(QQuickItem* root, const QStringList& arguments) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--hide"));
    if (option < 0 || option + 1 >= arguments.size()) {
        return;
    }
    const QStringList names = arguments.at(option + 1).split(QLatin1Char(','));
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        const QString type =
            QString::fromLatin1(item->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0);
        if (names.contains(item->objectName()) || names.contains(type)) {
            item->setVisible(false);
            return;
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
}

// The launch: until the first frame drawn with that control shown.
void printLaunch(QQuickWindow& window, Shown& first, const QElapsedTimer& sinceLaunch) {
    QTextStream out(stdout);
    printFigure(out, QStringLiteral("launch_ms"),
                static_cast<double>(untilDrawnWith(window, first, sinceLaunch)));
}

void tap(QQuickWindow& window, QQuickItem* control) {
    const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// A test that holds once that panel is shown with no popup over it, answering any popup with its OK.
std::function<bool()> answerPopups(QQuickWindow& window, const QString& panel) {
    return [&window, panel] {
        QQuickItem* popup = findItem(window.contentItem(), QStringLiteral("PopupPanel"));
        if (popup != nullptr && popup->isVisible()) {
            QQuickItem* ok = findItem(popup, QStringLiteral("ButtonOk"));
            if (ok != nullptr && ok->isVisible() && popup->opacity() > 0.99) {
                tap(window, ok);
                // Once: a second tap while it fades out would land on the device behind it.
                runUntil([&] { return !popup->isVisible(); }, 5000);
            }
            return false;
        }
        QQuickItem* shown = findItem(window.contentItem(), panel);
        return shown != nullptr && shown->isVisible() && shown->opacity() > 0.99;
    };
}

// Waits until that panel shows with no popup over it, for at least the few seconds after which the
// showroom asks its first-run questions.
bool settle(QQuickWindow& window, const QString& panel, int milliseconds) {
    constexpr int QuestionsAfter = 4000;
    QElapsedTimer clock;
    clock.start();
    const std::function<bool()> shown = answerPopups(window, panel);
    return runUntil(
        [&] {
            // A tap on a popup's OK while the camera still glides in may also pick the device behind it.
            QQuickItem* close = findItem(window.contentItem(), QStringLiteral("ShowroomCloseViewPanel"));
            if (panel == QStringLiteral("ShowroomMainViewPanel") && close != nullptr && close->isVisible() &&
                close->opacity() > 0.99) {
                QTest::keyClick(&window, Qt::Key_S);
                runUntil([&] { return !close->isVisible(); }, 3000);
            }
            return shown() && clock.elapsed() > QuestionsAfter;
        },
        milliseconds);
}

bool loadingGone(QQuickWindow& window) {
    QQuickItem* loading = findItem(window.contentItem(), QStringLiteral("LoadingPanel"));
    return loading != nullptr && !loading->isVisible();
}

// Whether the item of that name is drawn no more (or does not exist).
bool gone(QQuickWindow& window, const QString& name) {
    QQuickItem* item = findItem(window.contentItem(), name);
    return item == nullptr || !item->isVisible() || item->opacity() <= 0.0;
}

// Launch to the patient panel drawn with its Start, then the room and the screen while ventilating.
int measureSimulator(const QStringList& arguments) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QTemporaryDir folder;
    Application application(optionsIn(folder, QStringList{QStringLiteral("--z9-simulator")} + arguments));
    if (!application.start()) {
        return 1;
    }
    QQuickWindow& window = application.window();
    Shown start(window, QStringLiteral("ButtonStart"));
    printLaunch(window, start, sinceLaunch);
    if (!runUntil([&] { return loadingGone(window) && mdlSimulatorManager::Instance() != nullptr; }, 30000)) {
        return 1;
    }
    mdlSimulatorManager::Instance()->OnStartVentilator();
    if (auto* screen = application.scenes().find<DeviceScreen>();
        screen != nullptr && screen->canvas() != nullptr) {
        addSweep(application.engine(), screen->canvas());
    }
    runUntil([] { return false; }, 2000); // the first breaths and the curves' first sweep
    measureView(window, QStringLiteral("room"));
    saveShot(window, QStringLiteral("room"), arguments);
    // To the screen as a user goes: the patient panel's Start closes the panel and flies the camera to the
    // device with the side menu open; closing the menu then shows the screen whole, as it is watched.
    tap(window, start.item());
    auto* camera = application.scenes().find<mdlCameraManager>();
    runUntil([&] { return !camera->isFlying() && camera->cullingMask() == camera->UIMask; }, 5000);
    application.runScope().get<EventManager<UIEventType>>().Publish(UIEventType::CLOSE_SIDE_MENU);
    runUntil([&] { return gone(window, QStringLiteral("PatientPanel")); }, 3000);
    hideParts(window.contentItem(), arguments);
    runUntil([] { return false; }, 500);
    measureView(window, QStringLiteral("screen"));
    saveShot(window, QStringLiteral("screen"), arguments);
    application.stop();
    return 0;
}

// From the onboarding, by its Skip, into the showroom.
bool skipOnboarding(Application& application, Shown& skip) {
    QQuickWindow& window = application.window();
    if (!runUntil([&] { return loadingGone(window) && skip(); }, 30000)) {
        return false;
    }
    const auto inShowroom = [&] {
        return application.scenes().find<mdlVentilatorsManager>() != nullptr && loadingGone(window);
    };
    // A tap while the slide still fades in is not taken: tap again, as a user would.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (skip()) {
            tap(window, skip.item());
        }
        if (runUntil(inShowroom, 3000)) {
            return true;
        }
    }
    QTextStream(stderr) << "The showroom did not open after Skip\n";
    return false;
}

// Launch to the onboarding drawn with its Skip, then into the showroom: its line-up of devices, and the
// middle one explored.
int measureShowroom(const QStringList& arguments) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QTemporaryDir folder;
    Application application(optionsIn(folder, arguments));
    if (!application.start()) {
        return 1;
    }
    QQuickWindow& window = application.window();
    Shown skip(window, QStringLiteral("ButtonSkip"));
    printLaunch(window, skip, sinceLaunch);
    if (!skipOnboarding(application, skip)) {
        return 1;
    }
    // The first run's popups (help, consent) are answered before the line-up is measured.
    if (!settle(window, QStringLiteral("ShowroomMainViewPanel"), 30000)) {
        QTextStream(stderr) << "The showroom's main view did not show\n";
        saveShot(window, QStringLiteral("showroom-failed"), arguments);
        return 1;
    }
    hideParts(window.contentItem(), arguments);
    runUntil([] { return false; }, 2000);
    measureView(window, QStringLiteral("showroom"));
    saveShot(window, QStringLiteral("showroom"), arguments);
    // The device in the middle of the line-up, close up, then explored.
    const QPoint middle(window.width() / 2, window.height() * 46 / 100);
    QTest::mouseMove(&window, middle);
    runUntil([] { return false; }, 500);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, middle);
    if (!settle(window, QStringLiteral("ShowroomCloseViewPanel"), 10000)) {
        QTextStream(stderr) << "The showroom's close view did not show\n";
        saveShot(window, QStringLiteral("close-failed"), arguments);
        return 1;
    }
    saveShot(window, QStringLiteral("close"), arguments);
    QTest::keyClick(&window, Qt::Key_W);
    if (!settle(window, QStringLiteral("ShowroomExploreViewPanel"), 10000)) {
        QTextStream(stderr) << "The showroom's explore view did not show\n";
        saveShot(window, QStringLiteral("explore-failed"), arguments);
        return 1;
    }
    runUntil([] { return false; }, 2000);
    measureView(window, QStringLiteral("explore"));
    saveShot(window, QStringLiteral("explore"), arguments);
    application.stop();
    return 0;
}

// Memory as it stands once the script engine has collected and the deferred deletions have run, so that
// garbage not yet collected is not counted as kept.
double keptMegabytes(Application& application) {
    application.engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runUntil([] { return false; }, 1000);
    return statusMegabytes("VmRSS:");
}

// Loads a scene through the scene flow, as Home and the showroom's Simulate do, and waits until it is up.
bool loadScene(Application& application, mdlAddressableScene scene, const std::function<bool()>& up) {
    application.runScope().get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::LOAD_SCENE, LoadAddressableSceneEventMessage::GetPooled(scene));
    return runUntil(up, 30000);
}

// Three round trips from the showroom to the simulator and back, with the memory after each return.
int measureRoundTrips(const QStringList& arguments) {
    QTemporaryDir folder;
    Application application(optionsIn(folder, arguments));
    if (!application.start()) {
        return 1;
    }
    QQuickWindow& window = application.window();
    const auto showroomUp = [&] {
        return application.scenes().find<mdlVentilatorsManager>() != nullptr && loadingGone(window);
    };
    const auto simulatorUp = [&] {
        return application.scenes().find<mdlVentilatorsManager>() == nullptr && loadingGone(window) &&
               mdlSimulatorManager::Instance() != nullptr;
    };
    Shown skip(window, QStringLiteral("ButtonSkip"));
    if (!skipOnboarding(application, skip) ||
        !settle(window, QStringLiteral("ShowroomMainViewPanel"), 30000)) {
        return 1;
    }
    QTextStream out(stdout);
    printFigure(out, QStringLiteral("trip0_memory_mb"), keptMegabytes(application));
    for (int trip = 1; trip <= 3; ++trip) {
        if (!loadScene(application, mdlAddressableScene::Simulator, simulatorUp) ||
            !loadScene(application, mdlAddressableScene::Showroom, showroomUp) ||
            !settle(window, QStringLiteral("ShowroomMainViewPanel"), 30000)) {
            QTextStream(stderr) << "Round trip " << trip << " did not finish\n";
            return 1;
        }
        printFigure(out, QStringLiteral("trip%1_memory_mb").arg(trip), keptMegabytes(application));
    }
    application.stop();
    return 0;
}

} // namespace

int measureFrameRatePart(const QString& part, const QStringList& arguments) {
    if (part == QStringLiteral("bare")) {
        return measureBareScene();
    }
    if (part == QStringLiteral("simulator")) {
        return measureSimulator(arguments);
    }
    if (part == QStringLiteral("showroom")) {
        return measureShowroom(arguments);
    }
    if (part == QStringLiteral("round-trips")) {
        return measureRoundTrips(arguments);
    }
    return 1;
}

} // namespace pneumora::bench
