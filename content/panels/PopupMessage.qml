import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui

// The body of a popup: one message, wrapped to the box.
UIElement {
    property alias text: message.text

    width: parent ? parent.width : 0
    implicitHeight: message.implicitHeight + Style.spacing

    Text {
        id: message
        objectName: "PopupMessage"
        x: Style.px(56)
        width: parent.width - 2 * x
        wrapMode: Text.WordWrap
        lineHeight: 1.2
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
}
