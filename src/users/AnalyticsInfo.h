#pragma once

#include <QString>

namespace platform {
class Injector;
class SettingsStore;
} // namespace platform

namespace pneumora {

// The user's data-usage record: consent, opt-out and the installation id, one per run and persisted at
// once in the key-value store ("Analytics_UserGaveConsent" and "Analytics_UserOptedOut" as 1 or 0,
// "Analytics_InstallationId" as text). The first run makes the installation id.
class AnalyticsInfo {
public:
    static inline const QString UserGaveConsentKey = QStringLiteral("Analytics_UserGaveConsent");
    static inline const QString UserOptedOutKey = QStringLiteral("Analytics_UserOptedOut");
    static inline const QString InstallationIdKey = QStringLiteral("Analytics_InstallationId");

    explicit AnalyticsInfo(platform::Injector& container);
    explicit AnalyticsInfo(platform::SettingsStore& store);

    bool UserGaveConsent() const { return _userGaveConsent; }
    void SetUserGaveConsent(bool value);
    bool UserOptedOut() const { return _userOptedOut; }
    void SetUserOptedOut(bool value);
    const QString& InstallationId() const { return _installationId; }
    void SetInstallationId(const QString& value);
    bool CanTrackUser() const { return _userGaveConsent && !_userOptedOut; }

private:
    platform::SettingsStore& _store;
    bool _userGaveConsent = false;
    bool _userOptedOut = false;
    QString _installationId;
};

} // namespace pneumora
