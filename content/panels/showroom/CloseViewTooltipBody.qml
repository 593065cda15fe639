import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// The close view's tooltip: the device's name and description, and what it offers: explore, training
// and the simulator.
UIElement {
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        padding: Style.px(40)
        spacing: Style.px(18)

        Text {
            objectName: "LabelTooltipTitle"
            width: parent.width - 2 * parent.padding
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontTitle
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
        Column {
            width: parent.width - 2 * parent.padding
            spacing: Style.px(12)
            PneumoraButton {
                objectName: "ButtonExplore"
                width: parent.width
                text: "Explore"
            }
            PneumoraButton {
                objectName: "ButtonTraining"
                width: parent.width
                text: "Training"
            }
            PneumoraButton {
                objectName: "ButtonSimulator"
                width: parent.width
                text: "Start the simulator"
            }
        }
    }
}
