#include "Application.h"

#include "ContentLoader.h"
#include "DataFolder.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SceneManagerHost.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <utility>

namespace pneumora {

// Everything of one run, in the order it is built; torn down in reverse.
struct Application::Run {
    explicit Run(const ApplicationOptions& options);
    ~Run();

    platform::SettingsStore settings;
    platform::DataFolder dataFolder;
    platform::FrameLoop loop;
    platform::Injector runScope;
    QQmlEngine engine;
    platform::SceneManager scenes;
    SceneManagerHost host;
    platform::ContentLoader content;
    std::unique_ptr<QQuickWindow> window;
};

namespace {

QString orDefault(const QString& path, const QString& fallback) { return path.isEmpty() ? fallback : path; }

} // namespace

Application::Run::Run(const ApplicationOptions& options)
    : settings(orDefault(options.settingsFile, platform::SettingsStore::defaultPath()))
    , dataFolder(orDefault(options.dataFolder, platform::DataFolder::defaultPath()))
    , scenes(engine, loop, runScope)
    , host(scenes)
    , content(platform::ContentFolder(orDefault(options.contentFolder, platform::ContentFolder::defaultPath())),
              &engine, &host) {
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    runScope.addInstance(settings);
    runScope.addInstance(dataFolder);
    runScope.addInstance(content);
    loop.frameStarted.subscribe(&content, &platform::ContentLoader::advance);
}

Application::Run::~Run() {
    loop.stopRealTime();
    loop.frameStarted.unsubscribe(&content, &platform::ContentLoader::advance);
    // Scenes go first, with their hooks, while everything they may use still exists.
    scenes.unloadAllNow();
    runScope.clear();
    loop.uninstallAnimationDriver();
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

Application::~Application() { stop(); }

bool Application::start() {
    if (run_) {
        return true;
    }
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    run_ = std::make_unique<Run>(options_);
    connect(&run_->scenes, &platform::SceneManager::quitRequested, this, &Application::quitRequested);
    if (!openWindow() || !loadFirstScene()) {
        run_.reset();
        return false;
    }
    run_->window->show();
    run_->loop.installAnimationDriver();
    if (options_.realTime) {
        run_->loop.startRealTime();
    }
    return true;
}

void Application::stop() { run_.reset(); }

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
    auto* sceneHost = window->findChild<QQuickItem*>(QStringLiteral("SceneHost"));
    run_->scenes.setHost(sceneHost != nullptr ? sceneHost : window->contentItem());
    return true;
}

bool Application::loadFirstScene() {
    const std::optional<QString> file = run_->content.folder().filePath(options_.firstScene);
    platform::Scene* scene = file ? run_->scenes.load(QUrl::fromLocalFile(*file)) : nullptr;
    if (scene == nullptr) {
        qCritical().noquote() << QStringLiteral("The first scene '%1' cannot be loaded from %2")
                                     .arg(options_.firstScene, run_->content.folder().root());
        return false;
    }
    run_->scenes.setActiveScene(scene);
    return true;
}

platform::FrameLoop& Application::frameLoop() const { return run_->loop; }
platform::Injector& Application::runScope() const { return run_->runScope; }
platform::SceneManager& Application::scenes() const { return run_->scenes; }
platform::ContentLoader& Application::content() const { return run_->content; }
platform::SettingsStore& Application::settings() const { return run_->settings; }
platform::DataFolder& Application::dataFolder() const { return run_->dataFolder; }
QQmlEngine& Application::engine() const { return run_->engine; }
QQuickWindow& Application::window() const { return *run_->window; }

} // namespace pneumora
