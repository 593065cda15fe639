/*
 * Connects the run's store, scene manager and injector to the static users of them for as long as
 * the object lives.
 */
#include "ApplicationStartup.h"

#include "ApplicationArguments.h"
#include "EventBuses.h"
#include "Injector.h"
#include "PanelContextResolver.h"
#include "RunScenes.h"
#include "WebServices.h"
#include "mdlBootstrapper.h"
#include "mdlSettingsStoreManager.h"

namespace pneumora {

ApplicationStartup::ApplicationStartup(platform::Injector& runScope, platform::SceneManager& scenes,
                                       platform::SettingsStore& settings, const QStringList& arguments) {
    mdlBootstrapper::Initiailze();
    mdlSettingsStoreManager::UseStore(&settings);
    RunScenes::Use(&scenes);
    InstallEventBuses(runScope);
    InstallPanels(runScope);
    // The arguments are copied into a shared instance, so components can read them after the
    // caller's list is gone.
    runScope.addInstance(std::make_shared<ApplicationArguments>(ApplicationArguments{arguments}));
    InstallWebServices(runScope, settings, arguments);
}

ApplicationStartup::~ApplicationStartup() {
    // The static pointers are only borrowed, so they are reset here; the bindings made in the
    // injector stay until its owner clears it.
    RunScenes::Use(nullptr);
    mdlSettingsStoreManager::UseStore(nullptr);
    mdlBootstrapper::Shutdown();
}

} // namespace pneumora
