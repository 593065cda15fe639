#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace VentilatorIds {
Q_NAMESPACE
QML_NAMED_ELEMENT(VentilatorId)

// The maker's device models. The values are data: device entries and command-line options use them.
enum class mdlVentilatorId : quint8 {
    None = 0,
    Z9 = 1,
    Y7 = 2,
    Y6 = 3,
    W8 = 4,
    QK7 = 5,
    N7K = 6,
    N7 = 7,
};
Q_ENUM_NS(mdlVentilatorId)
} // namespace VentilatorIds

using mdlVentilatorId = VentilatorIds::mdlVentilatorId;

namespace VentilatorSoftwareVersions {
Q_NAMESPACE
QML_NAMED_ELEMENT(VentilatorSoftwareVersion)

// The software version of a device model; devices with a single version use None.
enum class mdlVentilatorSoftwareVersion : quint8 {
    None = 0,
    Two = 1,
    Three = 2,
};
Q_ENUM_NS(mdlVentilatorSoftwareVersion)
} // namespace VentilatorSoftwareVersions

using mdlVentilatorSoftwareVersion = VentilatorSoftwareVersions::mdlVentilatorSoftwareVersion;

} // namespace pneumora
