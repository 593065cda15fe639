import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Device

// What the screen shows over the curve area while the ventilator is in standby: the mode, the patient's
// gender, height and ideal body weight, which can be set before ventilation, and Start.
Rectangle {
    id: root
    objectName: "StandbyView"

    // The screen host, with the scene's facade, connector and language.
    property var screen
    readonly property bool standby: root.screen && root.screen.simulator ? !root.screen.simulator.running : true

    // The curve area: the windows' space without the right column.
    width: parent.width - Style.screenColumnWidth - Style.screenGap
    height: parent.height
    radius: Style.screenRadius
    color: Style.surface
    SceneObject.active: root.standby

    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    StandbyPatient { id: patient }

    // Taps on the view stay in it; the curves below wait for ventilation.
    MouseArea { anchors.fill: parent }

    Column {
        objectName: "StandbyPatientData"
        anchors.centerIn: parent
        spacing: 2 * Style.screenGap

        Text {
            objectName: "StandbyTitle"
            renderType: Style.screenTextRenderType
            anchors.horizontalCenter: parent.horizontalCenter
            text: texts.current.text("ID_StdbyTxtStandby")
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontHeader
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "StandbyModeName"
            renderType: Style.screenTextRenderType
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.screen && root.screen.connector ? root.screen.connector.activeModeName : ""
            color: Style.accent
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            font.weight: Font.DemiBold
        }

        // Gender.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.screenGap

            Text {
                renderType: Style.screenTextRenderType
                width: 240
                anchors.verticalCenter: parent.verticalCenter
                text: texts.current.text("ID_TitleGender")
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
            }
            ScreenButton {
                objectName: "StandbyMaleButton"
                raisedLook: true
                width: 220
                checked: patient.gender === 0
                text: texts.current.text("ID_BtnGenderMale")
                onClicked: patient.setGender(0)
            }
            ScreenButton {
                objectName: "StandbyFemaleButton"
                raisedLook: true
                width: 220
                checked: patient.gender === 1
                text: texts.current.text("ID_BtnGenderFemale")
                onClicked: patient.setGender(1)
            }
        }
        // Height, in steps.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.screenGap

            Text {
                renderType: Style.screenTextRenderType
                width: 240
                anchors.verticalCenter: parent.verticalCenter
                text: texts.current.text("ID_PtCapBodyHeight")
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
            }
            ScreenButton {
                objectName: "StandbyHeightDown"
                raisedLook: true
                width: Style.screenTouchTarget
                text: "\u2212"
                onClicked: patient.stepHeight(-1)
            }
            Text {
                objectName: "StandbyHeight"
                renderType: Style.screenTextRenderType
                width: 276
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: patient.heightText + " cm"
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontTitle
                font.weight: Font.DemiBold
            }
            ScreenButton {
                objectName: "StandbyHeightUp"
                raisedLook: true
                width: Style.screenTouchTarget
                text: "+"
                onClicked: patient.stepHeight(1)
            }
        }
        // The ideal body weight that follows.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.screenGap

            Text {
                renderType: Style.screenTextRenderType
                width: 240
                anchors.verticalCenter: parent.verticalCenter
                text: texts.current.text("ID_ParamIBW")
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
            }
            Text {
                objectName: "StandbyIdealBodyWeight"
                renderType: Style.screenTextRenderType
                width: 456
                horizontalAlignment: Text.AlignHCenter
                text: patient.idealBodyWeightText + " kg"
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontTitle
                font.weight: Font.DemiBold
            }
        }
        ScreenButton {
            objectName: "StandbyStartButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            raisedLook: true
            text: texts.current.text("ID_StdbyBtnStartVent")
            onClicked: root.screen.simulator.OnStartVentilator()
        }
    }
}
