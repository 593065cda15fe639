import QtQuick
import Pneumora.Style

// Where the patient is now: a white ring with the cross lines that follow it to both axes, and its
// caption.
Item {
    id: root

    property point at
    property string caption

    anchors.fill: parent
    // The horizontal line follows the marker's x, the vertical line its y.
    Rectangle {
        x: root.at.x * root.width - 1
        y: root.at.y * root.height
        width: 2
        height: root.height - y
        color: Qt.rgba(1, 1, 1, 0.45)
    }
    Rectangle {
        x: 0
        y: root.at.y * root.height - 1
        width: root.at.x * root.width
        height: 2
        color: Qt.rgba(1, 1, 1, 0.45)
    }
    Rectangle {
        objectName: "Marker"
        x: root.at.x * root.width - width / 2
        y: root.at.y * root.height - height / 2
        width: 22
        height: 22
        radius: 11
        color: Style.autoviaMarker
        border.color: Style.background
        border.width: 3
    }
    Rectangle {
        x: Math.min(root.width - width - 4, root.at.x * root.width + 16)
        y: Math.max(4, root.at.y * root.height - height - 10)
        width: label.implicitWidth + 14
        height: label.implicitHeight + 6
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.75)
        Text {
            id: label
            renderType: Style.screenTextRenderType
            anchors.centerIn: parent
            text: root.caption
            color: Style.autoviaMarker
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
            font.weight: Font.DemiBold
        }
    }
}
