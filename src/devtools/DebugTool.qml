import QtQuick
import Pneumora.Style

// What "--debugMode" adds to the simulator: a badge with the frame rate, one per option given.
Rectangle {
    objectName: "DebugTool"
    width: Style.px(300)
    height: Style.px(72)
    radius: Style.radius
    color: Style.raised
    border.width: Style.px(2)
    border.color: Style.accent

    property real framesPerSecond: 0

    FrameAnimation {
        running: true
        onTriggered: framesPerSecond = smoothFrameTime > 0 ? 1 / smoothFrameTime : 0
    }
    Text {
        anchors.centerIn: parent
        text: "Debug · " + Math.round(framesPerSecond) + " fps"
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
}
