/*
 * Posts JSON requests to one endpoint and hands the parsed replies to callbacks. The session calls
 * build on GetMetaDataAsync and GetSessionDataAsync, which both go through PostAsync; a failure
 * travels up as nullopt and reaches a Result callback as false. The calls share the session name,
 * the last change time and the error texts. Until Configure has given an address, requests fail at
 * once.
 */
#include "CrvRemoteAPI.h"

#include "WebRequestTask.h"

#include <QLoggingCategory>
#include <QUrlQuery>

namespace pneumora {

namespace {
Q_LOGGING_CATEGORY(remoteLog, "pneumora.remote", QtInfoMsg)
constexpr std::chrono::seconds kTransferTimeout{15};
} // namespace

void CrvRemoteAPI::Configure(const QUrl& baseAddress, const QString& accessKey) {
    QString base = baseAddress.toString();
    // Trailing slashes would otherwise double up with the one that starts the path.
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    _endpoint = QUrl(base + QStringLiteral("/api/PostGetValueChanges"));
    QUrlQuery query;
    // Encoding first turns a+b into a%2Bb; QUrlQuery would leave the plus sign alone, and servers
    // commonly read it as a blank.
    query.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(accessKey)));
    _endpoint.setQuery(query);
}

void CrvRemoteAPI::PostAsync(const QByteArray& jsonContent,
                             std::function<void(std::optional<QString>)> done) {
    // On this path done runs before PostAsync returns, so callers must be ready for it at once.
    if (!IsConfigured()) {
        LastHTTPcode = QStringLiteral("no remote-session address");
        LastError.clear();
        done(std::nullopt);
        return;
    }
    postJson(
        *_network, _endpoint, jsonContent,
        [this, alive = _alive, done = std::move(done)](const WebResponse& response) {
            // The lambda holds its own reference to the flag and can read it after the client is
            // gone. Nothing of this may be touched then, and done is not called.
            if (!*alive) {
                return;
            }
            if (response.ok()) {
                LastHTTPcode.clear();
                done(response.body);
                return;
            }
            LastHTTPcode = response.failure->ErrorText();
            LastError = response.failure->ResponseBody().value_or(QString());
            done(std::nullopt);
        },
        kTransferTimeout);
}

void CrvRemoteAPI::GetMetaDataAsync(std::function<void(std::optional<SessionMetaData>)> done) {
    const GetRequestData request{QStringLiteral("meta"), SessionName, kMinimumRemoteDate};
    PostAsync(request.ToJson(), [this, done = std::move(done)](std::optional<QString> reply) {
        if (!reply) {
            done(std::nullopt);
            return;
        }
        try {
            // When parsing throws, the assignment does not happen, and LastMetaData keeps its
            // earlier value.
            LastMetaData = ReadSessionMetaData(*reply);
        } catch (const RemoteReplyError& error) {
            LastHTTPcode = QString::fromLatin1(error.what());
            LastError = reply->left(200);
            qCWarning(remoteLog).noquote()
                << "Remote session: the metadata reply is not readable:" << error.what();
            done(std::nullopt);
            return;
        }
        done(LastMetaData);
    });
}

void CrvRemoteAPI::GetSessionDataAsync(bool all, std::function<void(std::optional<DataUpdateOutput>)> done) {
    const GetRequestData request{all ? QStringLiteral("all") : QStringLiteral("new"), SessionName,
                                 _lastDateTime};
    PostAsync(request.ToJson(), [this, done = std::move(done)](std::optional<QString> reply) {
        if (!reply) {
            done(std::nullopt);
            return;
        }
        try {
            LastOutput = ReadDataUpdateOutput(*reply);
        } catch (const RemoteReplyError& error) {
            LastHTTPcode = QString::fromLatin1(error.what());
            // An unreadable reply may be long, so only its first 200 characters are kept.
            LastError = reply->left(200);
            qCWarning(remoteLog).noquote()
                << "Remote session: the update reply is not readable:" << error.what();
            done(std::nullopt);
            return;
        }
        done(LastOutput);
    });
}

void CrvRemoteAPI::ConnectToSessionAsync(const QString& sessionName, Result done) {
    // Must be set before the request, which reads it, and stays set even when the connection
    // fails.
    SessionName = sessionName;
    GetMetaDataAsync([this, done = std::move(done)](std::optional<SessionMetaData> meta) {
        if (meta) {
            _lastDateTime = meta->lastChangeTime;
        }
        done(meta.has_value());
    });
}

void CrvRemoteAPI::CheckSessionAsync(Result done) {
    // Unlike connecting, a check leaves _lastDateTime alone, so the next update request still
    // sends the time of the last data received.
    GetMetaDataAsync(
        [done = std::move(done)](std::optional<SessionMetaData> meta) { done(meta.has_value()); });
}

void CrvRemoteAPI::GetInitialParameterListAsync(Result done) {
    GetSessionDataAsync(true, [this, done = std::move(done)](std::optional<DataUpdateOutput> output) {
        if (output) {
            _lastDateTime = output->latestTimestamp;
        }
        done(output.has_value());
    });
}

void CrvRemoteAPI::GetParameterUpdateAsync(Result done) {
    GetSessionDataAsync(false, [this, done = std::move(done)](std::optional<DataUpdateOutput> output) {
        if (output) {
            // The time moves on only after a readable reply, so after a failed update the next one
            // asks with the same time again.
            _lastDateTime = output->latestTimestamp;
        }
        done(output.has_value());
    });
}

} // namespace pneumora
