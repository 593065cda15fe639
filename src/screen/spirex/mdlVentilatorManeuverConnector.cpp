/*
 * Converts the maneuver between its enum value and the name QML uses, and sends it through the
 * shared connector when asked.
 */
#include "mdlVentilatorManeuverConnector.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

mdlVentilatorManeuverConnector::mdlVentilatorManeuverConnector(QObject* parent)
    : Component(parent) {}

QString mdlVentilatorManeuverConnector::maneuverName() const {
    return QString::fromLatin1(enumName(VentilatorManeuver));
}

void mdlVentilatorManeuverConnector::setManeuverName(const QString& name) {
    // An unknown name keeps the previous maneuver and emits nothing.
    if (const auto value = enumFromName<mdlVentilatorManeuver>(name.toStdString())) {
        VentilatorManeuver = *value;
        Q_EMIT maneuverChanged();
    }
}

void mdlVentilatorManeuverConnector::SetVentilatorManeuver() {
    // Looked up at each call, so no pointer can go stale; without a connector nothing is sent.
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        connector->SetVentilatorManeuver(VentilatorManeuver, false);
    }
}

} // namespace pneumora
