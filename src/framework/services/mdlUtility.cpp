/*
 * Formats a date and time as plain numbers and fills value ranges with the invalid marker.
 */
#include "mdlUtility.h"

#include <algorithm>

namespace pneumora {

QString mdlUtility::GetDateTimeString(const QDateTime& dateTime) {
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // Without padding, the texts do not sort by time: 2024-10 comes before 2024-3.
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

void mdlUtility::invalidateValues(std::span<float> values) {
    std::fill(values.begin(), values.end(), NEGATIVE_INVALID);
}

} // namespace pneumora
