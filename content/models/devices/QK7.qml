import QtQuick
import ".."

// QK7: the transport ventilator: a navy housing in an orange bumper frame, a mid-size screen and the knob
// at the right, standing on a two-shelf cart.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "QK7"
    showHoses: true
    housingSize: Qt.vector3d(0.42, 0.3, 0.22)
    housingTint: "#2E4163"
    backTint: "#1D2A40"
    trimTint: "#4A5F82"
    accent: "#F2812F"
    tilt: 0
    screenWidth: 0.26
    screenCentre: Qt.vector2d(-0.05, 0.035)
    stripY: -0.105
    knobCentre: Qt.vector2d(0.15, 0.03)
    knobRadius: 0.03
    portsCentre: Qt.vector2d(-0.1, -0.105)
    nameplateX: 0.03
    handle: "frame"
    mount: "cart"
    standHeight: 0.84
}
