/*
 * Reads the three values from the store once at construction and answers from memory afterwards;
 * the setters change the memory and the store together. Absent flags read as 0, so a new user has
 * neither consented nor opted out, and CanTrackUser is false.
 */
#include "AnalyticsInfo.h"

#include "Injector.h"
#include "SettingsStore.h"

#include <QUuid>

namespace pneumora {

AnalyticsInfo::AnalyticsInfo(platform::Injector& container)
    : AnalyticsInfo(container.get<platform::SettingsStore>()) {}

AnalyticsInfo::AnalyticsInfo(platform::SettingsStore& store)
    : _store(store)
    , _userGaveConsent(store.getInt(UserGaveConsentKey, 0) == 1)
    , _userOptedOut(store.getInt(UserOptedOutKey, 0) == 1)
    , _installationId(store.getString(InstallationIdKey)) {
    // The setter also stores the new id, so the next run finds the same one.
    if (_installationId.isEmpty()) {
        SetInstallationId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    }
}

void AnalyticsInfo::SetUserGaveConsent(bool value) {
    _userGaveConsent = value;
    _store.setInt(UserGaveConsentKey, value ? 1 : 0);
}

void AnalyticsInfo::SetUserOptedOut(bool value) {
    _userOptedOut = value;
    _store.setInt(UserOptedOutKey, value ? 1 : 0);
}

void AnalyticsInfo::SetInstallationId(const QString& value) {
    _installationId = value;
    _store.setString(InstallationIdKey, value);
}

} // namespace pneumora
