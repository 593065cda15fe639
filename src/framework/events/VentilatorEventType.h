/*
 * Numbers the events for loaded ventilator data, standby and the two profile preferences.
 * Q_NAMESPACE and Q_ENUM_NS have to stand in the same namespace as the enum for QML to see the
 * values.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace VentilatorEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(VentilatorEvents)

// Ventilator-definition data and the ventilator-profile preferences.
enum class VentilatorEventType : quint8 {
    None = 0,
    VENTILATOR_DATA_LOADED = 1,
    ACTIVATE_STANDBY = 2,
    TIMING_PHILOSOPHY_CHANGED = 3,
    HEIGHT_UNIT_CHANGED = 4,
};
Q_ENUM_NS(VentilatorEventType)

} // namespace VentilatorEvents

using VentilatorEventType = VentilatorEvents::VentilatorEventType;

} // namespace pneumora
