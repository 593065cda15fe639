/*
 * Reads and writes scenario numbers in a fixed form. ReadFloat first has PlainFloatText check the
 * syntax and drop the commas, then converts the result; input that fails either step ends in
 * Refuse, which throws ScenarioFormatError with a shortened quote.
 */
#include "ScenarioNumbers.h"

#include <QChar>
#include <charconv>
#include <cmath>
#include <string>

namespace pneumora {

namespace {

[[noreturn]] void Refuse(QStringView text) {
    throw ScenarioFormatError("not a number of the required form: \"" +
                              ScenarioNumbers::Quoted(text).toStdString() + "\"");
}

} // namespace

QString ScenarioNumbers::Quoted(QStringView text) {
    // A text of 201 characters comes back as its first 200 and three dots.
    return text.size() <= kQuotedLength ? text.toString()
                                        : text.left(kQuotedLength).toString() + QStringLiteral("...");
}

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text with its group separators dropped, checked character by character: sign, whole part with
// optional commas, fraction, exponent.
std::string PlainFloatText(QStringView text) {
    std::string plain;
    qsizetype i = 0;
    // Past the end this gives a null character, which matches none of the tests below, so looking
    // ahead needs no bounds check.
    const auto at = [&](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-')) {
        plain += static_cast<char>(text[i++].unicode());
    }
    int digits = 0;
    // A comma counts only after a digit: "1,234.5" becomes "1234.5", but ",5" is refused.
    for (; IsDigit(at(i)) || (at(i) == QLatin1Char(',') && digits > 0); ++i) {
        if (text[i] != QLatin1Char(',')) {
            plain += static_cast<char>(text[i].unicode());
            ++digits;
        }
    }
    if (at(i) == QLatin1Char('.')) {
        plain += text[i++].toLatin1();
        for (; IsDigit(at(i)); ++i) {
            plain += static_cast<char>(text[i].unicode());
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." pass and "-." does
    // not.
    if (digits == 0) {
        Refuse(text);
    }
    if (at(i) == QLatin1Char('e') || at(i) == QLatin1Char('E')) {
        plain += 'e';
        ++i;
        if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-')) {
            plain += static_cast<char>(text[i++].unicode());
        }
        if (!IsDigit(at(i))) {
            Refuse(text);
        }
        for (; IsDigit(at(i)); ++i) {
            plain += static_cast<char>(text[i].unicode());
        }
    }
    // Anything left over, as in "12abc", refuses the whole text.
    if (i != text.size()) {
        Refuse(text);
    }
    return plain;
}

} // namespace

int ScenarioNumbers::ReadInt(QStringView text) {
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    if (!ok) {
        Refuse(text);
    }
    return value;
}

float ScenarioNumbers::ReadFloat(QStringView text) {
    const std::string plain = PlainFloatText(text.trimmed());
    // std::from_chars accepts a minus but no leading plus, so the plus is stepped over. front() is
    // valid because the checked text holds at least one digit.
    const char* begin = plain.data() + (plain.front() == '+' ? 1 : 0);
    float value = 0.0F;
    const auto [end, error] = std::from_chars(begin, plain.data() + plain.size(), value);
    // Catches what the syntax check lets through, such as "1e99", which is too large for a float.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        Refuse(text);
    }
    return value;
}

QString ScenarioNumbers::WriteFloat(float value) {
    // Seven digits hide the float's rounding error: 0.1F gives "0.1", and 12345678 gives
    // "1.234568E+07".
    return QString::number(static_cast<double>(value), 'G', 7);
}

} // namespace pneumora
