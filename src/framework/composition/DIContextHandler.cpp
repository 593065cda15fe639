/*
 * Ties the main store's life to this component: destroying it disposes the store, unless injection
 * never took place.
 */
#include "DIContextHandler.h"

#include "DIManager.h"
#include "Injector.h"
#include "MainStore.h"

namespace pneumora {

void DIContextHandler::inject(platform::Injector& injector) {
    _diManager = &injector.get<DIManager>();
}

void DIContextHandler::onDestroyed() {
    if (_diManager != nullptr) {
        _diManager->ResolveMainStore().Dispose();
    }
}

} // namespace pneumora
