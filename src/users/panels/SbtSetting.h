#pragma once

#include "UIEventType.h"

#include <QString>
#include <array>

namespace pneumora {

// The ten start values of the weaning trial on the preferences' ventilator-profile tab, in this order.
enum class SbtSetting {
    Peep = 0,
    MinVol = 1,
    StartPeep = 2,
    StartOxygen = 3,
    StartVt = 4,
    StartToleranceTime = 5,
    StopRateInc = 6,
    StopPetCo2Inc = 7,
    StopToleranceTime = 8,
    StopMaxDuration = 9,
};
inline constexpr int kSbtSettingCount = 10;

// The item element of each setting on the tab, as the document names it.
inline const std::array<QString, kSbtSettingCount> kSbtItemNames = {
    QStringLiteral("SbtItemSettingPeep"),       QStringLiteral("SbtItemSettingMinVol"),
    QStringLiteral("SbtItemStartPeep"),         QStringLiteral("SbtItemStartOxygen"),
    QStringLiteral("SbtItemStartVt"),           QStringLiteral("SbtItemStartToleranceTime"),
    QStringLiteral("SbtItemStopRateInc"),       QStringLiteral("SbtItemStopPetCo2Inc"),
    QStringLiteral("SbtItemStopToleranceTime"), QStringLiteral("SbtItemStopMaxDuration"),
};

// Its minus and plus buttons' events: 123 + 2 x setting and 124 + 2 x setting.
inline UIEventType SbtMinusEvent(SbtSetting setting) {
    return static_cast<UIEventType>(123 + 2 * static_cast<int>(setting));
}
inline UIEventType SbtPlusEvent(SbtSetting setting) {
    return static_cast<UIEventType>(124 + 2 * static_cast<int>(setting));
}

} // namespace pneumora
