#pragma once

#include "AnalyticsInterfaces.h"

#include <memory>

namespace pneumora {

class AnalyticsInfo;

// The middleware's dispatcher: drops events while the user has opted out, and flushes only with consent
// and without opt-out (without consent the events wait in memory).
class BufferedAnalyticsDispatcher final : public IAnalyticsDispatcher {
public:
    BufferedAnalyticsDispatcher(std::shared_ptr<IAnalyticsBufferManager> bufferManager,
                                const AnalyticsInfo& analyticsInfo);
    void Dispatch(AnalyticsEvent analyticsEvent) override;
    void Flush() override;
    void Dispose() override;

private:
    std::shared_ptr<IAnalyticsBufferManager> _bufferManager;
    const AnalyticsInfo& _analyticsInfo;
};

} // namespace pneumora
