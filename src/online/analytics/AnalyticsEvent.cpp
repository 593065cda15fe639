/*
 * Builds the values an analytics event is made of and converts events to JSON and back. Writing
 * accepts what it is given, while reading checks the shape and gives nothing for an object that
 * does not fit.
 */
#include "AnalyticsEvent.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace pneumora {

QString analyticsTimestampNow() {
    // QDateTime keeps milliseconds only; the stamp needs the clock's 100-ns ticks.
    using namespace std::chrono;
    const auto now = time_point_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now());
    const auto seconds = time_point_cast<std::chrono::seconds>(now);
    // The cast to seconds cuts off the fraction, so from 1970 on the rest lies between 0 and
    // 9999999 and fits the seven padded digits: 50 ticks print as .0000050.
    const auto ticks = (now - seconds).count();
    const std::time_t time = system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    std::array<char, 80> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<long long>(ticks));
    return QString::fromLatin1(buffer.data());
}

// Widening 0.1f directly would print the float's error digits. Here it becomes the text "0.1",
// which is parsed as the double 0.1 and prints as 0.1.
OrderedJson shortestFloat(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) {
        return value;
    }
    // The double nearest to the float's shortest text prints as that text again.
    double parsed = 0.0;
    std::from_chars(buffer.data(), end, parsed);
    return parsed;
}

OrderedJson nullableText(const std::optional<QString>& value) {
    return value ? text(*value) : OrderedJson(nullptr);
}

OrderedJson text(const QString& value) {
    return value.toStdString();
}

OrderedJson toJson(const AnalyticsEvent& event) {
    OrderedJson json = OrderedJson::object();
    json["type"] = event.type.toStdString();
    json["session_id"] = event.session_id.toStdString();
    json["timestamp"] = event.timestamp.toStdString();
    json["payload"] = event.payload;
    return json;
}

std::optional<AnalyticsEvent> analyticsEventFromJson(const OrderedJson& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto textOf = [&json](const char* name) -> std::optional<QString> {
        const auto found = json.find(name);
        if (found == json.end() || !found->is_string()) {
            return std::nullopt;
        }
        return QString::fromStdString(found->get<std::string>());
    };
    const auto type = textOf("type");
    const auto session = textOf("session_id");
    const auto stamp = textOf("timestamp");
    const auto payload = json.find("payload");
    // All four members are required and the payload must be an object, so a null payload rejects
    // the event. Further members are ignored and do not come back when it is written again.
    if (!type || !session || !stamp || payload == json.end() || !payload->is_object()) {
        return std::nullopt;
    }
    return AnalyticsEvent{*type, *session, *stamp, *payload};
}

} // namespace pneumora
