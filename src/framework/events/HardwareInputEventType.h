/*
 * Names the simulated device's key events for C++ and QML under explicit numbers.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace HardwareInputEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(HardwareInputEvents)

// The keys of the simulated device.
enum class HardwareInputEventType : quint8 {
    None = 0,
    TOGGLE_ALARM_SILENCE = 1,
    REQUEST_STANDBY = 2,
    KNOB_MINUS = 3,
    KNOB_PLUS = 4,
    KNOB_CONFIRM = 5,
    KNOB_CANCEL = 6,
};
// Lets EventTypeName print KNOB_PLUS instead of 4 in error texts; it relies on Q_NAMESPACE above.
Q_ENUM_NS(HardwareInputEventType)

} // namespace HardwareInputEvents

using HardwareInputEventType = HardwareInputEvents::HardwareInputEventType;

} // namespace pneumora
