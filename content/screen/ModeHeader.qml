import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Screen.Panels

// The active mode's name, which also opens the mode selector, and the patient group.
Item {
    id: root
    objectName: "ModeHeader"

    // The screen host, with the scene's facade, connector and language.
    property var screen
    readonly property alias currentModeButton: currentModeButton

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    ButtonWidget {
        id: currentModeButton
        objectName: "CurrentModeButton"
        anchors.fill: parent

        NavigationButton { event: "SelectModeEnterProxy" }

        MouseArea {
            anchors.fill: parent
            onClicked: currentModeButton.click()
            onPressedChanged: currentModeButton.setPressed(pressed)
        }
        RoundedTile {
            anchors.fill: parent
            color: currentModeButton.pressed ? Style.raised : Style.surface
        }
        Text {
            objectName: "ModeNameText"
            renderType: Style.screenTextRenderType
            anchors.left: parent.left
            anchors.leftMargin: 2 * Style.screenGap
            anchors.right: patientGroup.left
            anchors.rightMargin: Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            text: root.screen && root.screen.connector ? root.screen.connector.activeModeName : ""
            color: Style.text
            // Longer names (Cannora, NCPAP-PS) shrink to fit beside the patient group rather than be cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.screenFontSmall
            elide: Text.ElideRight
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontHeader
            font.weight: Font.Bold
        }
        Text {
            id: patientGroup
            objectName: "PatientGroupText"
            renderType: Style.screenTextRenderType
            anchors.right: parent.right
            anchors.rightMargin: 2 * Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            text: texts.current.text("ID_Adult")
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
        }
    }
}
