#pragma once

#include <QDateTime>
#include <QString>
#include <span>

namespace pneumora {

// Numeric and date helpers shared across the application.
class mdlUtility {
public:
    // Marks an absent or invalid value throughout the application.
    static constexpr float NEGATIVE_INVALID = -1000000.0F;

    // "2024-3-7-9-5-30": year, month, day, hour, minute and second without leading zeros.
    static QString GetDateTimeString(const QDateTime& dateTime);
    static QString GetDateTimeString() { return GetDateTimeString(QDateTime::currentDateTime()); }

    static void invalidateValues(std::span<float> values);

    // One step of a first-order low-pass filter with time step t and time constant rc.
    static float lpFilter(float inSignal, float previousOut, float t, float rc) {
        return t / (t + rc) * inSignal + rc / (t + rc) * previousOut;
    }

    // Both ends included.
    template <typename T> static bool IsInRange(T value, T min, T max) {
        return min <= value && value <= max;
    }
};

} // namespace pneumora
