import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui

// One sample of the blood-gas list: date and time, PaO2 and PaCO2 with their units. The newest one is
// marked ("bga-entry-selected"). The list's manager fills the labels when the row is made.
UIElement {
    id: entry

    required property int index

    name: "BGAEntry"
    width: ListView.view ? ListView.view.width : 0
    height: Style.touchTarget
    readonly property bool selected: classes.includes("bga-entry-selected")

    Component.onCompleted: {
        if (ListView.view && ListView.view.bgaManager)
            ListView.view.bgaManager.BindRow(entry, index)
    }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: entry.selected ? Style.raised : "transparent"
        border.width: entry.selected ? Style.px(3) : 0
        border.color: Style.accent
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: Style.spacing
        anchors.rightMargin: Style.spacing
        spacing: Style.spacing

        Text {
            objectName: "LabelDate"
            width: Style.px(220)
            anchors.verticalCenter: parent.verticalCenter
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
        Text {
            objectName: "LabelTime"
            width: Style.px(160)
            anchors.verticalCenter: parent.verticalCenter
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
        Row {
            width: Style.px(260)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.px(8)
            Text {
                objectName: "LabelPaO2Value"
                width: Style.px(140)
                horizontalAlignment: Text.AlignRight
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontBody
                font.weight: entry.selected ? Font.DemiBold : Font.Normal
            }
            Text {
                objectName: "LabelPaO2Unit"
                anchors.baseline: parent.children[0].baseline
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
            }
        }
        Row {
            width: Style.px(260)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.px(8)
            Text {
                objectName: "LabelPaCO2Value"
                width: Style.px(140)
                horizontalAlignment: Text.AlignRight
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontBody
                font.weight: entry.selected ? Font.DemiBold : Font.Normal
            }
            Text {
                objectName: "LabelPaCO2Unit"
                anchors.baseline: parent.children[0].baseline
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
            }
        }
    }
}
