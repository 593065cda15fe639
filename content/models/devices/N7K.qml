import QtQuick
import ".."

// N7K: the small one for the youngest patients: a mint housing with pink accents and a small screen,
// the knob at the left, clamped to a pole.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "N7K"
    showHoses: true
    housingSize: Qt.vector3d(0.3, 0.28, 0.2)
    housingTint: "#D9EFE8"
    backTint: "#9CC4B8"
    trimTint: "#C5E3DA"
    accent: "#E0628F"
    tilt: -5
    screenWidth: 0.2
    screenCentre: Qt.vector2d(0.03, 0.04)
    stripY: -0.095
    knobCentre: Qt.vector2d(-0.105, 0.04)
    knobRadius: 0.024
    portsCentre: Qt.vector2d(0.04, -0.095)
    nameplateX: -0.08
    handle: "sides"
    mount: "pole"
    standHeight: 1.02
}
