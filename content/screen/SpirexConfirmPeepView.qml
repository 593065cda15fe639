import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui

// Asks, when the end PEEP differs from PEEP, whether the maneuver leaves the end PEEP as the new PEEP.
// Opened by "ConfirmPeep".
Item {
    id: root
    objectName: "SpirexConfirmPeepView"

    property var manager
    property var tr

    anchors.fill: parent
    SceneObject.active: false

    NavigationView {
        id: view
        name: "SpirexConfirmPeep"
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: Style.screenRadius
        color: Style.surface
    }
    Column {
        anchors.centerIn: parent
        width: 900
        spacing: 2 * Style.screenGap

        Text {
            renderType: Style.screenTextRenderType
            width: parent.width
            text: root.tr("ID_SpirexPeepQuestion")
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Repeater {
            model: root.manager ? [root.manager.currentPeepText, root.manager.newPeepText] : []
            Text {
                renderType: Style.screenTextRenderType
                required property var modelData
                width: parent.width
                text: modelData
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * Style.screenGap
            // The highlighted answer is the safe one: never the one that leaves the patient without PEEP.
            ScreenButton {
                objectName: "SpirexTakeNewPeep"
                width: 260
                raisedLook: !root.manager || !root.manager.newPeepIsZero
                text: root.tr("ID_Yes")
                onClicked: {
                    root.manager.UpdatePeep()
                    view.hide()
                }
            }
            ScreenButton {
                objectName: "SpirexKeepPeep"
                width: 260
                raisedLook: root.manager ? root.manager.newPeepIsZero : false
                text: root.tr("ID_No")
                onClicked: {
                    root.manager.KeepPeep()
                    view.hide()
                }
            }
        }
    }
}
