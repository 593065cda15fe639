#pragma once

#include "VentilatorData.h"

#include <QString>
#include <memory>

namespace pneumora {

// Reads ventilator-definition data from its JSON text. A malformed file (bad JSON, an unknown setting,
// mode or unit, a missing or mistyped field, a bad global name) or one whose defaults depend on each
// other in a cycle within a mode is refused as a whole: the result holds no data and an error that names
// the file and the field.
//
//   { "VentilatorName": "Z9", "Id": "z9", "VentilatorID": 0, "VersionNumber": 1,
//     "DeviceModel": "models/VentilatorModel.qml",
//     "Parameters": [ { "Setting": "TI", "Unit": "s", "Modes": ["CMV", "PCMV"],
//                       "Default": { "Lua": "return math.floor(20 / Rate / 0.05 + 0.5) * 0.05",
//                                    "Uses": ["Rate"] },
//                       "Min": 0.2, "Max": 5, "Resolution": 0.05, "Decimals": 2 } ] }
//
// "Id", "VentilatorID" and "DeviceModel" (the device's 3D object) are optional. "Modes" may be "all" (modes 1
// to 15). A value is a number or { "Lua": chunk, "Uses": [settings] }; a default may instead be { "Choice":
// text, "Choices": [texts] }.
//
// Each mode's expressions are run once as the data is read; one that fails or gives no finite number is
// taken out of that mode and the mode is listed in RefusedModes with the field and the error, so that it
// is not offered.
struct VentilatorDataReadResult {
    std::shared_ptr<mdlVentilatorData> data;
    QString error; // "<file>: field '<path>' ..." when refused
};

VentilatorDataReadResult readVentilatorData(const QByteArray& json, const QString& fileName);
VentilatorDataReadResult readVentilatorDataFile(const QString& path);

} // namespace pneumora
