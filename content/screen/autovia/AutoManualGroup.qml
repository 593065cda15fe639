import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Panels
import ".."

// An Auto/Manual pair of a closed-loop mode setting with its name: the scene's one group of that
// setting decides which face is lit; a disabled group greys both and takes no tap.
Item {
    id: root

    property alias parameter: group.parameter
    property string label
    property var texts
    property string namePrefix: "Wizard"
    readonly property int groupState: group.groupState

    implicitWidth: 560
    implicitHeight: Style.screenTouchTarget

    SwitchableAutoButtonGroupView {
        id: group
        autoButton: autoButton
        manualButton: manualButton
    }

    Text {
        id: caption
        renderType: Style.screenTextRenderType
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: Style.screenGap
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: group.groupState === 2 ? Style.muted : Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        elide: Text.ElideRight
    }
    Row {
        id: buttons
        anchors.right: parent.right
        spacing: Style.screenGap / 2
        ScreenButton {
            id: autoButton
            objectName: root.namePrefix + group.parameter + "Auto"
            width: 150
            text: root.texts ? root.texts.current.text("ID_Auto") : ""
            checked: group.groupState === 0
            interactable: group.groupState !== 2
        }
        ScreenButton {
            id: manualButton
            objectName: root.namePrefix + group.parameter + "Manual"
            width: 150
            text: root.texts ? root.texts.current.text("ID_Manual") : ""
            checked: group.groupState !== 0
            interactable: group.groupState !== 2
        }
    }
}
