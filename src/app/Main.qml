import QtQuick
import QtQuick.Window
import Pneumora.Style

Window {
    width: 1920
    height: 1080
    visible: true
    color: Style.background
    title: "Pneumora"

    onWidthChanged: Style.scale = Math.min(width / 2560, height / 1440)
    onHeightChanged: Style.scale = Math.min(width / 2560, height / 1440)

    Text {
        anchors.centerIn: parent
        text: "Pneumora"
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontTitle
    }
}
