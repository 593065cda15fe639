#pragma once

#include "mdlUserSettingType.h"

#include <QString>

namespace platform {
class SettingsStore;
}

namespace pneumora {

// Where the user settings live: the platform settings store of the run. The application hands its
// store over at start-up and tests hand over a private one; until then the store in the user's
// configuration folder is opened on first use.
class mdlSettingsStoreManager {
public:
    // store stays the caller's; null goes back to the store of the configuration folder.
    static void UseStore(platform::SettingsStore* store);
    static platform::SettingsStore& Store();

    // Whether the setting's key exists, whatever it holds.
    static bool HasKey(mdlUserSettingType userSettingType);

    // The key of a setting: its name, exactly.
    static QString Key(mdlUserSettingType userSettingType);
};

} // namespace pneumora
