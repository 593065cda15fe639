import QtQuick
import ".."

// Z9: the white intensive-care ventilator with the teal accents, its screen in the upper front, the knob
// at the right of the controls strip and a carrying bar over the lamp, on a five-castor trolley.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "Z9"
    showHoses: true
}
