#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {
class SettingsStore;
}

namespace pneumora {

// The addresses of the web services and pages, and the bug tracker's account. Each is a key of the
// settings store (by the name below) and can be given on the command line for one run:
//   --web-services URL        every service at one address (the local stand-in): the portal, the
//                             runtime configuration at URL/config/runtime-config.prod.json and the
//                             tracker at URL/tracker/api
//   --portal URL, --runtime-config-url URL, --tracker URL   one service each, over --web-services
// The portal and the tracker have no address by default (no login, no bug report is sent); the pages
// default to the ones packaged with the application. The tracker's token is a secret: it is read from the
// credential store, or from the environment variable PNEUMORA_TRACKER_TOKEN, never from the settings.
struct WebServicesSettings {
    QUrl RemoteRuntimeConfigUrl;
    QUrl PortalBaseUrl;
    QUrl PrivacyPolicyUrl;
    QUrl EulaUrl;
    QUrl RegisterUserUrl;
    QUrl ManualUrl;
    QUrl ResetPasswordUrl;
    QString PrivacyMailAddress = QStringLiteral("privacy@pneumora.example");
    QString trackerBaseRestURL;
    QString trackerUser;
    QString trackerProjectKey = QStringLiteral("PNEU");
    QString issueType = QStringLiteral("Bug");
    int defaultPriorityID = 1;

    // The portal's user-info address: base, "/.oauth/userinfo", "?noredirect"; empty without a base.
    QUrl UserInfoUrl() const;

    // The store's values over the defaults (the pages in the content folder), then the command line's.
    static WebServicesSettings Read(const platform::SettingsStore& store, const QString& contentFolder,
                                    const QStringList& arguments);
};

// The environment variable that may hold the tracker's token for a run.
inline constexpr const char* kTrackerTokenEnvironment = "PNEUMORA_TRACKER_TOKEN";

} // namespace pneumora
