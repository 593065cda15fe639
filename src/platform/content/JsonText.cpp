#include "JsonText.h"

namespace platform {
namespace {

// The 1-based line and column of a byte offset into the text.
QString position(const QByteArray& text, std::size_t byte) {
    int line = 1;
    int column = 1;
    const auto end = std::min<qsizetype>(static_cast<qsizetype>(byte > 0 ? byte - 1 : 0), text.size());
    for (qsizetype index = 0; index < end; ++index) {
        if (text.at(index) == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

std::optional<nlohmann::ordered_json> parseJsonText(const QByteArray& text, QString& error) {
    try {
        return nlohmann::ordered_json::parse(text.constBegin(), text.constEnd());
    } catch (const nlohmann::json::parse_error& failure) {
        // The library's text starts with its own position prefix; keep only the reason after it.
        QString reason = QString::fromUtf8(failure.what());
        const qsizetype colon = reason.indexOf(QStringLiteral(": "));
        if (colon >= 0) {
            reason = reason.mid(colon + 2);
        }
        error = QStringLiteral("%1: %2").arg(position(text, failure.byte), reason);
        return std::nullopt;
    }
}

} // namespace platform
