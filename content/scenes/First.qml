import QtQuick
import Pneumora.Style
import Pneumora.Framework.Composition

// The scene the window opens on. It stays for the whole run: its locale loader loads the application's
// languages once, and its context handler disposes the store's middlewares when the run ends.
Item {
    objectName: "FirstScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    DIContextHandler {}
    LocalizationManager {
        objectName: "LocalizationManager"
    }

    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    Text {
        objectName: "ProductName"
        anchors.centerIn: parent
        text: "Pneumora"
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontTitle
    }
}
