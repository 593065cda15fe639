/*
 * Finds the analytics endpoint address by trying sources in turn: the remote configuration, a
 * secondary address remembered from an earlier configuration, then the copy cached in the store or
 * packaged with the application. The first request starts the search, and callers that come
 * meanwhile wait in a list. Network replies arrive through callbacks and end in evaluate, which
 * picks the address, updates the store and calls finish. Failures are logged and reach the callers
 * as an empty address, not as an exception.
 */
#include "ConfigLoader.h"

#include "SettingsStore.h"
#include "UserSettingKeys.h"
#include "WebLog.h"
#include "WebRequest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <stdexcept>

namespace pneumora {

namespace {

constexpr std::chrono::seconds kTransferTimeout{15};

// The endpoint of a parsed configuration, or nothing when its "analytics" map lacks it.
std::optional<QString> endpointOf(const QJsonObject& config) {
    // A missing "analytics" map turns into an empty object, so the lookup needs no check of its
    // own.
    const QJsonValue value =
        config.value(QStringLiteral("analytics")).toObject().value(QStringLiteral("events_endpoint_url"));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// A configuration text as an object; throws with the reader's message when it is not one.
QJsonObject parse(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        throw std::runtime_error(error.errorString().toStdString() + " at offset " +
                                 std::to_string(error.offset));
    }
    if (!document.isObject()) {
        throw std::runtime_error("the configuration is not a JSON object");
    }
    return document.object();
}

} // namespace

ConfigLoader::ConfigLoader(QUrl configUrl, QString packagedFile, platform::SettingsStore& store,
                           QObject* parent)
    : QObject(parent)
    , _configUrl(std::move(configUrl))
    , _packagedFile(std::move(packagedFile))
    , _store(store)
    , _network(new QNetworkAccessManager(this)) {}

ConfigLoader::~ConfigLoader() = default;

void ConfigLoader::GetApiUrlAsync(std::function<void(const QString&)> done) {
    if (IsResolved()) {
        done(_apiUrl);
        return;
    }
    // Queued before the start, because without a usable remote address the whole search ends
    // inside start() and must already find this caller.
    _waiting.push_back(std::move(done));
    start();
}

void ConfigLoader::start() {
    if (_started) {
        return;
    }
    // Set before any work, so that later callers only join the list and no second search begins.
    _started = true;
    _cachedRuntimeConfigString = _store.getString(UserSettingKeys::kRuntimeConfig).toUtf8();
    // Read before the remote reply can replace it: an address that evaluate stores now is first
    // used by the next search.
    const QUrl secondary(_store.getString(UserSettingKeys::kRuntimeConfigSecondaryUrl));
    // Only an empty cache reads the packaged file. If that fails too, the empty text is stored,
    // and the next run tries the file again.
    if (_cachedRuntimeConfigString.isEmpty()) {
        _cachedRuntimeConfigString = LoadLocalRuntimeConfig(_packagedFile).value_or(QByteArray());
        _store.setString(UserSettingKeys::kRuntimeConfig, QString::fromUtf8(_cachedRuntimeConfigString));
    }
    GetRemoteRuntimeConfigAsync(_configUrl, [this, secondary](std::optional<QByteArray> primary) {
        // An empty reply counts as a failed one. Without a secondary address, evaluate gets the
        // empty result and uses the cached copy.
        if ((!primary || primary->isEmpty()) && !secondary.isEmpty()) {
            GetRemoteRuntimeConfigAsync(secondary,
                                        [this](std::optional<QByteArray> text) { evaluate(text); });
            return;
        }
        evaluate(primary);
    });
}

// Expects the cached text to be loaded already. The inner try forgives an unreadable remote text;
// the outer one turns other failures, such as an unreadable cached copy, into an empty address, so
// the waiting callers are answered.
void ConfigLoader::evaluate(std::optional<QByteArray> remote) {
    const bool isRemote = remote && !remote->isEmpty();
    try {
        std::optional<QString> endpoint;
        QJsonObject config;
        bool readable = true;
        try {
            config = parse(isRemote ? *remote : _cachedRuntimeConfigString);
        } catch (const std::exception& failure) {
            // A remote reply that is not a configuration (a portal's error page, say) is treated like one
            // without the endpoint, so the cached copy still serves.
            if (!isRemote) {
                throw;
            }
            qCWarning(webLog).noquote() << "The remote runtime config is not JSON:" << failure.what();
            readable = false;
        }
        if (readable) {
            endpoint = endpointOf(config);
            const QString secondary = config.value(QStringLiteral("secondary_config_url")).toString();
            // Stored only when present, so a configuration without the key leaves the remembered
            // address in place.
            if (!secondary.isEmpty()) {
                _store.setString(UserSettingKeys::kRuntimeConfigSecondaryUrl, secondary);
            }
        }
        if (endpoint) {
            // The cache is replaced only by a remote text that was readable and had the endpoint,
            // so a bad reply cannot displace a copy that works.
            if (isRemote) {
                _store.setString(UserSettingKeys::kRuntimeConfig, QString::fromUtf8(*remote));
            }
            _isInitialized = true;
            finish(*endpoint);
            return;
        }
        qCCritical(webLog) << "API URL not found in configuration";
        // Only the remote text has failed at this point, so the cached copy gets its turn. If the
        // cached copy was the one evaluated, nothing is left to try.
        if (isRemote) {
            const auto cached = endpointOf(parse(_cachedRuntimeConfigString));
            if (!cached) {
                throw std::runtime_error("the key events_endpoint_url is not in the analytics settings");
            }
            // An empty cached endpoint is not an error, but it does not count as initialized
            // either.
            if (!cached->isEmpty()) {
                _isInitialized = true;
                finish(*cached);
                return;
            }
        }
        finish({});
    } catch (const std::exception& failure) {
        qCCritical(webLog).noquote() << QStringLiteral("Error loading API URL: ") +
                                            QString::fromUtf8(failure.what());
        finish({});
    }
}

void ConfigLoader::finish(const QString& apiUrl) {
    _apiUrl = apiUrl;
    _finished = true;
    // The list is moved out first, so a callback that asks for the address again cannot change the
    // vector being walked.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& done : waiting) {
        done(_apiUrl);
    }
}

// Calls `done` once, with nothing on failure. For a missing or unsuitable address that happens
// before this method returns, otherwise when the reply has finished.
void ConfigLoader::GetRemoteRuntimeConfigAsync(const QUrl& configUrl,
                                               std::function<void(std::optional<QByteArray>)> done) {
    // No address is no failure: the cached or packaged copy serves.
    if (configUrl.isEmpty()) {
        qCInfo(webLog) << "No remote runtime config address is set";
        done(std::nullopt);
        return;
    }
    if (!web::isWebAddress(configUrl)) {
        qCWarning(webLog).noquote() << "Error loading remote runtime config: not an http or https address";
        done(std::nullopt);
        return;
    }
    QNetworkReply* reply = _network->get(web::makeRequest(configUrl, kTransferTimeout));
    // With the loader as context, the handler no longer runs once the loader is destroyed.
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // Deferred, since the reply is still emitting its signal and is read below.
        reply->deleteLater();
        if (web::failureOf(*reply) != web::ReplyFailure::None) {
            qCWarning(webLog).noquote()
                << QStringLiteral("Error loading remote runtime config: ") + web::errorText(*reply);
            done(std::nullopt);
            return;
        }
        done(reply->readAll());
    });
}

// Nothing means that the file could not be opened; an empty file gives an empty text. The caller
// treats both alike.
std::optional<QByteArray> ConfigLoader::LoadLocalRuntimeConfig(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(webLog).noquote() << QStringLiteral("Error loading local runtime config: ") +
                                            file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace pneumora
