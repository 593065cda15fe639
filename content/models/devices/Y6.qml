import QtQuick
import ".."

// Y6: the compact one: a small graphite housing with orange accents, a small screen and the knob at the
// right, with a carrying bar, on a low trolley.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "Y6"
    showHoses: true
    housingSize: Qt.vector3d(0.34, 0.3, 0.2)
    housingTint: "#59626C"
    backTint: "#363D45"
    trimTint: "#7A838D"
    accent: "#F08A24"
    tilt: -8
    screenWidth: 0.24
    screenCentre: Qt.vector2d(-0.03, 0.04)
    stripY: -0.105
    knobCentre: Qt.vector2d(0.125, 0.04)
    knobRadius: 0.028
    portsCentre: Qt.vector2d(-0.07, -0.105)
    nameplateX: 0.03
    handle: "top"
    standHeight: 1.0
}
