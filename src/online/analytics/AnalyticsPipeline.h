#pragma once

#include "AnalyticsServices.h"

#include <QString>
#include <memory>

namespace pneumora {

class AnalyticsInfo;
class AnalyticsMiddleware;
class MainStore;

// What the composition root hands the analytics pipeline.
struct AnalyticsPipelineOptions {
    QString sessionId;
    QString bufferFilePath; // "analytics_buffer.json" in the data folder
    EndpointTask endpoint;  // the events endpoint of the runtime configuration
    QString buildVersion;
    // Answers every send with success after a second without sending: only when asked for explicitly.
    bool dryRun = false;
};

inline const QString kAnalyticsBufferFileName = QStringLiteral("analytics_buffer.json");
// The settings key of the explicit switch to the stand-in upload.
inline const QString kAnalyticsDryRunKey = QStringLiteral("AnalyticsDryRun");

// Builds serializer, upload service, 10-second timer, buffer file, buffer manager, dispatcher and
// middleware, and appends the middleware to the store (as its first middleware, when the store is new).
std::shared_ptr<AnalyticsMiddleware> BuildAnalyticsPipeline(MainStore& store, const AnalyticsInfo& info,
                                                            AnalyticsPipelineOptions options);

} // namespace pneumora
