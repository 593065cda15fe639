#pragma once

#include "VentModeID.h"

#include <QString>

namespace pneumora {

class mdlSimulatorConnector;

// The display names of the modes: the ventilator screen's translation of each mode's text id, asked
// through the connector. The device model decides two names ("PCV", "PSIMV" on W8) and the adaptive
// pressure modes' names on the second-generation devices.
struct VentModeUtiliy {
    // The device model the simulator was started for ("Z9" when none was chosen).
    static QString GetVentModeIDString(VentModeID mode, const QString& deviceModel = QStringLiteral("Z9"));
    // The same, translated through a given connector (none: the default table).
    static QString GetVentModeIDString(VentModeID mode, const QString& deviceModel,
                                       mdlSimulatorConnector* connector);
    // The text id of a mode's name on a device model, or -1 where the name is a literal or unknown.
    static int ModeNameTextId(VentModeID mode, const QString& deviceModel);
};

} // namespace pneumora
