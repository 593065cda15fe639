#include "DefaultAnalyticsBufferManager.h"

namespace pneumora {

DefaultAnalyticsBufferManager::DefaultAnalyticsBufferManager(
    std::shared_ptr<IAnalyticsService> analyticsService,
    std::shared_ptr<IBufferStorageService> bufferStorageService,
    std::shared_ptr<IAnalyticsEventsSerializer> serializer)
    : _analyticsService(std::move(analyticsService))
    , _bufferStorageService(std::move(bufferStorageService))
    , _serializer(std::move(serializer)) {}

DefaultAnalyticsBufferManager::~DefaultAnalyticsBufferManager() {
    *_alive = false;
}

void DefaultAnalyticsBufferManager::EnqueueEvent(AnalyticsEvent analyticsEvent) {
    _eventBuffer.push_back({std::move(analyticsEvent), false});
}

AnalyticsEvents DefaultAnalyticsBufferManager::eventsOf(const Snapshot& snapshot) {
    AnalyticsEvents events;
    events.reserve(snapshot.size());
    for (const Queued& queued : snapshot) {
        events.push_back(queued.event);
    }
    return events;
}

void DefaultAnalyticsBufferManager::FlushAsync(Done done) {
    if (!*_alive) {
        return;
    }
    // Taken before the first wait: events queued meanwhile wait for the next flush.
    auto snapshot = std::make_shared<Snapshot>(_eventBuffer.begin(), _eventBuffer.end());
    _eventBuffer.clear();
    _analyticsService->SendAsync(_serializer->Serialize(eventsOf(*snapshot)),
                                 [this, alive = _alive, snapshot, done = std::move(done)](bool sent) {
                                     if (*alive) {
                                         Sent(sent, *snapshot);
                                     }
                                     if (done) {
                                         done();
                                     }
                                 });
}

void DefaultAnalyticsBufferManager::Sent(bool sent, const Snapshot& snapshot) {
    if (!sent) {
        _bufferStorageService->EnqueueLinesAsync(_serializer->SerializeToLines(eventsOf(snapshot)));
        return;
    }
    _bufferStorageService->DequeueLinesAsync([this, alive = _alive](const QStringList& lines) {
        if (!*alive) {
            return;
        }
        for (AnalyticsEvent& event : _serializer->DeserializeFromLines(lines)) {
            _eventBuffer.push_back({std::move(event), true});
        }
    });
}

void DefaultAnalyticsBufferManager::Dispose() {
    if (!*_alive) {
        return;
    }
    Snapshot readBack;
    for (const Queued& queued : _eventBuffer) {
        if (queued.readBack) {
            readBack.push_back(queued);
        }
    }
    if (!readBack.empty()) {
        _bufferStorageService->EnqueueLinesAsync(_serializer->SerializeToLines(eventsOf(readBack)));
    }
    *_alive = false;
    _analyticsService->Dispose();
    _bufferStorageService->Dispose();
}

} // namespace pneumora
