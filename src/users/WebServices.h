#pragma once

#include <QStringList>

namespace platform {
class Injector;
class SettingsStore;
} // namespace platform

namespace pneumora {

// Binds the web-service settings and the remembered password as run-wide single instances and registers
// the web login service ("Loaded Login service"). The settings are read when first asked for, from the
// store, the content folder's pages and the command line.
void InstallWebServices(platform::Injector& runScope, platform::SettingsStore& store,
                        const QStringList& arguments);

// T from the injector, or null when nothing provides it (a component tested without the run's bindings).
template <typename T, typename Injector> T* tryGet(Injector& injector) {
    try {
        return &injector.template get<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace pneumora
