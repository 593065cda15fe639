#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>

namespace pneumora {

// A time or value of a scenario line that is not a number of the required form.
class ScenarioFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number forms of scenario texts, independent of the user's culture. Surrounding white space
// (a carriage return too) is allowed when reading.
class ScenarioNumbers {
public:
    // A decimal integer with an optional sign.
    static int ReadInt(QStringView text);
    // A finite number with "." as the decimal point and an optional exponent. A "," in the whole part is a
    // group separator and skipped, so "1,5" reads as 15, as stored scenarios were written.
    static float ReadFloat(QStringView text);
    // The general form with at most 7 significant digits, exponent form for very small or large values.
    static QString WriteFloat(float value);
    // A piece of scenario input as an error line quotes it: at most kQuotedLength characters, then "...".
    static constexpr qsizetype kQuotedLength = 200;
    static QString Quoted(QStringView text);
};

} // namespace pneumora
