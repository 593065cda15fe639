#include "ApplicationStartup.h"

#include "EventBuses.h"
#include "PanelContextResolver.h"
#include "RunScenes.h"
#include "mdlBootstrapper.h"
#include "mdlSettingsStoreManager.h"

namespace pneumora {

ApplicationStartup::ApplicationStartup(platform::Injector& runScope, platform::SceneManager& scenes,
                                       platform::SettingsStore& settings) {
    mdlBootstrapper::Initiailze();
    mdlSettingsStoreManager::UseStore(&settings);
    RunScenes::Use(&scenes);
    InstallEventBuses(runScope);
    InstallPanels(runScope);
}

ApplicationStartup::~ApplicationStartup() {
    RunScenes::Use(nullptr);
    mdlSettingsStoreManager::UseStore(nullptr);
    mdlBootstrapper::Shutdown();
}

} // namespace pneumora
