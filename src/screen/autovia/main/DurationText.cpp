/*
 * Formats durations as text by integer division, with zero-padded fields.
 */
#include "DurationText.h"

#include <cmath>

namespace pneumora {

QString FormatClockDuration(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, std::nearbyint(seconds)));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString FormatMinutesDuration(int minutes, const QString& minutesUnit, const QString& hoursUnit) {
    if (minutes < 60) {
        return QStringLiteral("%1%2").arg(minutes).arg(minutesUnit);
    }
    return QStringLiteral("%1%2 %3%4")
        .arg(minutes / 60)
        .arg(hoursUnit)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(minutesUnit);
}

} // namespace pneumora
