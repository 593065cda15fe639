import QtQuick
import Pneumora.Style
import Pneumora.Framework.Services

// A marker on a circle button's ring (a limit or a soft threshold), turned by its TriView and shown
// through its scale: the button sets scale 0 to hide it.
Item {
    id: marker

    property real ringWidth: 8
    property vector3d scale3d: Qt.vector3d(0, 0, 0)
    readonly property alias image: tick

    anchors.fill: parent

    TriView {}
    Rectangle {
        id: tick
        width: marker.ringWidth * 0.9
        height: marker.ringWidth * 2.6
        anchors.horizontalCenter: parent.horizontalCenter
        y: -marker.ringWidth * 0.3
        color: Style.circleButtonMarker
        antialiasing: true
        transform: Scale {
            origin.x: tick.width / 2
            origin.y: tick.height / 2
            xScale: marker.scale3d.x
            yScale: marker.scale3d.y
        }
    }
}
