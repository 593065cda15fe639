/*
 * Registers the application root and the objects it needs in the run's injector, and disposes the
 * root when the run ends.
 */
#include "esAddressableLoadingEventManagerInstaller.h"

#include "AnalyticsInfo.h"
#include "ContentLoader.h"
#include "DIManager.h"
#include "Injector.h"
#include "LocalizationSettings.h"
#include "MainStore.h"
#include "SessionInfo.h"

namespace pneumora {

esAddressableLoadingEventManagerInstaller::esAddressableLoadingEventManagerInstaller(
    platform::Injector& runScope)
    : m_RunScope(runScope) {
    Install(runScope);
}

esAddressableLoadingEventManagerInstaller::~esAddressableLoadingEventManagerInstaller() {
    // Uses find, not get, so that ending a run that never needed the root doesn't build one just
    // to dispose it.
    if (auto* root = m_RunScope.find<DIManager>()) {
        root->Dispose();
    }
}

void esAddressableLoadingEventManagerInstaller::Install(platform::Injector& runScope) {
    runScope.bind<MainStore>();
    runScope.bind<SessionInfo>();
    runScope.bind<AnalyticsInfo>();
    runScope.bind<DIManager>();
    // Panel managers ask for their contexts under the panels' interface: the root answers.
    runScope.bindFactory<IPanelContextResolver>([](platform::Injector& injector) {
        // The shared_ptr has an empty owner and only points at the root, so releasing it never
        // deletes the DIManager, which the injector keeps.
        return std::shared_ptr<IPanelContextResolver>(std::shared_ptr<void>(), &injector.get<DIManager>());
    });
    runScope.bindFactory<LocalizationSettings>([](platform::Injector& injector) {
        return std::make_shared<LocalizationSettings>(injector.get<platform::ContentLoader>());
    });
}

} // namespace pneumora
