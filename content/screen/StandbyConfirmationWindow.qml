import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Device
import Pneumora.Screen.Waveforms

// Standby: the request (the device's standby key, the side menu's stop, the named "EntryStandby")
// undoes an open edit, releases frozen curves and opens this window; confirming stops ventilation.
// The request listens all the time, outside the window, which is hidden until asked for.
Item {
    id: root
    anchors.fill: parent

    // The screen host, with the scene's facade, connector and language.
    property var screen

    StandbyManager { curveManager: WaveformsScreen.curveManager }
    NavigationEvent {
        name: "ShowActivateStandby"
        show: [window.view]
    }
    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    ScreenWindow {
        id: window
        objectName: "StandbyConfirmationWindow"
        name: "EntryStandby"
        title: texts.current.text("ID_StdbyTxtStandby")

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width, 900)
            spacing: 3 * Style.screenGap

            Text {
                objectName: "StandbyConfirmationQuestion"
                renderType: Style.screenTextRenderType
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: texts.current.text("ID_StdbyTxtInfo1")
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontTitle
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2 * Style.screenGap

                ScreenButton {
                    objectName: "StandbyCancelButton"
                    width: 280
                    raisedLook: true
                    text: texts.current.text("ID_BtnCancel")
                    onClicked: window.view.hide()
                }
                ScreenButton {
                    objectName: "StandbyConfirmButton"
                    width: 360
                    raisedLook: true
                    text: texts.current.text("ID_StdbyEntryBtnActivateStdby")
                    onClicked: {
                        window.view.hide()
                        root.screen.simulator.OnEnableStandby()
                    }
                }
            }
        }
    }
}
