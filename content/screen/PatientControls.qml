import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
import Pneumora.Screen.Panels

// The Patient tab of a controls panel: gender, body height and the ideal body weight it gives.
Item {
    id: root
    anchors.fill: parent

    property var texts
    property string eventMode: "VentilatorParameter"
    property string namePrefix
    // Gender and the ideal body weight belong to a new mode's preparation; the running mode's panel
    // changes the height alone.
    property bool withGender: true
    readonly property alias maleButton: maleButton
    readonly property alias femaleButton: femaleButton
    readonly property alias heightCm: heightCm
    readonly property alias heightInch: heightInch
    readonly property alias ibwText: ibwText

    signal maleClicked()
    signal femaleClicked()

    Column {
        spacing: 2 * Style.screenGap
        Text {
            renderType: Style.screenTextRenderType
            visible: root.withGender
            text: root.texts ? root.texts.current.text("ID_TitleGender") : ""
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
        }
        Row {
            visible: root.withGender
            spacing: Style.screenGap
            ScreenButton {
                id: maleButton
                objectName: root.namePrefix + "MaleButton"
                width: 240
                checked: !interactable
                text: root.texts ? root.texts.current.text("ID_BtnGenderMale") : ""
                onClicked: root.maleClicked()
            }
            ScreenButton {
                id: femaleButton
                objectName: root.namePrefix + "FemaleButton"
                width: 240
                checked: !interactable
                text: root.texts ? root.texts.current.text("ID_BtnGenderFemale") : ""
                onClicked: root.femaleClicked()
            }
        }
        Row {
            spacing: 4 * Style.screenGap
            CircleButton {
                id: heightCm
                objectName: root.namePrefix + "HeightCmButton"
                width: 232
                height: 200
                parameter: "Height_cm"
                eventMode: root.eventMode
                labelText: root.texts ? root.texts.current.text("ID_PtCapBodyHeight") : ""
                unitText: "cm"
            }
            CircleButton {
                id: heightInch
                objectName: root.namePrefix + "HeightInchButton"
                SceneObject.active: false
                width: 232
                height: 200
                parameter: "Height_inch"
                eventMode: root.eventMode
                labelText: root.texts ? root.texts.current.text("ID_PtCapBodyHeight") : ""
                unitText: "in"
            }
            Column {
                visible: root.withGender
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    renderType: Style.screenTextRenderType
                    text: root.texts ? root.texts.current.text("ID_ParamIBW") : ""
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontBody
                }
                Row {
                    spacing: Style.screenGap / 2
                    Text {
                        id: ibwText
                        objectName: root.namePrefix + "IBWText"
                        renderType: Style.screenTextRenderType
                        color: Style.text
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontValue
                        font.weight: Font.DemiBold
                    }
                    Text {
                        renderType: Style.screenTextRenderType
                        anchors.baseline: ibwText.baseline
                        text: "kg"
                        color: Style.muted
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontBody
                    }
                }
            }
        }
    }
}
