import QtQuick
import Pneumora.Style

// A marker on a circle button's ring (a limit or a soft threshold), turned by its rotation and shown
// through its scale: scale 0 hides it. The button binds them to its state.
Item {
    id: marker

    property real ringWidth: 8
    property vector3d scale3d: Qt.vector3d(0, 0, 0)
    property alias color: tick.color
    // A ghosted button shows no markers.
    property bool ghosted: false
    readonly property alias image: tick

    anchors.fill: parent

    RoundedMark {
        id: tick
        width: marker.ringWidth * 0.9
        height: marker.ringWidth * 2.6
        anchors.horizontalCenter: parent.horizontalCenter
        y: -marker.ringWidth * 0.3
        color: Style.circleButtonMarker
        enabled: !marker.ghosted
        opacity: marker.ghosted ? 0 : 1
        transform: Scale {
            origin.x: tick.width / 2
            origin.y: tick.height / 2
            xScale: marker.scale3d.x
            yScale: marker.scale3d.y
        }
    }
}
