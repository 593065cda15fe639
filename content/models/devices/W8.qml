import QtQuick
import ".."

// W8: the upright one: a tall cream housing with the screen at the top, a large green knob below it and
// the ports under the knob, on a trolley.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "W8"
    showHoses: true
    housingSize: Qt.vector3d(0.36, 0.56, 0.22)
    housingTint: "#EFE8DC"
    backTint: "#B9AE9C"
    trimTint: "#E2DACB"
    accent: "#3FA66A"
    tilt: -3
    screenWidth: 0.3
    screenCentre: Qt.vector2d(0, 0.15)
    stripY: -0.2
    knobCentre: Qt.vector2d(0, -0.07)
    knobRadius: 0.045
    portsCentre: Qt.vector2d(0, -0.2)
    nameplateX: 0.11
    handle: "top"
    standHeight: 0.78
}
