/*
 * Reads typed fields from a parsed JSON document and replaces what is missing or of the wrong type
 * with a fallback, logging each problem with the asset's address and the field's path. The public
 * getters go through field, which finds the value, and expect, which checks its type. Readers for
 * nested objects and array elements point into the same document, so it must outlive them. They
 * also share one error counter, so a problem deep inside counts for the whole asset.
 */
#include "JsonReader.h"

#include <QDebug>
#include <limits>
#include <utility>

namespace platform {
namespace {

// The JSON type of a value in words, for the log line.
const char* kindOf(const nlohmann::ordered_json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a text";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_float:
        return "a number with a fraction";
    // Non-negative and negative whole numbers have separate types in the parser but read the same
    // in the log.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "a whole number";
    default:
        return "something else";
    }
}

const nlohmann::ordered_json& emptyObject() {
    // Static because readers keep a pointer to their value, which must stay valid after object()
    // returns.
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    return empty;
}

} // namespace

// Starts a new error count at 0; the private constructor below passes an existing count on to
// nested readers.
JsonReader::JsonReader(const nlohmann::ordered_json& value, const QString& address)
    : JsonReader(&value, address, QString(), std::make_shared<int>(0)) {}

JsonReader::JsonReader(const nlohmann::ordered_json* value, QString address, QString path,
                       std::shared_ptr<int> errors)
    : value_(value)
    , address_(std::move(address))
    , path_(std::move(path))
    , errors_(std::move(errors)) {}

// Gives false without a report when the value is not an object. A key whose value is null does
// count as present, and reading it with a typed getter is then reported as a wrong type.
bool JsonReader::has(const char* key) const {
    return value_->is_object() && value_->contains(key);
}

int JsonReader::integer(const char* key, int fallback) const {
    return readInteger(key, fallback, Presence::Required);
}
double JsonReader::number(const char* key, double fallback) const {
    return readNumber(key, fallback, Presence::Required);
}
bool JsonReader::boolean(const char* key, bool fallback) const {
    return readBoolean(key, fallback, Presence::Required);
}
QString JsonReader::text(const char* key, const QString& fallback) const {
    return readText(key, fallback, Presence::Required);
}
// Optional excuses only an absent key. A value of the wrong type is still reported and replaced by
// the fallback.
int JsonReader::optionalInteger(const char* key, int fallback) const {
    return readInteger(key, fallback, Presence::Optional);
}
double JsonReader::optionalNumber(const char* key, double fallback) const {
    return readNumber(key, fallback, Presence::Optional);
}
bool JsonReader::optionalBoolean(const char* key, bool fallback) const {
    return readBoolean(key, fallback, Presence::Optional);
}
QString JsonReader::optionalText(const char* key, const QString& fallback) const {
    return readText(key, fallback, Presence::Optional);
}

// Never fails: a missing or wrong value yields a reader on an empty object, so callers can read on
// and receive fallbacks. Required fields read from it are reported as well: without "screen",
// reading its "width" logs both "screen" and "screen.width" as missing and counts two errors.
JsonReader JsonReader::object(const char* key) const {
    const nlohmann::ordered_json* value = field(key, Presence::Required);
    if (!expect(value, value != nullptr && value->is_object(), key, "an object")) {
        return JsonReader(&emptyObject(), address_, fieldPath(key), errors_);
    }
    return JsonReader(value, address_, fieldPath(key), errors_);
}

// A missing or wrong value gives an empty list, just as an empty array does; only the error count
// and the log tell them apart.
std::vector<JsonReader> JsonReader::array(const char* key) const {
    const nlohmann::ordered_json* value = field(key, Presence::Required);
    if (!expect(value, value != nullptr && value->is_array(), key, "an array")) {
        return {};
    }
    return JsonReader(value, address_, fieldPath(key), errors_).elements();
}

std::vector<JsonReader> JsonReader::elements() const {
    std::vector<JsonReader> readers;
    // Matters when elements() is called directly, for instance on a document whose root is an
    // array; array() has already checked the type.
    if (!value_->is_array()) {
        report(path_, QStringLiteral("should be an array, not %1").arg(QLatin1String(kindOf(*value_))));
        return readers;
    }
    readers.reserve(value_->size());
    for (std::size_t index = 0; index < value_->size(); ++index) {
        // The index becomes part of the path: the third entry of "levels" is "levels[2]", and its
        // name is later reported as "levels[2].name". For a root array the path starts with the
        // bracket, as in "[0].name".
        readers.push_back(
            JsonReader(&(*value_)[index], address_, QStringLiteral("%1[%2]").arg(path_).arg(index), errors_));
    }
    return readers;
}

// For checks that callers make on a value after reading it; the problem is logged and counted like
// the reader's own.
void JsonReader::reportInvalid(const char* key, const QString& why) const {
    report(fieldPath(key), why);
}

// Returns a pointer into the document, or null when there is no such value. If the reader's own
// value is not an object, that is reported on each read, for optional fields too.
const nlohmann::ordered_json* JsonReader::field(const char* key, Presence presence) const {
    if (!value_->is_object()) {
        report(path_, QStringLiteral("should be an object, not %1").arg(QLatin1String(kindOf(*value_))));
        return nullptr;
    }
    const auto found = value_->find(key);
    if (found == value_->end()) {
        if (presence == Presence::Required) {
            report(fieldPath(key), QStringLiteral("is missing"));
        }
        return nullptr;
    }
    return &*found;
}

bool JsonReader::expect(const nlohmann::ordered_json* value, bool acceptable, const char* key,
                        const char* wanted) const {
    // A null value is not reported here, because field has already reported it or the field was
    // optional. This keeps it to one error for each failed read.
    if (value != nullptr && !acceptable) {
        report(
            fieldPath(key),
            QStringLiteral("should be %1, not %2").arg(QLatin1String(wanted), QLatin1String(kindOf(*value))));
    }
    return value != nullptr && acceptable;
}

QString JsonReader::fieldPath(const char* key) const {
    const QString name = QString::fromUtf8(key);
    return path_.isEmpty() ? name : path_ + QLatin1Char('.') + name;
}

void JsonReader::report(const QString& field, const QString& problem) const {
    // The counter sits behind a shared pointer, so this const method can raise it for all readers
    // that came from the same root.
    ++*errors_;
    const QString where =
        field.isEmpty() ? QStringLiteral("the whole asset") : QStringLiteral("field '%1'").arg(field);
    qWarning().noquote() << QStringLiteral("Content '%1': %2 %3").arg(address_, where, problem);
}

// The number is fetched with 64 bits so that it can be compared before it is narrowed: 3000000000
// exceeds the int maximum of 2147483647, is reported and gives the fallback. A value written as
// 3.0 is refused earlier, since the parser stores it as a number with a fraction.
template <typename Number>
Number JsonReader::readInteger(const char* key, Number fallback, Presence presence) const {
    const nlohmann::ordered_json* value = field(key, presence);
    if (!expect(value, value != nullptr && value->is_number_integer(), key, "a whole number")) {
        return fallback;
    }
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<Number>::min() || number > std::numeric_limits<Number>::max()) {
        report(fieldPath(key), QStringLiteral("is out of range (%1)").arg(number));
        return fallback;
    }
    return static_cast<Number>(number);
}

double JsonReader::readNumber(const char* key, double fallback, Presence presence) const {
    const nlohmann::ordered_json* value = field(key, presence);
    // Whole numbers are accepted too, so 5 reads as 5.0.
    if (!expect(value, value != nullptr && value->is_number(), key, "a number")) {
        return fallback;
    }
    return value->get<double>();
}

bool JsonReader::readBoolean(const char* key, bool fallback, Presence presence) const {
    const nlohmann::ordered_json* value = field(key, presence);
    // Only true and false pass; 0, 1 or "true" are reported and give the fallback.
    if (!expect(value, value != nullptr && value->is_boolean(), key, "a boolean")) {
        return fallback;
    }
    return value->get<bool>();
}

// An empty text is a valid value and is returned as it is, not replaced by the fallback. The
// parser's strings are UTF-8, which fromStdString expects.
QString JsonReader::readText(const char* key, const QString& fallback, Presence presence) const {
    const nlohmann::ordered_json* value = field(key, presence);
    if (!expect(value, value != nullptr && value->is_string(), key, "a text")) {
        return fallback;
    }
    return QString::fromStdString(value->get<std::string>());
}

} // namespace platform
