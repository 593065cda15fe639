import QtQuick
import ".."

// N7: the wide one: a white housing with charcoal sides, its screen set to the left and the knob with
// the ports at the right, on a trolley.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "N7"
    showHoses: true
    housingSize: Qt.vector3d(0.58, 0.34, 0.22)
    housingTint: "#F4F6F8"
    backTint: "#3B4149"
    trimTint: "#DDE2E7"
    accent: "#8A63D2"
    tilt: -6
    screenWidth: 0.38
    screenCentre: Qt.vector2d(-0.07, 0.02)
    stripY: -0.13
    knobCentre: Qt.vector2d(0.215, 0.03)
    knobRadius: 0.034
    portsCentre: Qt.vector2d(0.2, -0.12)
    nameplateX: -0.1
    handle: "top"
    standHeight: 0.9
}
