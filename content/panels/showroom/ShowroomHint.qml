import QtQuick
import Pneumora.Style

// A line of help at the bottom of a showroom view, on a soft band that keeps it readable over the room.
Rectangle {
    property alias text: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Style.spacing * 2
    width: label.implicitWidth + Style.spacing * 3
    height: label.implicitHeight + Style.spacing * 1.4
    radius: height / 2
    color: Qt.rgba(10 / 255, 16 / 255, 24 / 255, 0.72)

    Text {
        id: label
        anchors.centerIn: parent
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
}
