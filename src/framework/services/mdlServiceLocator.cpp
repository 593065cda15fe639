/*
 * Keeps the locator object and the service map as separate statics, the map being built on first
 * use. Initialize replaces only the locator, while Shutdown also empties the map and so drops its
 * references to the services.
 */
#include "mdlServiceLocator.h"

#include <QDebug>

namespace pneumora {

std::unique_ptr<mdlServiceLocator> mdlServiceLocator::s_Instance;

void mdlServiceLocator::Initialize() {
    s_Instance = std::make_unique<mdlServiceLocator>();
}

void mdlServiceLocator::Shutdown() {
    Services().clear();
    s_Instance.reset();
}

void mdlServiceLocator::LogError(const QString& message) {
    qCritical().noquote() << message;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& mdlServiceLocator::Services() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    return services;
}

} // namespace pneumora
