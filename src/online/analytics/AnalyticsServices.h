#pragma once

#include "AnalyticsInterfaces.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <memory>
#include <optional>
#include <utility>

namespace pneumora {

// Resolves the events endpoint once (the runtime configuration) and hands it to every caller.
using EndpointTask = std::function<void(std::function<void(const QString& endpoint)>)>;

// Posts a batch to the events endpoint of the runtime configuration: true for a status below 400. An
// empty batch text is no request and counts as sent; an empty endpoint fails every send quietly.
class CloudAnalyticsService final : public IAnalyticsService {
public:
    explicit CloudAnalyticsService(EndpointTask apiUrlTask);
    ~CloudAnalyticsService() override;
    // Only the awaited form is offered.
    void Send(const QString& content) override;
    void SendAsync(const QString& content, SendDone done) override;
    // Abandons the posts in flight.
    void Dispose() override;

private:
    void Post(const QString& content, SendDone done);

    EndpointTask _apiUrlTask;
    std::optional<QString> _apiUrl;
    std::vector<std::pair<QString, SendDone>> _waiting;
    std::unique_ptr<QNetworkAccessManager> _network = std::make_unique<QNetworkAccessManager>();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Stands in for the upload without sending anything: each send waits its step's delay (loop time) and
// answers with its step's flag, cycling through the steps. Chosen only by an explicit setting.
class DebugAnalyticsService final : public QObject, public IAnalyticsService {
public:
    using Step = std::pair<int, bool>; // delay in milliseconds, success
    explicit DebugAnalyticsService(std::vector<Step> delays);
    void Send(const QString& content) override;
    void SendAsync(const QString& content, SendDone done) override;

private:
    std::vector<Step> _delays;
    std::size_t _currentDelayIndex = 0;
};

} // namespace pneumora
