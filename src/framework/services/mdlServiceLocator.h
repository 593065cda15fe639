#pragma once

#include "TypeName.h"

#include <QString>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace pneumora {

// Holds the application's long-lived services by the type they were registered under (an interface
// or a class, as the caller chooses). Filled once at start-up and read by whoever needs a service.
class mdlServiceLocator {
public:
    static void Initialize();
    static mdlServiceLocator* Instance() { return s_Instance.get(); }
    // Ends the run's services, so that a test process can start the application again.
    static void Shutdown();

    // A second service under the same type is refused with an error; the first one stays.
    template <typename T> void RegisterService(std::shared_ptr<T> service);

    // The service registered under T, or null with an error when there is none.
    template <typename T> std::shared_ptr<T> GetService() const;

private:
    static void LogError(const QString& message);

    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Services();
    static std::unique_ptr<mdlServiceLocator> s_Instance;
};

template <typename T> void mdlServiceLocator::RegisterService(std::shared_ptr<T> service) {
    auto& services = Services();
    if (services.contains(typeid(T))) {
        LogError(QStringLiteral("Service ") + TypeName<T>() + QStringLiteral(" already registered "));
        return;
    }
    services.emplace(typeid(T), std::move(service));
}

template <typename T> std::shared_ptr<T> mdlServiceLocator::GetService() const {
    const auto& services = Services();
    const auto entry = services.find(typeid(T));
    if (entry == services.end()) {
        LogError(QStringLiteral("Requested service ") + TypeName<T>() + QStringLiteral(" not found "));
        return nullptr;
    }
    return std::static_pointer_cast<T>(entry->second);
}

} // namespace pneumora
