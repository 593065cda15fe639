/*
 * Declares a QML element that stores one maneuver as an enum but exposes it as text, so a scene
 * picks the command by name and a click sends it.
 */
#pragma once

#include "Component.h"
#include "VentilatorManeuver.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Binds a plain button to one maneuver command, sent with the value 0.
class mdlVentilatorManeuverConnector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorManeuverConnector)
    Q_PROPERTY(QString ventilatorManeuver READ maneuverName WRITE setManeuverName NOTIFY maneuverChanged)

public:
    explicit mdlVentilatorManeuverConnector(QObject* parent = nullptr);

    QString maneuverName() const;
    void setManeuverName(const QString& name);

    Q_INVOKABLE void SetVentilatorManeuver();

Q_SIGNALS:
    void maneuverChanged();

private:
    // Until a valid name is set, a click sends None.
    mdlVentilatorManeuver VentilatorManeuver = mdlVentilatorManeuver::None;
};

} // namespace pneumora
