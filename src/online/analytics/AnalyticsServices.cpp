#include "AnalyticsServices.h"

#include "AnalyticsLog.h"
#include "Routine.h"
#include "WebRequestTask.h"

#include <stdexcept>

namespace pneumora {

CloudAnalyticsService::CloudAnalyticsService(EndpointTask apiUrlTask)
    : _apiUrlTask(std::move(apiUrlTask)) {}

CloudAnalyticsService::~CloudAnalyticsService() {
    *_alive = false;
}

void CloudAnalyticsService::Send(const QString&) {
    throw std::logic_error("CloudAnalyticsService sends batches only through SendAsync");
}

void CloudAnalyticsService::SendAsync(const QString& content, SendDone done) {
    if (content.isEmpty() || !*_alive) {
        done(content.isEmpty());
        return;
    }
    if (_apiUrl) {
        Post(content, std::move(done));
        return;
    }
    // The first send asks for the endpoint; sends made meanwhile wait for the same answer.
    _waiting.emplace_back(content, std::move(done));
    if (_waiting.size() > 1) {
        return;
    }
    _apiUrlTask([this, alive = _alive](const QString& endpoint) {
        if (!*alive) {
            return;
        }
        _apiUrl = endpoint;
        auto waiting = std::exchange(_waiting, {});
        for (auto& [text, answer] : waiting) {
            Post(text, std::move(answer));
        }
    });
}

void CloudAnalyticsService::Post(const QString& content, SendDone done) {
    if (_apiUrl->isEmpty()) {
        done(false);
        return;
    }
    postJson(*_network, QUrl(*_apiUrl), content.toUtf8(),
             [content, done = std::move(done)](const WebResponse& response) {
                 if (response.ok()) {
                     qCInfo(analyticsLog).noquote()
                         << QStringLiteral("DEBUG - AnalyticsMiddleware: SENT ") + content;
                 } else {
                     qCWarning(analyticsLog).noquote() << QStringLiteral("Error sending content: ") +
                                                              QString::fromUtf8(response.failure->what());
                 }
                 done(response.ok());
             });
}

void CloudAnalyticsService::Dispose() {
    *_alive = false;
    _waiting.clear();
    _network.reset();
}

DebugAnalyticsService::DebugAnalyticsService(std::vector<Step> delays)
    : _delays(std::move(delays)) {}

void DebugAnalyticsService::Send(const QString& content) {
    qCInfo(analyticsLog).noquote() << QStringLiteral("DEBUG - AnalyticsMiddleware: TESTED ") + content;
}

void DebugAnalyticsService::SendAsync(const QString& content, SendDone done) {
    if (_currentDelayIndex >= _delays.size()) {
        done(false);
        return;
    }
    const Step step = _delays[_currentDelayIndex];
    _currentDelayIndex = (_currentDelayIndex + 1) % _delays.size();
    platform::startRoutine(this, [](Step step, QString content, SendDone done) -> platform::Routine {
        co_await platform::waitSeconds(step.first / 1000.0);
        qCInfo(analyticsLog).noquote()
            << QStringLiteral("DEBUG - AnalyticsMiddleware: ") +
                   (step.second ? QStringLiteral("SUCCESS ") : QStringLiteral("FAILED ")) + content;
        done(step.second);
    }(step, content, std::move(done)));
}

} // namespace pneumora
