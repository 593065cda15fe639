import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui

// The body of a tooltip: a title and an explanation, which each tooltip's labels fill.
UIElement {
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        padding: Style.px(40)
        spacing: Style.px(16)

        Text {
            objectName: "LabelTooltipTitle"
            width: parent.width - 2 * parent.padding
            wrapMode: Text.WordWrap
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "LabelTooltipText"
            width: parent.width - 2 * parent.padding
            wrapMode: Text.WordWrap
            lineHeight: 1.2
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
    }
}
