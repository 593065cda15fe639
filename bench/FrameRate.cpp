#include "FrameRate.h"

#include "Application.h"
#include "CameraEventType.h"
#include "DeviceScreen.h"
#include "EventManager.h"
#include "Injector.h"
#include "ProcessStatus.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "UIEventType.h"
#include "mdlCameraController.h"
#include "mdlCameraManager.h"
#include "mdlVentilatorsManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace pneumora::bench {

namespace {

bool runUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct FrameFigures {
    double framesPerSecond = 0.0;
    double slowestMilliseconds = 0.0;   // the longest time between two frames
    double processorMilliseconds = 0.0; // processor time of all the process's threads a frame, which
                                        // other work on the machine does not change as it does the rate
};

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Paced: the frames the application draws by itself, one a tick of its frame loop while the curves
// move; what a trainee sees. Unpaced: every frame asks for the next, so the figure is what the machine
// could sustain.
enum class Pacing { FrameLoop, AsFastAsItDraws };

FrameFigures measure(QQuickWindow& window, int milliseconds, Pacing pacing) {
    int frames = 0;
    qint64 slowest = 0;
    QElapsedTimer sinceLast;
    sinceLast.start();
    const bool unpaced = pacing == Pacing::AsFastAsItDraws;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        ++frames;
        slowest = std::max(slowest, sinceLast.restart());
        if (unpaced) {
            window.update();
        }
    });
    window.update();
    QElapsedTimer clock;
    clock.start();
    const double processorAtStart = processSeconds();
    runUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const double processor = processSeconds() - processorAtStart;
    QObject::disconnect(swapped);
    return {frames / seconds, static_cast<double>(slowest), frames > 0 ? processor * 1000.0 / frames : 0.0};
}

void printFigures(QTextStream& out, const QString& what, const FrameFigures& figures) {
    out << QStringLiteral("  %1: %2 fps (slowest frame %3 ms, %4 ms of processor time a frame)\n")
               .arg(what)
               .arg(figures.framesPerSecond, 0, 'f', 1)
               .arg(figures.slowestMilliseconds, 0, 'f', 0)
               .arg(figures.processorMilliseconds, 0, 'f', 1);
}

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The time from `sinceLaunch`'s start until a frame has been drawn with the patient panel's Start shown,
// so that a trainee could tap it; -1 if that did not happen within 30 s.
qint64 untilPatientPanelDrawn(QQuickWindow& window, const QElapsedTimer& sinceLaunch) {
    const auto startShown = [&] {
        QQuickItem* start = findItem(window.contentItem(), QStringLiteral("ButtonStart"));
        return start != nullptr && start->isVisible();
    };
    qint64 drawn = -1;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (drawn < 0 && startShown()) {
            drawn = sinceLaunch.elapsed();
        }
    });
    window.update();
    runUntil([&] { return drawn >= 0; }, 30000);
    QObject::disconnect(swapped);
    return drawn;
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

// A first run's options: its own settings and data in `folder`.
ApplicationOptions freshRun(const QTemporaryDir& folder, const QStringList& arguments) {
    ApplicationOptions options;
    options.settingsFile = folder.filePath(QStringLiteral("settings.json"));
    options.dataFolder = folder.filePath(QStringLiteral("data"));
    options.arguments = arguments;
    return options;
}

bool usableOnboarding(QQuickWindow& window) {
    QQuickItem* skip = findItem(window.contentItem(), QStringLiteral("ButtonSkip"));
    QQuickItem* splash = findItem(window.contentItem(), QStringLiteral("Splash"));
    QQuickItem* loading = findItem(window.contentItem(), QStringLiteral("LoadingPanel"));
    return skip != nullptr && skip->isVisible() && splash != nullptr && !splash->isVisible() &&
           loading != nullptr && !loading->isVisible();
}

// The time from `sinceLaunch`'s start until a frame has been drawn with the first onboarding slide
// usable (skip shown, splash and loading screen gone); -1 if that did not happen within 30 s.
qint64 untilOnboardingDrawn(QQuickWindow& window, const QElapsedTimer& sinceLaunch) {
    qint64 drawn = -1;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (drawn < 0 && usableOnboarding(window)) {
            drawn = sinceLaunch.elapsed();
        }
    });
    window.update();
    runUntil([&] { return drawn >= 0; }, 30000);
    QObject::disconnect(swapped);
    return drawn;
}

// A second run without a device option: the launch to the onboarding, then the showroom's main view
// with all seven devices and the explore view of one.
int measureShowroom(QTextStream& out, const QStringList& arguments) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QTemporaryDir folder;
    Application application(freshRun(folder, QStringList{QStringLiteral("pneumora")} + arguments));
    if (!application.start()) {
        out << "The application did not start\n";
        return 1;
    }
    QQuickWindow& window = application.window();
    const qint64 launchMilliseconds = untilOnboardingDrawn(window, sinceLaunch);
    auto& ui = application.runScope().get<EventManager<UIEventType>>();
    ui.Publish(UIEventType::SKIP_ONBOARDING);
    mdlCameraController* camera = nullptr;
    const bool loaded = runUntil(
        [&] {
            QQuickItem* loading = findItem(window.contentItem(), QStringLiteral("LoadingPanel"));
            camera = application.scenes().find<mdlCameraController>();
            return loading != nullptr && !loading->isVisible() && camera != nullptr && !camera->changing();
        },
        30000);
    if (!loaded) {
        out << "The showroom did not load\n";
        return 1;
    }
    // The first-run consent comes after 3 s; answered, the main view is free.
    runUntil([] { return false; }, 3500);
    ui.Publish(UIEventType::CLICK_POPUP_OK_BUTTON);
    runUntil([] { return false; }, 800);
    // The camera looks along the line, point by point, so that every frame draws anew.
    QTimer pan;
    bool forward = true;
    QObject::connect(&pan, &QTimer::timeout, [&] {
        forward ? camera->MoveNextFromMainView() : camera->MovePrevFromMainView();
        forward = !forward;
    });
    pan.start(600);
    const FrameFigures mainPaced = measure(window, 4000, Pacing::FrameLoop);
    const FrameFigures mainUnpaced = measure(window, 4000, Pacing::AsFastAsItDraws);
    pan.stop();
    camera->ShowCloseViewFromMainView();
    runUntil([&] { return !camera->changing(); }, 5000);
    camera->ShowExploreView();
    runUntil([&] { return !camera->changing(); }, 5000);
    runUntil([] { return false; }, 500);
    const FrameFigures explorePaced = measure(window, 4000, Pacing::FrameLoop);
    const FrameFigures exploreUnpaced = measure(window, 4000, Pacing::AsFastAsItDraws);

    out << QStringLiteral("Frames a second in the showroom, %1 devices:\n")
               .arg(application.scenes().find<mdlVentilatorsManager>()->ventilatorCount());
    printFigures(
        out,
        QStringLiteral("main view looking along the line, as the application draws it (at least 60 asked)"),
        mainPaced);
    printFigures(out, QStringLiteral("main view, as fast as it can draw"), mainUnpaced);
    printFigures(out, QStringLiteral("explore view, as the application draws it"), explorePaced);
    printFigures(out, QStringLiteral("explore view, as fast as it can draw"), exploreUnpaced);
    out << QStringLiteral("  launch to a usable onboarding slide, drawn: %1 ms (at most 1500 asked, warm)\n")
               .arg(launchMilliseconds);
    out.flush();
    application.stop();
    return 0;
}

} // namespace

int measureFrameRate(const QStringList& arguments) {
    QTextStream out(stdout);
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QTemporaryDir folder;
    Application application(freshRun(
        folder, QStringList{QStringLiteral("pneumora"), QStringLiteral("--z9-simulator")} + arguments));
    if (!application.start()) {
        out << "The application did not start\n";
        return 1;
    }
    QQuickWindow& window = application.window();
    const bool loaded = runUntil(
        [&] {
            QQuickItem* loading = findItem(window.contentItem(), QStringLiteral("LoadingPanel"));
            return loading != nullptr && !loading->isVisible() &&
                   application.scenes().find<mdlCameraManager>() != nullptr &&
                   mdlSimulatorManager::Instance();
        },
        30000);
    if (!loaded) {
        out << "The simulator scene did not load\n";
        return 1;
    }
    const qint64 launchMilliseconds = untilPatientPanelDrawn(window, sinceLaunch);
    mdlSimulatorManager::Instance()->OnStartVentilator();
    if (auto* screen = application.scenes().find<DeviceScreen>();
        screen != nullptr && screen->canvas() != nullptr) {
        addSweep(application.engine(), screen->canvas());
    }
    runUntil([] { return false; }, 2000); // the first breaths and the curves' first sweep

    const FrameFigures roomPaced = measure(window, 4000, Pacing::FrameLoop);
    const FrameFigures roomUnpaced = measure(window, 4000, Pacing::AsFastAsItDraws);
    application.runScope().get<EventManager<CameraEventType>>().Publish(
        CameraEventType::ANIMATE_TO_VENTILATOR);
    auto* camera = application.scenes().find<mdlCameraManager>();
    runUntil([&] { return !camera->isFlying() && camera->cullingMask() == camera->UIMask; }, 5000);
    const FrameFigures screenPaced = measure(window, 4000, Pacing::FrameLoop);
    const FrameFigures screenUnpaced = measure(window, 4000, Pacing::AsFastAsItDraws);

    out << QStringLiteral("Frames a second while ventilating, the curves moving, %1 x %2 window, %3:\n")
               .arg(window.width())
               .arg(window.height())
               .arg(window.rendererInterface() != nullptr ? QStringLiteral("scene graph on OpenGL")
                                                          : QStringLiteral("no renderer"));
    printFigures(out, QStringLiteral("room, as the application draws it (at least 30 asked)"), roomPaced);
    printFigures(out, QStringLiteral("room, as fast as it can draw"), roomUnpaced);
    printFigures(out, QStringLiteral("screen, as the application draws it (at least 60 asked)"), screenPaced);
    printFigures(out, QStringLiteral("screen, as fast as it can draw"), screenUnpaced);
    out << QStringLiteral("  launch to a usable patient panel, drawn: %1 ms (at most 2000 asked, warm)\n")
               .arg(launchMilliseconds);
    out << QStringLiteral("  peak memory, the room and the screen drawn: %1 MB (at most 350 asked)\n")
               .arg(statusMegabytes("VmHWM:"), 0, 'f', 0);
    double load = 0.0;
    if (getloadavg(&load, 1) == 1) {
        out << QStringLiteral("  (the machine's load average meanwhile: %1 on %2 processors)\n")
                   .arg(load, 0, 'f', 1)
                   .arg(QThread::idealThreadCount());
    }
    out.flush();
    application.stop();
    return measureShowroom(out, arguments);
}

} // namespace pneumora::bench
