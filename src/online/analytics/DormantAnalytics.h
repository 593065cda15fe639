#pragma once

#include "AnalyticsInterfaces.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>

namespace pneumora {

// Pieces of the analytics that the running pipeline does not use; kept small and built nowhere.

// Sends each event at once as a one-element batch through the fire-and-forget send.
class ImmediateAnalyticsDispatcher final : public IAnalyticsDispatcher {
public:
    ImmediateAnalyticsDispatcher(std::shared_ptr<IAnalyticsService> analyticsService,
                                 std::shared_ptr<IAnalyticsEventsSerializer> serializer);
    void Dispatch(AnalyticsEvent analyticsEvent) override;
    void Flush() override {}
    void Dispose() override {}

private:
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<IAnalyticsEventsSerializer> _serializer;
};

// Stores nothing.
class DummyBufferStorageService final : public IBufferStorageService {
public:
    void EnqueueLinesAsync(const QStringList&, Done done = {}) override {
        if (done) {
            done();
        }
    }
    void DequeueLinesAsync(LinesDone done) override { done({}); }
    void Dispose() override {}
};

// A token for the analytics endpoint from the development server ("/api/auth/installation").
class AnalyticsAuthenticationManager {
public:
    AnalyticsAuthenticationManager(QString installationId, QUrl developmentServer);
    // The kept token, fetched first when there is none; empty when it could not be had.
    void GetAuthTokenAsync(std::function<void(const QString&)> done);
    void InvalidateToken() { _token.reset(); }

private:
    QString _installationId;
    QUrl _server;
    std::optional<QString> _token;
    std::vector<std::function<void(const QString&)>> _waiting;
    QNetworkAccessManager _network;
};

// Posts to a fixed address with the bearer token; a 401 forgets the token so that the next send asks for
// a new one.
class AuthorizedCloudAnalyticsService final : public IAnalyticsService {
public:
    AuthorizedCloudAnalyticsService(std::shared_ptr<AnalyticsAuthenticationManager> authManager, QUrl apiUrl);
    void Send(const QString& content) override;
    void SendAsync(const QString& content, SendDone done) override;

private:
    std::shared_ptr<AnalyticsAuthenticationManager> _authManager;
    QUrl _apiUrl;
    QNetworkAccessManager _network;
};

// An older buffer manager: a queue and a sending list, each flush posted with up to three attempts five
// seconds apart; a batch that still fails goes back to the front of the queue. It names a file
// ("analytics_events.json") that it never writes.
class AnalyticsBufferManager final : public QObject, public IAnalyticsBufferManager {
public:
    AnalyticsBufferManager(std::shared_ptr<IAnalyticsService> service, QString filePath);
    void EnqueueEvent(AnalyticsEvent analyticsEvent) override { _queue.push_back(std::move(analyticsEvent)); }
    void FlushAsync(Done done = {}) override;
    void Dispose() override {}
    static inline const QString FileName = QStringLiteral("analytics_events.json");

private:
    void Attempt(int attempt, Done done);

    std::shared_ptr<IAnalyticsService> _service;
    QString _filePath;
    std::deque<AnalyticsEvent> _queue;
    AnalyticsEvents _sending;
};

} // namespace pneumora
