/*
 * Defines the camera event codes and, through the Qt namespace macros, makes them available to QML
 * by name.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace CameraEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(CameraEvents)

// Camera moves.
enum class CameraEventType : quint8 {
    None = 0,
    ANIMATE_TO_VENTILATOR = 1,
};
Q_ENUM_NS(CameraEventType)

} // namespace CameraEvents

using CameraEventType = CameraEvents::CameraEventType;

} // namespace pneumora
