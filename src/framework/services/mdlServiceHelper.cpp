/*
 * Looks up the logger service once, on the first logging call, and keeps the outcome, so a service
 * registered later goes unnoticed.
 */
#include "mdlServiceHelper.h"

#include "ImdlLoggerService.h"
#include "mdlServiceLocator.h"

namespace pneumora {

void mdlServiceHelper::Logger::Initialize() {
    if (initialized) {
        return;
    }
    initialized = true;
    if (const auto* locator = mdlServiceLocator::Instance()) {
        _cachedService = locator->GetService<ImdlLoggerService>();
    }
    serviceIsLoaded = _cachedService != nullptr;
}

} // namespace pneumora
