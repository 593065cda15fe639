import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui

// The body of a popup that names what went wrong: its message, then the detail the requester gives (the
// file and field of damaged content), shown as it stands.
UIElement {
    property alias text: message.text

    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + Style.spacing

    Column {
        id: column
        x: Style.px(56)
        width: parent.width - 2 * x
        spacing: Style.px(20)

        Text {
            id: message
            objectName: "PopupMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            lineHeight: 1.2
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
        }
        Text {
            objectName: "PopupDetail"
            width: parent.width
            visible: text.length > 0
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 6
            elide: Text.ElideRight
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
    }
}
