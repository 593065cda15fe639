#include "DormantAnalytics.h"

#include "AnalyticsLog.h"
#include "JsonAnalyticsEventsSerializer.h"
#include "Routine.h"
#include "WebRequestTask.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace pneumora {

ImmediateAnalyticsDispatcher::ImmediateAnalyticsDispatcher(
    std::shared_ptr<IAnalyticsService> analyticsService,
    std::shared_ptr<IAnalyticsEventsSerializer> serializer)
    : _analyticsService(std::move(analyticsService))
    , _serializer(std::move(serializer)) {}

void ImmediateAnalyticsDispatcher::Dispatch(AnalyticsEvent analyticsEvent) {
    _analyticsService->Send(_serializer->Serialize({std::move(analyticsEvent)}));
}

AnalyticsAuthenticationManager::AnalyticsAuthenticationManager(QString installationId, QUrl developmentServer)
    : _installationId(std::move(installationId))
    , _server(std::move(developmentServer)) {}

void AnalyticsAuthenticationManager::GetAuthTokenAsync(std::function<void(const QString&)> done) {
    if (_token) {
        done(*_token);
        return;
    }
    _waiting.push_back(std::move(done));
    if (_waiting.size() > 1) {
        return;
    }
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("installation_id"), _installationId}})
                                .toJson(QJsonDocument::Compact);
    postJson(_network, _server.resolved(QUrl(QStringLiteral("/api/auth/installation"))), body,
             [this](const WebResponse& response) {
                 QString token;
                 if (response.ok()) {
                     token = QJsonDocument::fromJson(response.body.toUtf8())
                                 .object()
                                 .value(QStringLiteral("token"))
                                 .toString();
                 }
                 if (token.isEmpty()) {
                     qCWarning(analyticsLog).noquote()
                         << QStringLiteral("Failed to get analytics authentication token: ") +
                                (response.ok() ? QStringLiteral("no token") : response.failure->ErrorText());
                 } else {
                     qCInfo(analyticsLog) << "Analytics authentication token received successfully";
                     _token = token;
                 }
                 for (auto& waiting : std::exchange(_waiting, {})) {
                     waiting(token);
                 }
             });
}

AuthorizedCloudAnalyticsService::AuthorizedCloudAnalyticsService(
    std::shared_ptr<AnalyticsAuthenticationManager> authManager, QUrl apiUrl)
    : _authManager(std::move(authManager))
    , _apiUrl(std::move(apiUrl)) {}

void AuthorizedCloudAnalyticsService::Send(const QString&) {
    throw std::logic_error("AuthorizedCloudAnalyticsService sends batches only through SendAsync");
}

void AuthorizedCloudAnalyticsService::SendAsync(const QString& content, SendDone done) {
    _authManager->GetAuthTokenAsync([this, content, done = std::move(done)](const QString& token) {
        if (token.isEmpty()) {
            qCCritical(analyticsLog) << "Failed to obtain authentication token for analytics";
            done(false);
            return;
        }
        QNetworkRequest request(_apiUrl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setTransferTimeout(30000);
        QNetworkReply* reply = _network.post(request, content.toUtf8());
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, done] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status == 401) {
                qCWarning(analyticsLog) << "Authentication token expired or invalid, requesting new token";
                _authManager->InvalidateToken();
            }
            done(reply->error() == QNetworkReply::NoError && status > 0 && status < 400);
        });
    });
}

AnalyticsBufferManager::AnalyticsBufferManager(std::shared_ptr<IAnalyticsService> service, QString filePath)
    : _service(std::move(service))
    , _filePath(std::move(filePath)) {}

void AnalyticsBufferManager::FlushAsync(Done done) {
    if (_queue.empty() || !_sending.empty()) {
        if (done) {
            done();
        }
        return;
    }
    _sending.assign(_queue.begin(), _queue.end());
    _queue.clear();
    Attempt(1, std::move(done));
}

void AnalyticsBufferManager::Attempt(int attempt, Done done) {
    _service->SendAsync(JsonAnalyticsEventsSerializer().Serialize(_sending), [this, attempt,
                                                                              done](bool sent) {
        if (sent || attempt >= 3) {
            if (!sent) {
                _queue.insert(_queue.begin(), _sending.begin(), _sending.end());
            }
            _sending.clear();
            if (done) {
                done();
            }
            return;
        }
        platform::startRoutine(this,
                               [](AnalyticsBufferManager* self, int next, Done then) -> platform::Routine {
                                   co_await platform::waitSeconds(5.0);
                                   self->Attempt(next, std::move(then));
                               }(this, attempt + 1, done));
    });
}

} // namespace pneumora
