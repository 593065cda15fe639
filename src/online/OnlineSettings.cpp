/*
 * Picks one service address from the command line or the settings store and lets it through only
 * if it is a web address.
 */
#include "OnlineSettings.h"

#include "ApplicationArguments.h"
#include "Injector.h"
#include "SettingsStore.h"
#include "WebRequest.h"

#include <QLoggingCategory>

namespace pneumora {

namespace {

Q_LOGGING_CATEGORY(onlineLog, "pneumora.online", QtInfoMsg)

QString optionValue(const QStringList& arguments, const QString& name) {
    // The first match wins. An option that is the last argument has no value and is passed over;
    // "--option=" gives an empty text, which sends the caller on to the store.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == name && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(name + QLatin1Char('='))) {
            return arguments[i].mid(name.size() + 1);
        }
    }
    return {};
}

} // namespace

QString OnlineAddressSetting(platform::Injector& injector, const QString& option, const QString& key,
                             const char* what) {
    // Either service may be absent from the injector; with neither, the result is an empty address
    // and no warning.
    const auto* arguments = injector.find<ApplicationArguments>();
    QString address = arguments != nullptr ? optionValue(arguments->values, option) : QString();
    if (const auto* store = injector.find<platform::SettingsStore>(); address.isEmpty() && store != nullptr) {
        address = store->getString(key);
    }
    if (!address.isEmpty() && !web::isWebAddress(QUrl(address))) {
        qCWarning(onlineLog).noquote()
            << QStringLiteral("The %1 address is not an http or https address; it is not used")
                   .arg(QString::fromLatin1(what));
        return {};
    }
    return address;
}

} // namespace pneumora
