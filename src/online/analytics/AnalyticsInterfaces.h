#pragma once

#include "AnalyticsEvent.h"
#include "Event.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pneumora {

using AnalyticsEvents = std::vector<AnalyticsEvent>;
// The end of an asynchronous step; a step may end inside the call.
using Done = std::function<void()>;
using SendDone = std::function<void(bool sent)>;
using LinesDone = std::function<void(QStringList lines)>;

// Where the middleware's events go.
class IAnalyticsDispatcher {
public:
    virtual ~IAnalyticsDispatcher() = default;
    virtual void Dispatch(AnalyticsEvent analyticsEvent) = 0;
    virtual void Flush() = 0;
    virtual void Dispose() = 0;
};

// Keeps events in memory and posts them in batches.
class IAnalyticsBufferManager {
public:
    virtual ~IAnalyticsBufferManager() = default;
    virtual void EnqueueEvent(AnalyticsEvent analyticsEvent) = 0;
    virtual void FlushAsync(Done done = {}) = 0;
    virtual void Dispose() = 0;
};

// The lines of batches that could not be posted.
class IBufferStorageService {
public:
    virtual ~IBufferStorageService() = default;
    virtual void EnqueueLinesAsync(const QStringList& lines, Done done = {}) = 0;
    virtual void DequeueLinesAsync(LinesDone done) = 0;
    virtual void Dispose() = 0;
};

// Posts one batch.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Send(const QString& content) = 0;
    virtual void SendAsync(const QString& content, SendDone done) = 0;
    virtual void Dispose() {}
};

class IAnalyticsEventsSerializer {
public:
    virtual ~IAnalyticsEventsSerializer() = default;
    virtual QString Serialize(const AnalyticsEvents& events) const = 0;
    virtual AnalyticsEvents Deserialize(const QString& json) const = 0;
    virtual QStringList SerializeToLines(const AnalyticsEvents& events) const = 0;
    virtual AnalyticsEvents DeserializeFromLines(const QStringList& jsonLines) const = 0;
};

// A periodic timer on the frame loop.
class IAsyncTimer {
public:
    virtual ~IAsyncTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
    platform::Event<> Started;
    platform::Event<> Elapsed;
};

} // namespace pneumora
