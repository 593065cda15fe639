import QtQuick
import QtQuick.Window
import Pneumora.Style

// The one window. Scenes are shown under SceneHost; panel units follow the window's size.
Window {
    id: window

    width: 1920
    height: 1080
    visible: false
    color: Style.background
    title: "Pneumora"

    onWidthChanged: Style.scale = Math.min(width / 2560, height / 1440)
    onHeightChanged: Style.scale = Math.min(width / 2560, height / 1440)

    Item {
        objectName: "SceneHost"
        anchors.fill: parent
    }
}
