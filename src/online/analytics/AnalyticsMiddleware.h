#pragma once

#include "AnalyticsInterfaces.h"
#include "AnalyticsPayloads.h"
#include "IMiddleware.h"

#include <memory>

namespace pneumora {

class AnalyticsInfo;
struct MainState;

// The store's first middleware: passes every action on, then reports the actions that stand for user
// activity as usage events. Queues "session_started" when it is made and flushes the dispatcher when the
// timer starts and at every tick.
class AnalyticsMiddleware final : public IMiddleware {
public:
    AnalyticsMiddleware(QString sessionId, const AnalyticsInfo& analyticsInfo,
                        std::shared_ptr<IAsyncTimer> timer, std::shared_ptr<IAnalyticsDispatcher> dispatcher,
                        QString buildVersion);
    ~AnalyticsMiddleware() override;

    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override;

    void OnTimerElapsed();
    void SendSessionStartedEventAsync();
    template <typename Payload> void EnqueueAnalyticsEvent(const QString& eventType, const Payload& payload) {
        Enqueue(eventType, payloadJson(payload));
    }

private:
    void Enqueue(const QString& eventType, OrderedJson payload);
    void Report(const MainState& state, const StateAction& action);

    const AnalyticsInfo& _analyticsInfo;
    QString _sessionId;
    std::shared_ptr<IAnalyticsDispatcher> _dispatcher;
    std::shared_ptr<IAsyncTimer> _timer;
    QString _buildVersion;
    bool _disposed = false;
};

} // namespace pneumora
