#pragma once

#include "AnalyticsInterfaces.h"

#include <deque>
#include <memory>

namespace pneumora {

// Queues events in memory; each flush posts the whole queue as one batch. A batch that could not be posted
// is appended to the storage; after a successful post the stored events come back into the queue and go
// out with the next flush. Events read back and not yet sent are written to the storage again when the
// manager is disposed, so quitting between the read-back and the next post loses none of them.
class DefaultAnalyticsBufferManager final : public IAnalyticsBufferManager {
public:
    DefaultAnalyticsBufferManager(std::shared_ptr<IAnalyticsService> analyticsService,
                                  std::shared_ptr<IBufferStorageService> bufferStorageService,
                                  std::shared_ptr<IAnalyticsEventsSerializer> serializer);
    ~DefaultAnalyticsBufferManager() override;

    void EnqueueEvent(AnalyticsEvent analyticsEvent) override;
    void FlushAsync(Done done = {}) override;
    void Dispose() override;

    std::size_t QueuedCount() const { return _eventBuffer.size(); }

private:
    struct Queued {
        AnalyticsEvent event;
        bool readBack = false; // came from the storage: it must not die with the process's memory
    };
    using Snapshot = std::vector<Queued>;
    static AnalyticsEvents eventsOf(const Snapshot& snapshot);
    void Sent(bool sent, const Snapshot& snapshot);

    std::deque<Queued> _eventBuffer;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<IBufferStorageService> _bufferStorageService;
    std::shared_ptr<IAnalyticsEventsSerializer> _serializer;
    // Cleared by Dispose: a post that ends later finds the manager gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace pneumora
