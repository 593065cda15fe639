#pragma once

#include "IPanelContextResolver.h"

namespace platform {
class Injector;
}

namespace pneumora {

// The resolver of panel contexts over the run's localization bus and a localizer factory. Until the
// composition root gives it a factory, contexts have no localizer and panels show their documents'
// texts as they are.
class PanelContextResolver final : public IPanelContextResolver {
public:
    explicit PanelContextResolver(platform::Injector& runScope);

    std::shared_ptr<PanelContext> ResolvePanelContext(QQuickItem* uiDocument,
                                                      LocalizationType localizationType) override;

    void SetLocalizationHelperFactory(LocalizationHelperFactory makeHelper);

private:
    EventManager<LocalizeEventType>& _localizeEventManager;
    LocalizationHelperFactory _makeHelper;
};

// Binds IPanelContextResolver to a PanelContextResolver for the run; the composition root may bind its
// own afterwards.
void InstallPanels(platform::Injector& runScope);

} // namespace pneumora
