/*
 * Keeps the analytics switch as an integer in the current settings store, reading it back on each
 * question instead of caching it.
 */
#include "mdlSimulatorAnalytics.h"

#include "SettingsStore.h"
#include "UserSettingKeys.h"
#include "mdlSettingsStoreManager.h"

namespace pneumora {

bool mdlSimulatorAnalytics::Enabled() {
    auto& store = mdlSettingsStoreManager::Store();
    if (!store.has(UserSettingKeys::kUseAnalytics)) {
        store.setInt(UserSettingKeys::kUseAnalytics, 1);
    }
    // Exactly 1 counts as on; a stored 2 reads as off.
    return store.getInt(UserSettingKeys::kUseAnalytics) == 1;
}

void mdlSimulatorAnalytics::SetEnabled(bool enabled) {
    mdlSettingsStoreManager::Store().setInt(UserSettingKeys::kUseAnalytics, enabled ? 1 : 0);
}

} // namespace pneumora
