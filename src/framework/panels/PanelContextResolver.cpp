/*
 * Resolves panel contexts by passing the run's localization bus and the current localizer factory
 * to PanelContextDiManager, which does the assembling.
 */
#include "PanelContextResolver.h"

#include "Injector.h"
#include "PanelContextDiManager.h"

namespace pneumora {

// The bus is held by reference, so it must outlive this resolver.
PanelContextResolver::PanelContextResolver(platform::Injector& runScope)
    : _localizeEventManager(runScope.get<EventManager<LocalizeEventType>>()) {}

std::shared_ptr<PanelContext> PanelContextResolver::ResolvePanelContext(QQuickItem* uiDocument,
                                                                        LocalizationType localizationType) {
    return PanelContextDiManager::CreatePanelContext(_localizeEventManager, uiDocument, localizationType,
                                                     _makeHelper);
}

// Affects only contexts resolved afterwards; those already handed out keep the localizer they were
// built with, or none.
void PanelContextResolver::SetLocalizationHelperFactory(LocalizationHelperFactory makeHelper) {
    _makeHelper = std::move(makeHelper);
}

void InstallPanels(platform::Injector& runScope) {
    runScope.bind<IPanelContextResolver, PanelContextResolver>();
}

} // namespace pneumora
