/*
 * Writes a float either as its shortest round-trip text or with a fixed number of decimals, as the
 * format string asks.
 */
#include "NumberFormat.h"

#include "NumberText.h"

#include <array>
#include <charconv>

namespace pneumora {

QString GeneralNumber(float value) {
    // Longer than the shortest text of any float, so the conversion cannot run out of room.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QString text = QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString FormatNumber(float value, const QString& format) {
    if (format.size() >= 2 && (format.front() == QLatin1Char('F') || format.front() == QLatin1Char('f'))) {
        // "F1" gives one decimal and a bare "F" two; text such as "Fx" falls through to the
        // general form.
        bool ok = false;
        const int decimals = format.mid(1).toInt(&ok);
        if (ok) {
            return fixedPointText(value, decimals, NumberCulture::Current);
        }
    }
    if (format.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0) {
        return fixedPointText(value, 2, NumberCulture::Current);
    }
    return GeneralNumber(value);
}

} // namespace pneumora
