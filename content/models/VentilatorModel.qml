import QtQuick
import Pneumora.Style

// The device: its housing and the screen area, which the ventilator screen fills.
Item {
    objectName: "VentilatorModel"

    Rectangle {
        id: housing
        anchors.fill: parent
        radius: Style.radius * 2
        color: Style.raised
        border.width: Style.px(3)
        border.color: Qt.lighter(Style.raised, 1.3)
    }

    Rectangle {
        objectName: "VentilatorScreenArea"
        anchors.fill: parent
        anchors.margins: Style.px(36)
        radius: Style.radius
        color: Style.background
        border.width: Style.px(2)
        border.color: Style.surface
    }
}
