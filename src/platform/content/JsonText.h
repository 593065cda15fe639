#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

// Parses the text of a JSON asset, keeping the key order of its objects. On a syntax error `error`
// says where, as "line 3, column 14: ..." so an author finds the spot.
std::optional<nlohmann::ordered_json> parseJsonText(const QByteArray& text, QString& error);

} // namespace platform
