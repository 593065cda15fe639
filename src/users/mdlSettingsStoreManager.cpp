/*
 * Chooses the settings store in use, the one handed over or else a default of its own, and turns
 * setting types into that store's string keys.
 */
#include "mdlSettingsStoreManager.h"

#include "SettingsStore.h"

#include <QMetaEnum>
#include <memory>

namespace pneumora {
namespace {

platform::SettingsStore* g_store = nullptr;

platform::SettingsStore& DefaultStore() {
    // Built on the first call and kept until the program ends; it is not created while a
    // handed-over store is in use.
    static const std::unique_ptr<platform::SettingsStore> store = std::make_unique<platform::SettingsStore>();
    return *store;
}

} // namespace

void mdlSettingsStoreManager::UseStore(platform::SettingsStore* store) {
    g_store = store;
}

platform::SettingsStore& mdlSettingsStoreManager::Store() {
    return g_store != nullptr ? *g_store : DefaultStore();
}

bool mdlSettingsStoreManager::HasKey(mdlUserSettingType userSettingType) {
    return Store().has(Key(userSettingType));
}

QString mdlSettingsStoreManager::Key(mdlUserSettingType userSettingType) {
    const char* name =
        QMetaEnum::fromType<mdlUserSettingType>().valueToKey(static_cast<int>(userSettingType));
    // A value without an enumerator has no name and is keyed by its digits, so an unnamed 999
    // gives "999".
    return name != nullptr ? QString::fromLatin1(name) : QString::number(static_cast<int>(userSettingType));
}

} // namespace pneumora
