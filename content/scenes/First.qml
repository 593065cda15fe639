import QtQuick
import Pneumora.Style
import "../panels"

// The scene the window opens on.
Item {
    objectName: "FirstScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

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

    // Above everything the scenes show.
    PopupLayer {
        z: 100
    }
}
