#include "BufferedAnalyticsDispatcher.h"

#include "AnalyticsInfo.h"

namespace pneumora {

BufferedAnalyticsDispatcher::BufferedAnalyticsDispatcher(
    std::shared_ptr<IAnalyticsBufferManager> bufferManager, const AnalyticsInfo& analyticsInfo)
    : _bufferManager(std::move(bufferManager))
    , _analyticsInfo(analyticsInfo) {}

void BufferedAnalyticsDispatcher::Dispatch(AnalyticsEvent analyticsEvent) {
    if (!_analyticsInfo.UserOptedOut()) {
        _bufferManager->EnqueueEvent(std::move(analyticsEvent));
    }
}

void BufferedAnalyticsDispatcher::Flush() {
    if (_analyticsInfo.CanTrackUser()) {
        _bufferManager->FlushAsync();
    }
}

void BufferedAnalyticsDispatcher::Dispose() {
    _bufferManager->Dispose();
}

} // namespace pneumora
