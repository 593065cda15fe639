/*
 * Gathers the web-service settings in layers, each written over the one before: member defaults
 * and packaged pages, then the settings store, then the command line. The order of the steps in
 * Read is what gives the later sources precedence. Only non-empty command-line values replace
 * anything. UserInfoUrl derives the login address from the resulting portal base.
 */
#include "WebServicesSettings.h"

#include "SettingsStore.h"

#include <QDir>
#include <array>
#include <functional>

namespace pneumora {

namespace {

// The value after "--name" (or in "--name=value"); empty when absent.
QString optionValue(const QStringList& arguments, const QString& name) {
    // The first usable match wins. With the name "portal", both "--portal abc" and "--portal=abc"
    // give "abc", while "--portal" as the last argument has no value and gives an empty string.
    const QString option = QStringLiteral("--") + name;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        // The "=" belongs to the prefix, so a search for "tracker" does not match
        // "--tracker-user=abc".
        if (arguments[i].startsWith(option + QLatin1Char('='))) {
            return arguments[i].mid(option.size() + 1);
        }
    }
    return {};
}

// Removes every slash at the end, so "abc//" becomes "abc" and a path starting with "/" can be
// appended without doubling it.
QString withoutTrailingSlash(QString text) {
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

QUrl WebServicesSettings::UserInfoUrl() const {
    // An empty result is rejected by web::isWebAddress, so a login without a portal fails before a
    // request is sent.
    if (PortalBaseUrl.isEmpty()) {
        return {};
    }
    QUrl url(withoutTrailingSlash(PortalBaseUrl.toString()) + QStringLiteral("/.oauth/userinfo"));
    url.setQuery(QStringLiteral("noredirect"));
    return url;
}

WebServicesSettings WebServicesSettings::Read(const platform::SettingsStore& store,
                                              const QString& contentFolder, const QStringList& arguments) {
    WebServicesSettings settings;
    const QDir pages(contentFolder + QStringLiteral("/web"));
    const auto page = [&pages](const char* file) {
        return QUrl::fromLocalFile(pages.absoluteFilePath(QString::fromLatin1(file)));
    };
    settings.PrivacyPolicyUrl = page("privacy-policy.html");
    settings.EulaUrl = page("licence-agreement.html");
    settings.RegisterUserUrl = page("register.html");
    settings.ManualUrl = page("manual.html");
    settings.ResetPasswordUrl = page("reset-password.html");

    // The pointers lead into the local settings object, so the loop below writes straight into its
    // fields. A new address needs a row here to be read from the store.
    const std::array<std::pair<const char*, QUrl*>, 7> urls = {{
        {"RemoteRuntimeConfigUrl", &settings.RemoteRuntimeConfigUrl},
        {"PortalBaseUrl", &settings.PortalBaseUrl},
        {"PrivacyPolicyUrl", &settings.PrivacyPolicyUrl},
        {"EulaUrl", &settings.EulaUrl},
        {"RegisterUserUrl", &settings.RegisterUserUrl},
        {"ManualUrl", &settings.ManualUrl},
        {"ResetPasswordUrl", &settings.ResetPasswordUrl},
    }};
    for (const auto& [key, url] : urls) {
        const QString stored = store.getString(QString::fromLatin1(key));
        // An empty stored value is ignored, so a page keeps its packaged address.
        if (!stored.isEmpty()) {
            *url = QUrl(stored);
        }
    }
    const std::array<std::pair<const char*, QString*>, 5> texts = {{
        {"PrivacyMailAddress", &settings.PrivacyMailAddress},
        {"trackerBaseRestURL", &settings.trackerBaseRestURL},
        {"trackerUser", &settings.trackerUser},
        {"trackerProjectKey", &settings.trackerProjectKey},
        {"issueType", &settings.issueType},
    }};
    for (const auto& [key, text] : texts) {
        *text = store.getString(QString::fromLatin1(key), *text);
    }
    settings.defaultPriorityID =
        store.getInt(QStringLiteral("defaultPriorityID"), settings.defaultPriorityID);

    // This comes before the single-service options so that they can override it. The value "abc/"
    // sets the portal to "abc" and the tracker to "abc/tracker/api"; a "--tracker" value then
    // replaces only the latter.
    const QString services = withoutTrailingSlash(optionValue(arguments, QStringLiteral("web-services")));
    if (!services.isEmpty()) {
        settings.PortalBaseUrl = QUrl(services);
        settings.RemoteRuntimeConfigUrl = QUrl(services + QStringLiteral("/config/runtime-config.prod.json"));
        settings.trackerBaseRestURL = services + QStringLiteral("/tracker/api");
    }
    if (const QString portal = optionValue(arguments, QStringLiteral("portal")); !portal.isEmpty()) {
        settings.PortalBaseUrl = QUrl(portal);
    }
    if (const QString config = optionValue(arguments, QStringLiteral("runtime-config-url"));
        !config.isEmpty()) {
        settings.RemoteRuntimeConfigUrl = QUrl(config);
    }
    if (const QString tracker = optionValue(arguments, QStringLiteral("tracker")); !tracker.isEmpty()) {
        settings.trackerBaseRestURL = tracker;
    }
    // The project key, issue type and priority have no option here, so only the store changes
    // their defaults.
    if (const QString user = optionValue(arguments, QStringLiteral("tracker-user")); !user.isEmpty()) {
        settings.trackerUser = user;
    }
    return settings;
}

} // namespace pneumora
