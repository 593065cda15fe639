#pragma once

#include "VentModeID.h"

#include <QString>

namespace pneumora {

// The display names of the modes: the ventilator screen's translation of each mode's text id, asked
// through the connector. The device model decides two names ("PCV", "PSIMV" on W8) and the adaptive
// pressure modes' names on the second-generation devices.
struct VentModeUtiliy {
    // The device model the simulator was started for: the run's selection ("Z9" when none was chosen).
    static QString SelectedDeviceModel();
    static QString GetVentModeIDString(VentModeID mode) {
        return GetVentModeIDString(mode, SelectedDeviceModel());
    }
    static QString GetVentModeIDString(VentModeID mode, const QString& deviceModel);
    // The text id of a mode's name on a device model, or -1 where the name is a literal or unknown.
    static int ModeNameTextId(VentModeID mode, const QString& deviceModel);
};

} // namespace pneumora
