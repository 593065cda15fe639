import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui

// A text of the widget screens: the application reads and sets TextWidget's text.
TextWidget {
    id: root

    color: Style.text
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        anchors.fill: parent
        text: root.text
        color: root.color
        textFormat: root.richText ? Text.StyledText : Text.PlainText
        font.family: Style.fontFamily
        font.pixelSize: Style.px(root.sizeUnits)
        font.bold: root.bold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
