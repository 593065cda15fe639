#pragma once

#include "AnalyticsInterfaces.h"

namespace pneumora {

// Events as one compact JSON array (a batch to post) or as one compact object per line (the buffer file),
// members in their fixed order. Reading never throws: what cannot be read is logged and left out.
class JsonAnalyticsEventsSerializer final : public IAnalyticsEventsSerializer {
public:
    QString Serialize(const AnalyticsEvents& events) const override;
    AnalyticsEvents Deserialize(const QString& json) const override;
    QStringList SerializeToLines(const AnalyticsEvents& events) const override;
    // A line that is not an event (a write torn by a crash, say) is logged and skipped; the others are kept.
    AnalyticsEvents DeserializeFromLines(const QStringList& jsonLines) const override;
};

} // namespace pneumora
