import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Alarms
import Pneumora.Screen.Panels
import ".."

// The alarm limits of the closed-loop mode, the last step of entering it: the pressure limits, whose
// upper limit starts 10 above the closed-loop pressure limit. The edits wait for Confirm, which starts the
// mode with everything set up before; Cancel leaves the settings as they were. There is no Close here.
ScreenWindow {
    id: root
    objectName: "AutoviaAlarmsWindow"
    name: "AutoviaAlarms"
    title: text("ID_BtnAlarms") + "  " + texts.current.modeName("AKRL")
    SceneObject.active: true
    closesItself: false

    property var screen
    readonly property alias panelView: alarmsView

    // The screen language's text of an id, by the id's name; follows a language switch.
    function text(name) {
        return texts.language ? texts.current.text(name) : ""
    }

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    resources: [
        AlarmsView {
            id: alarmsView
            objectName: "AutoviaAlarmsView"
            resolveId: "autovia"
            rootObject: page
            closeButton: root.closeButton
            cancelButton: cancelButton
            confirmButton: confirmButton
            bottomContainer: footer
            pressureAlarm: pressureLimits.control
        },
        AlarmsTabSelectorView {
            resolveId: "autovia"
            tabItems: [
                TabItem { tabType: "Limits1"; tabView: limitsPage }
            ]
        }
    ]

    Item {
        id: page
        anchors.fill: parent

        Row {
            id: limitsPage
            objectName: "AutoviaAlarmsLimits"
            spacing: 2 * Style.screenGap
            AlarmLimitControl {
                id: pressureLimits
                connector: root.screen ? root.screen.connector : null
                name: "AutoviaPressure"; title: root.text("ID_Pressure"); unit: root.text("ID_PtUnitPressurecmH20"); offText: root.text("ID_Off")
                minParameter: "Pressure_low"; maxParameter: "Pressure_high"; modelOutput: "MDL_O_PMAX"
                Component.onCompleted: control.usePanelValues = true
            }
            Text {
                width: 520
                anchors.verticalCenter: parent.verticalCenter
                text: texts.current.localized("The closed loop keeps the inspiratory pressure 10 cmH2O below the upper pressure limit.",
                                              "Der Regelkreis hält den Inspirationsdruck 10 cmH2O unter der oberen Druckgrenze.")
                wrapMode: Text.WordWrap
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
            }
        }

        Row {
            id: footer
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Style.screenGap
            ScreenButton {
                id: cancelButton
                objectName: "AutoviaAlarmsCancelButton"
                width: 260
                text: texts.current.text("ID_BtnCancel")
            }
            ScreenButton {
                id: confirmButton
                objectName: "AutoviaAlarmsConfirmButton"
                width: 260
                raisedLook: true
                text: texts.current.text("ID_BtnConfirm")
            }
        }
    }
}
