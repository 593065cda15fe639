#include "BakeJourneys.h"

#include "Application.h"
#include "FrameMeasure.h"
#include "SettingsStore.h"
#include "ShaderHarvest.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>

namespace pneumora::shaderbake {

namespace {

// Generous: the build may run on a busy machine, and a scene that does not come up fails it.
constexpr int SceneTimeout = 60000;
constexpr int ViewTimeout = 20000;

using bench::findItem;
using bench::runUntil;

void wait(int milliseconds) {
    runUntil([] { return false; }, milliseconds);
}

bool shown(QQuickWindow& window, const QString& name) {
    QQuickItem* item = findItem(window.contentItem(), name);
    return item != nullptr && item->isVisible() && item->opacity() > 0.99;
}

void tap(QQuickWindow& window, QQuickItem* control) {
    const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Answers a popup of the first run with its OK; true while one is shown.
bool answerPopup(QQuickWindow& window) {
    if (!shown(window, QStringLiteral("PopupPanel"))) {
        return false;
    }
    QQuickItem* popup = findItem(window.contentItem(), QStringLiteral("PopupPanel"));
    if (QQuickItem* ok = findItem(popup, QStringLiteral("ButtonOk")); ok != nullptr && ok->isVisible()) {
        tap(window, ok);
        runUntil([&] { return !popup->isVisible(); }, ViewTimeout);
    }
    return true;
}

// Until that panel shows with nothing loading and no popup over it, for at least `atLeast` ms: the
// showroom asks its first-run questions a few seconds after its line-up shows.
bool reach(QQuickWindow& window, const QString& panel, int milliseconds, int atLeast = 0) {
    QElapsedTimer clock;
    clock.start();
    const bool reached = runUntil(
        [&] {
            return !answerPopup(window) && shown(window, panel) &&
                   !shown(window, QStringLiteral("LoadingPanel")) && clock.elapsed() >= atLeast;
        },
        milliseconds);
    if (!reached) {
        QTextStream(stderr) << panel << " did not show\n";
    }
    return reached;
}

// Collects from the frame drawn next, once the view has settled.
void collectNextFrame(QQuickWindow& window, ShaderHarvest& harvest) {
    constexpr int Settle = 1500;
    wait(Settle);
    bool collected = false;
    const auto connection = QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&] {
            if (!collected) {
                harvest.collect(window);
                collected = true;
            }
        },
        Qt::DirectConnection);
    window.update();
    runUntil([&] { return collected; }, ViewTimeout);
    QObject::disconnect(connection);
}

ApplicationOptions optionsFor(const QTemporaryDir& folder, int quality, const QStringList& arguments) {
    ApplicationOptions options =
        ApplicationOptions::fromArguments(QStringList{QStringLiteral("pneumora")} + arguments);
    options.settingsFile = folder.filePath(QStringLiteral("settings.json"));
    options.dataFolder = folder.filePath(QStringLiteral("data"));
    platform::SettingsStore(options.settingsFile)
        .setInt(QStringLiteral("AppSettingGraphicsQuality"), quality);
    return options;
}

} // namespace

bool bakeRoom(int quality, ShaderHarvest& harvest) {
    QTemporaryDir folder;
    Application application(optionsFor(folder, quality, {QStringLiteral("--z9-simulator")}));
    if (!application.start()) {
        return false;
    }
    QQuickWindow& window = application.window();
    // The room is up once the patient panel's Start shows over it.
    const bool up = reach(window, QStringLiteral("ButtonStart"), SceneTimeout);
    if (up) {
        collectNextFrame(window, harvest);
    }
    application.stop();
    return up;
}

bool bakeShowroom(int quality, ShaderHarvest& harvest) {
    QTemporaryDir folder;
    Application application(optionsFor(folder, quality, {}));
    if (!application.start()) {
        return false;
    }
    QQuickWindow& window = application.window();
    constexpr int QuestionsAfter = 4000;
    bool up = reach(window, QStringLiteral("ButtonSkip"), SceneTimeout);
    if (up) {
        // A tap while the slide still fades in is not taken: tap until the showroom opens.
        up = runUntil(
            [&] {
                if (shown(window, QStringLiteral("ButtonSkip"))) {
                    tap(window, findItem(window.contentItem(), QStringLiteral("ButtonSkip")));
                }
                return runUntil([&] { return shown(window, QStringLiteral("ShowroomMainViewPanel")); }, 3000);
            },
            SceneTimeout);
    }
    if (up && reach(window, QStringLiteral("ShowroomMainViewPanel"), SceneTimeout, QuestionsAfter)) {
        collectNextFrame(window, harvest);
        // The device in the middle of the line-up, close up, then explored.
        const QPoint middle(window.width() / 2, window.height() * 46 / 100);
        QTest::mouseMove(&window, middle);
        wait(500);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, middle);
        up = reach(window, QStringLiteral("ShowroomCloseViewPanel"), ViewTimeout);
    } else {
        up = false;
    }
    if (up) {
        collectNextFrame(window, harvest);
        QTest::keyClick(&window, Qt::Key_W);
        up = reach(window, QStringLiteral("ShowroomExploreViewPanel"), ViewTimeout);
    }
    if (up) {
        collectNextFrame(window, harvest);
    }
    application.stop();
    return up;
}

} // namespace pneumora::shaderbake
