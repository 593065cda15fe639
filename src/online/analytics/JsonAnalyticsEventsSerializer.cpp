/*
 * Turns analytics events into JSON text and back, with toJson and analyticsEventFromJson doing the
 * work for a single event. The two readers treat bad input differently: Deserialize gives back a
 * whole batch or nothing, while DeserializeFromLines drops just the lines it cannot read. Both
 * writers go through compact and both readers through parse.
 */
#include "JsonAnalyticsEventsSerializer.h"

#include "AnalyticsLog.h"

namespace pneumora {

namespace {

// An indent of -1 puts everything on one line, and line breaks inside strings are escaped, which
// the one-object-per-line form depends on. Invalid UTF-8 becomes the replacement character instead
// of an exception.
QString compact(const OrderedJson& json) {
    return QString::fromStdString(json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

std::optional<OrderedJson> parse(const QString& text) {
    OrderedJson json = OrderedJson::parse(text.toStdString(), nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional(std::move(json));
}

} // namespace

QString JsonAnalyticsEventsSerializer::Serialize(const AnalyticsEvents& events) const {
    OrderedJson array = OrderedJson::array();
    for (const AnalyticsEvent& event : events) {
        array.push_back(toJson(event));
    }
    return compact(array);
}

AnalyticsEvents JsonAnalyticsEventsSerializer::Deserialize(const QString& json) const {
    AnalyticsEvents events;
    const auto parsed = parse(json);
    if (parsed && parsed->is_array()) {
        for (const OrderedJson& item : *parsed) {
            auto event = analyticsEventFromJson(item);
            if (!event) {
                events.clear();
                break;
            }
            events.push_back(std::move(*event));
        }
        // After a bad item the list is empty while the array is not: with three items and an
        // unreadable second, 0 is compared with 3 and the text is logged. An empty array compares
        // 0 with 0 and returns normally.
        if (events.size() == parsed->size()) {
            return events;
        }
    }
    qCCritical(analyticsLog).noquote() << QStringLiteral("Failed to deserialize analytics events: ") + json;
    return {};
}

QStringList JsonAnalyticsEventsSerializer::SerializeToLines(const AnalyticsEvents& events) const {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(events.size()));
    for (const AnalyticsEvent& event : events) {
        lines.append(compact(toJson(event)));
    }
    return lines;
}

AnalyticsEvents JsonAnalyticsEventsSerializer::DeserializeFromLines(const QStringList& jsonLines) const {
    AnalyticsEvents events;
    for (const QString& line : jsonLines) {
        const auto parsed = parse(line);
        auto event = parsed ? analyticsEventFromJson(*parsed) : std::nullopt;
        if (!event) {
            qCCritical(analyticsLog).noquote()
                << QStringLiteral("Failed to deserialize analytics events: ") + line;
            continue;
        }
        events.push_back(std::move(*event));
    }
    return events;
}

} // namespace pneumora
