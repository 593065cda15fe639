import QtQuick
import QtQuick.Window
import Pneumora.Style

Window {
    width: 1920
    height: 1080
    visible: true
    color: Style.background
    title: "Pneumora"

    // A binding, not change handlers: those do not run for the first size, which left the scale at its default.
    Binding {
        target: Style
        property: "scale"
        value: Math.min(width / 2560, height / 1440)
    }

    Text {
        anchors.centerIn: parent
        text: "Pneumora"
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontTitle
    }
}
