/*
 * Converts between QDateTime and a tick count by splitting local time into whole days and the
 * milliseconds within the day, so stamps follow the wall clock, including its daylight saving
 * shifts.
 */
#include "WallClockTicks.h"

#include <QDate>
#include <QTime>

namespace pneumora {

namespace {
constexpr std::int64_t TicksPerMillisecond = 10000;
constexpr std::int64_t MillisecondsPerDay = 86400000;
// Julian day numbers run without gaps, so subtracting this one counts whole days: 2 January of
// year 1 gives 1.
const qint64 FirstDayOfYearOne = QDate(1, 1, 1).toJulianDay();
} // namespace

std::int64_t localTicks(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const std::int64_t days = local.date().toJulianDay() - FirstDayOfYearOne;
    const std::int64_t milliseconds = days * MillisecondsPerDay + local.time().msecsSinceStartOfDay();
    return milliseconds * TicksPerMillisecond;
}

QDateTime localDateTimeOfTicks(std::int64_t ticks) {
    // Integer division drops what is below a millisecond: 12345 ticks become 1 ms.
    const std::int64_t milliseconds = ticks / TicksPerMillisecond;
    const QDate date = QDate::fromJulianDay(FirstDayOfYearOne + milliseconds / MillisecondsPerDay);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds % MillisecondsPerDay));
    return QDateTime(date, time, Qt::LocalTime);
}

int secondsOfLocalDay(const QDateTime& time) {
    const QTime local = time.toLocalTime().time();
    return local.hour() * 3600 + local.minute() * 60 + local.second();
}

} // namespace pneumora
