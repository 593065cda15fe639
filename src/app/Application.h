#pragma once

#include "ApplicationOptions.h"

#include <QObject>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace platform {
class ContentLoader;
class DataFolder;
class FrameLoop;
class Injector;
class SceneManager;
class SettingsStore;
} // namespace platform

namespace pneumora {

// The application root: builds one run (settings, data folder, frame loop, QML engine, scenes, content
// and the window on the first scene) and tears it down again. Nothing of a run outlives `stop`, so one
// process (a test) can start and stop the application many times. A QGuiApplication must exist.
class Application : public QObject {
    Q_OBJECT

public:
    explicit Application(ApplicationOptions options, QObject* parent = nullptr);
    ~Application() override;

    // Builds the run and shows the window on the first scene. False, with the reason logged, when the
    // window or the first scene cannot be made; nothing of the run is left then.
    bool start();
    // Unloads every scene with its hooks, closes the window and drops the run. Safe to call twice.
    void stop();
    bool isRunning() const { return run_ != nullptr; }

    const ApplicationOptions& options() const { return options_; }

    // The parts of the running run; only while isRunning().
    platform::FrameLoop& frameLoop() const;
    platform::Injector& runScope() const;
    platform::SceneManager& scenes() const;
    platform::ContentLoader& content() const;
    platform::SettingsStore& settings() const;
    platform::DataFolder& dataFolder() const;
    QQmlEngine& engine() const;
    QQuickWindow& window() const;

Q_SIGNALS:
    // The run's scenes asked to quit (a normal run then ends the event loop).
    void quitRequested();

private:
    struct Run;

    bool openWindow();
    bool loadFirstScene();

    ApplicationOptions options_;
    std::unique_ptr<Run> run_;
};

} // namespace pneumora
