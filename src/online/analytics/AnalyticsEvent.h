#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace pneumora {

using OrderedJson = nlohmann::ordered_json;

// One usage event: its members are written in this order, the payload as a nested object. A payload read
// back from the buffer file stays the JSON that was read and is written again unchanged.
struct AnalyticsEvent {
    QString type;
    QString session_id;
    QString timestamp;
    OrderedJson payload = OrderedJson::object();
};

// The UTC time of now in the round-trip form with seven fractional digits: 2025-01-31T09:15:02.1234567Z.
QString analyticsTimestampNow();

// A 32-bit float as the shortest decimal that reads back as the same float (0.1, not 0.10000000149).
OrderedJson shortestFloat(float value);

// A text that may be absent (written as JSON null).
OrderedJson nullableText(const std::optional<QString>& text);
OrderedJson text(const QString& value);

OrderedJson toJson(const AnalyticsEvent& event);
// The event of one JSON object with the four members; nothing when it is not one.
std::optional<AnalyticsEvent> analyticsEventFromJson(const OrderedJson& json);

} // namespace pneumora
