/*
 * Registers how the web services are made. The two factories run later, on request, while the
 * login service is created at once.
 */
#include "WebServices.h"

#include "ContentLoader.h"
#include "CredentialStore.h"
#include "Injector.h"
#include "SettingsStore.h"
#include "WebServicesSettings.h"
#include "mdlLoginService.h"
#include "mdlServiceHelper.h"
#include "mdlServiceLocator.h"
#include "mdlSettingsStoreManager.h"

namespace pneumora {

void InstallWebServices(platform::Injector& runScope, platform::SettingsStore& store,
                        const QStringList& arguments) {
    // The store is captured by reference and must outlive the bindings; the arguments are copied.
    // The content loader is looked up when the factory runs, not at installation, and may be
    // absent.
    runScope.bindFactory<WebServicesSettings>([&store, arguments](platform::Injector& injector) {
        const auto* content = injector.find<platform::ContentLoader>();
        const QString folder = content != nullptr ? content->folder().root() : QString();
        return std::make_shared<WebServicesSettings>(WebServicesSettings::Read(store, folder, arguments));
    });
    runScope.bindFactory<RememberedPassword>([&store](platform::Injector&) {
        auto password = std::make_shared<RememberedPassword>(std::make_shared<KeychainCredentialStore>());
        // A password that an older version kept in the settings moves into the credential store.
        const QString key = mdlSettingsStoreManager::Key(mdlUserSettingType::Password);
        // The value has to be read before the key is removed, since Load needs it afterwards.
        const QString leftInSettings = store.getString(key);
        store.remove(key);
        password->Load(leftInSettings);
        return password;
    });
    // Without a locator the login service is neither created nor logged.
    if (auto* locator = mdlServiceLocator::Instance()) {
        locator->RegisterService<mdlLoginService>(std::make_shared<mdlLoginService>());
        mdlServiceHelper::Logger::Log(QStringLiteral("Loaded Login service"));
    }
}

} // namespace pneumora
