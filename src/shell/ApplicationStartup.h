#pragma once

#include <QStringList>

namespace platform {
class Injector;
class SceneManager;
class SettingsStore;
} // namespace platform

namespace pneumora {

// What a run of the application needs of events, services and settings before its first scene loads,
// and gives back when it ends. Build it once the run's store, injector and scene manager exist and
// before the first scene loads; it must go after the scenes are unloaded and before the run-wide
// injector is cleared.
//
// It runs the start-up step (the service locator with its services), binds the twelve event buses and
// the resolver of panel contexts in the run-wide injector, and makes the run's settings store and scene
// manager the ones that the user settings, the single instances and the routine runner use.
// The command-line arguments go into the run-wide injector for the components that read their own
// options.
class ApplicationStartup {
public:
    ApplicationStartup(platform::Injector& runScope, platform::SceneManager& scenes,
                       platform::SettingsStore& settings, const QStringList& arguments = {});
    ~ApplicationStartup();
    ApplicationStartup(const ApplicationStartup&) = delete;
    ApplicationStartup& operator=(const ApplicationStartup&) = delete;
};

} // namespace pneumora
