import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// An info point's tooltip: the part's name, one page of its text, "More" while pages follow, and close.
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
        Row {
            spacing: Style.px(12)
            PneumoraButton {
                objectName: "ButtonMoreInformation"
                width: Style.px(300)
                text: "More"
                visualState: PneumoraButtonElement.Selected
            }
            PneumoraButton {
                objectName: "ButtonCloseTooltip"
                width: Style.px(300)
                text: "Close"
            }
        }
    }
}
