#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace platform {

// Reads the fields of a JSON asset into typed values. A field that is missing or of the wrong type
// gives the caller's fallback and a log line naming the asset and the field's full path, for example
//   Content 'ventilators/z9.json': field 'Parameters[3].Default' should be a number, not a string
// so bad content is found without a debugger, and loading goes on with the fields that are sound.
class JsonReader {
public:
    // Reads `value`, part of the asset at `address`; the reader points into `value`, which must outlive it.
    JsonReader(const nlohmann::ordered_json& value, const QString& address);

    // The field path of this reader within its asset; empty for the whole asset.
    const QString& path() const { return path_; }
    bool isObject() const { return value_->is_object(); }
    bool has(const char* key) const;

    // Required fields: a missing one is reported.
    int integer(const char* key, int fallback = 0) const;
    double number(const char* key, double fallback = 0.0) const;
    bool boolean(const char* key, bool fallback = false) const;
    QString text(const char* key, const QString& fallback = {}) const;

    // Optional fields: only a wrong type is reported.
    int optionalInteger(const char* key, int fallback) const;
    double optionalNumber(const char* key, double fallback) const;
    bool optionalBoolean(const char* key, bool fallback) const;
    QString optionalText(const char* key, const QString& fallback) const;

    // A nested object; a missing or wrong one is reported and reads as an empty object.
    JsonReader object(const char* key) const;
    // The elements of a nested array; a missing or wrong one is reported and reads as no elements.
    std::vector<JsonReader> array(const char* key) const;
    // The elements of an array field, or of this value when it is an array itself (key = nullptr).
    std::vector<JsonReader> elements() const;

    // Reports a field whose value is of the right type but not acceptable, e.g. an unknown mode name.
    void reportInvalid(const char* key, const QString& why) const;

    // Whether this reader or any reader taken from it reported a problem.
    bool hadErrors() const { return *errors_ > 0; }

private:
    JsonReader(const nlohmann::ordered_json* value, QString address, QString path,
               std::shared_ptr<int> errors);

    enum class Presence { Required, Optional };
    const nlohmann::ordered_json* field(const char* key, Presence presence) const;
    bool expect(const nlohmann::ordered_json* value, bool acceptable, const char* key,
                const char* wanted) const;
    QString fieldPath(const char* key) const;
    void report(const QString& field, const QString& problem) const;

    template <typename Number> Number readInteger(const char* key, Number fallback, Presence presence) const;
    double readNumber(const char* key, double fallback, Presence presence) const;
    bool readBoolean(const char* key, bool fallback, Presence presence) const;
    QString readText(const char* key, const QString& fallback, Presence presence) const;

    const nlohmann::ordered_json* value_;
    QString address_;
    QString path_;
    std::shared_ptr<int> errors_;
};

} // namespace platform
