#include "AnalyticsPipeline.h"

#include "AnalyticsMiddleware.h"
#include "AsyncTimer.h"
#include "BufferedAnalyticsDispatcher.h"
#include "DefaultAnalyticsBufferManager.h"
#include "FileBufferStorageService.h"
#include "JsonAnalyticsEventsSerializer.h"
#include "MainStore.h"

namespace pneumora {

std::shared_ptr<AnalyticsMiddleware> BuildAnalyticsPipeline(MainStore& store, const AnalyticsInfo& info,
                                                            AnalyticsPipelineOptions options) {
    auto serializer = std::make_shared<JsonAnalyticsEventsSerializer>();
    std::shared_ptr<IAnalyticsService> service;
    if (options.dryRun) {
        service =
            std::make_shared<DebugAnalyticsService>(std::vector<DebugAnalyticsService::Step>{{1000, true}});
    } else {
        service = std::make_shared<CloudAnalyticsService>(std::move(options.endpoint));
    }
    auto timer = std::make_shared<AsyncTimer>(10.0);
    auto storage = std::make_shared<FileBufferStorageService>(options.bufferFilePath);
    storage->OpenFileForReadAndWrite();
    auto manager = std::make_shared<DefaultAnalyticsBufferManager>(service, storage, serializer);
    auto dispatcher = std::make_shared<BufferedAnalyticsDispatcher>(manager, info);
    auto middleware = std::make_shared<AnalyticsMiddleware>(options.sessionId, info, timer, dispatcher,
                                                            options.buildVersion);
    store.AddMiddleware(middleware);
    return middleware;
}

} // namespace pneumora
