#include "Application.h"

#include "ApplicationStartup.h"
#include "ContentLoader.h"
#include "DataFolder.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "PreparedShaders.h"
#include "Runtime.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SceneManagerHost.h"
#include "SettingsStore.h"
#include "UserInterfaceRun.h"
#include "esAddressableLoadingEventManagerInstaller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <utility>

namespace pneumora {

// Everything of one run, in the order it is built; torn down in reverse.
struct Application::Run {
    explicit Run(const ApplicationOptions& options);
    ~Run();

    platform::SettingsStore settings;
    platform::DataFolder dataFolder;
    QQmlEngine engine;
    platform::Runtime runtime;
    SceneManagerHost host;
    platform::ContentLoader content;
    // Service locator, logger and the event buses: built before the first scene, undone after the last.
    pneumora::ApplicationStartup startup;
    // The application root and its run-wide instances; disposes the root when the run ends.
    pneumora::esAddressableLoadingEventManagerInstaller applicationRoot;
    std::unique_ptr<QQuickWindow> window;
};

namespace {

QString orDefault(const QString& path, const QString& fallback) {
    return path.isEmpty() ? fallback : path;
}

} // namespace

Application::Run::Run(const ApplicationOptions& options)
    : settings(orDefault(options.settingsFile, platform::SettingsStore::defaultPath()))
    , dataFolder(orDefault(options.dataFolder, platform::DataFolder::defaultPath()))
    , runtime(engine)
    , host(runtime.scenes())
    , content(
          platform::ContentFolder(orDefault(options.contentFolder, platform::ContentFolder::defaultPath())),
          &engine, &host)
    , startup(runtime.injector(), runtime.scenes(), settings, options.arguments)
    , applicationRoot(runtime.injector()) {
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    runtime.injector().addInstance(settings);
    runtime.injector().addInstance(dataFolder);
    runtime.injector().addInstance(content);
    runtime.loop().frameStarted.subscribe(&content, &platform::ContentLoader::advance);
}

Application::Run::~Run() {
    runtime.loop().stopRealTime();
    runtime.loop().frameStarted.unsubscribe(&content, &platform::ContentLoader::advance);
    // Scenes go first, with their hooks, while the window, the engine and the run-wide instances exist.
    runtime.scenes().unloadAllNow();
    runtime.loop().uninstallAnimationDriver();
    window.reset();
}

Application::Application(ApplicationOptions options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options)) {
    if (QCoreApplication::organizationName().isEmpty()) {
        QCoreApplication::setOrganizationName(QStringLiteral("Pneumora"));
    }
    if (QCoreApplication::applicationName().isEmpty() ||
        QCoreApplication::applicationName() == QStringLiteral("pneumora")) {
        QCoreApplication::setApplicationName(QStringLiteral("Pneumora"));
    }
}

Application::~Application() {
    stop();
}

bool Application::start() {
    if (run_) {
        return true;
    }
    // The style is fixed once Qt Quick Controls are loaded, which a second start in one process finds
    // done: set it only the first time.
    if (QQuickStyle::name() != QLatin1String("Basic")) {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }
    // The threaded render loop drives QML animations from its own driver on the display's rhythm; the
    // basic loop leaves them to the frame loop's clock, which tests set and step. Read at the first window.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    // A window asked to update waits 5 ms before it draws, by default. The frame loop's real-time tick
    // already paces the frames; the wait only takes a third of each 16 ms frame away from drawing, and with
    // software OpenGL the screen then misses frames. A clock stepped by hand keeps the wait, or it would
    // draw at every step.
    if (options_.realTime && qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    // Qt Quick packs small pictures into one texture of 2048 x 2048 by default: 16 MB that a software
    // renderer keeps in memory for the application's few icons. One of 512 x 512 (1 MB) holds them; a
    // picture larger than half the atlas gets a texture of its own, as it always did. At the screen this
    // holds 2 MB less than one of 1024 x 1024 with the pictures that no longer fit counted.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    // Qt Quick merges geometry of at most 1024 vertices into a batch, by default, and draws the rest one
    // by one, with a program and pipelines of their own. The curves have more and change every frame,
    // so merging them costs nothing more to upload; unmerged, they alone held a pipeline at the screen.
    if (qEnvironmentVariableIsEmpty("QSG_RENDERER_BATCH_VERTEX_THRESHOLD")) {
        qputenv("QSG_RENDERER_BATCH_VERTEX_THRESHOLD", "8192");
    }
    registerPreparedShaders();
    run_ = std::make_unique<Run>(options_);
    connect(&run_->runtime.scenes(), &platform::SceneManager::quitRequested, this,
            &Application::quitRequested);
    // V-sync is part of the window's surface, made once: the stored choice applies from this start on.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(run_->settings.getInt(QStringLiteral("AppSettingVSync"), 1) == 1 ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
    if (!openWindow() || !loadFirstScene()) {
        run_.reset();
        return false;
    }
    // Showing the window sets its state anew: the full screen that the stored settings applied is kept.
    const Qt::WindowStates states = run_->window->windowStates();
    run_->window->show();
    if (run_->window->windowStates() != states) {
        run_->window->setWindowStates(states);
    }
    // The show gives the window its declared size again; full screen is the screen's size, also where
    // no window manager acts on the state.
    if (states.testFlag(Qt::WindowFullScreen) && run_->window->screen() != nullptr) {
        run_->window->setGeometry(run_->window->screen()->geometry());
    }
    return true;
}

void Application::stop() {
    run_.reset();
}

bool Application::openWindow() {
    QQmlComponent component(&run_->engine, QUrl(QStringLiteral("qrc:/Pneumora/App/Main.qml")));
    QObject* created = component.create();
    auto* window = qobject_cast<QQuickWindow*>(created);
    if (window == nullptr) {
        qCritical().noquote() << "The main window cannot be made:" << component.errorString();
        delete created;
        return false;
    }
    run_->window.reset(window);
    run_->runtime.attachWindow(*window, options_.realTime);
    // Navigation channel and the per-frame input snapshot of this window.
    platform::attachUserInterface(run_->runtime, *window);
    // Scenes go under the window's scene host rather than its bare content item.
    if (auto* sceneHost = window->findChild<QQuickItem*>(QStringLiteral("SceneHost"))) {
        run_->runtime.scenes().setHost(sceneHost);
    }
    return true;
}

bool Application::loadFirstScene() {
    const std::optional<QString> file = run_->content.folder().filePath(options_.firstScene);
    const bool exists = file && QFileInfo::exists(*file);
    // The scene manager logs what is wrong inside a scene file; a missing file gets this one line.
    platform::Scene* scene = exists ? run_->runtime.scenes().load(QUrl::fromLocalFile(*file)) : nullptr;
    if (scene == nullptr) {
        qCritical().noquote() << QStringLiteral("The first scene '%1' cannot be loaded from %2")
                                     .arg(options_.firstScene, run_->content.folder().root());
        return false;
    }
    run_->runtime.scenes().setActiveScene(scene);
    return true;
}

platform::FrameLoop& Application::frameLoop() const {
    return run_->runtime.loop();
}
platform::Injector& Application::runScope() const {
    return run_->runtime.injector();
}
platform::SceneManager& Application::scenes() const {
    return run_->runtime.scenes();
}
platform::ContentLoader& Application::content() const {
    return run_->content;
}
platform::SettingsStore& Application::settings() const {
    return run_->settings;
}
platform::DataFolder& Application::dataFolder() const {
    return run_->dataFolder;
}
QQmlEngine& Application::engine() const {
    return run_->engine;
}
QQuickWindow& Application::window() const {
    return *run_->window;
}

} // namespace pneumora
