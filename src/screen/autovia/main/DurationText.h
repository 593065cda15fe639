#pragma once

#include <QString>

namespace pneumora {

// Durations as the weaning status shows them, written by hand: whole seconds and minutes are rounded
// half to even.
// "hh:mm:ss" of seconds.
QString FormatClockDuration(double seconds);
// Whole minutes, with the hours split off from 60 minutes on: "5 min" or "1 h 05 min" with the given units.
QString FormatMinutesDuration(int minutes, const QString& minutesUnit, const QString& hoursUnit);

} // namespace pneumora
