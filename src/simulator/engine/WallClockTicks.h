#pragma once

#include <QDateTime>
#include <cstdint>

namespace pneumora {

// Time stamps of the weaning trial: 100-ns ticks of local time since the start of the year 1, the form in
// which trial records are stored and compared.
std::int64_t localTicks(const QDateTime& time);

// The local date and time of such a stamp.
QDateTime localDateTimeOfTicks(std::int64_t ticks);

// Seconds since local midnight, whole seconds.
int secondsOfLocalDay(const QDateTime& time);

} // namespace pneumora
