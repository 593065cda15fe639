import QtQuick
import ".."

// Y7: the large one: a broad blue-grey housing with a wide screen, the knob centred under it and rubber
// grips at both sides, on a tall trolley.
DeviceModel {
    objectName: "VentilatorModel"
    deviceName: "Y7"
    showHoses: true
    housingSize: Qt.vector3d(0.52, 0.46, 0.24)
    housingTint: "#C9D6E3"
    backTint: "#7F92A6"
    trimTint: "#DCE5EE"
    accent: "#3C7DD9"
    tilt: -4
    screenWidth: 0.44
    screenCentre: Qt.vector2d(0, 0.06)
    stripY: -0.17
    knobCentre: Qt.vector2d(0, -0.17)
    knobRadius: 0.036
    portsCentre: Qt.vector2d(-0.17, -0.17)
    nameplateX: 0.15
    handle: "sides"
    standHeight: 0.86
}
