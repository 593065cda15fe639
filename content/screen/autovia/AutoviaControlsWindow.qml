import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Panels
import ".."

// The closed-loop mode's controls on five tabs. While the mode is being set up its Confirm goes on to the
// alarm limits and Cancel leaves everything as it was; opened from the running mode only Close leaves it.
ScreenWindow {
    id: root
    objectName: "AutoviaControlsWindow"
    name: "AutoviaControls"
    title: texts.current.text("ID_BtnControls") + "  " + texts.current.modeName("AKRL")
    SceneObject.active: true
    closesItself: false

    property var screen
    readonly property alias panelView: controlsView

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    resources: [
        AutoviaControlsView {
            id: controlsView
            resolveId: ""
            rootObject: page
            cancelButton: cancelButton
            confirmButton: confirmButton
            sighButton: sighButton
            bottomWizard: wizardFooter
            bottomReal: plainFooter
            closeButton: root.closeButton
        },
        ControlsTabSelectorView {
            resolveId: "autovia"
            tabItems: [
                TabItem { tabType: "Basic"; tabButton: basicTab; tabView: basicPage },
                TabItem { tabType: "More"; tabButton: moreTab; tabView: morePage },
                TabItem { tabType: "Apnea"; tabButton: apneaTab; tabView: apneaPage },
                TabItem { tabType: "TRC"; tabButton: trcTab; tabView: trcPage },
                TabItem { tabType: "Patient"; tabButton: patientTab; tabView: patientPage }
            ]
        }
    ]

    component TabButton: ScreenButton {
        property Item page
        width: (tabRow.width - 4 * Style.screenGap) / 5
        height: Style.screenTouchTarget - 8
        checked: page !== null && page.visible
        onPressedChanged: if (pressed) Navigation.send("HideUserMessage")
    }
    component Note: Text {
        renderType: Style.screenTextRenderType
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        wrapMode: Text.WordWrap
    }

    Item {
        id: page
        anchors.fill: parent

        Row {
            id: tabRow
            width: parent.width
            spacing: Style.screenGap
            TabButton { id: basicTab; objectName: "AutoviaControlsBasicTab"; page: basicPage; text: texts.current.localized("Basic", "Basis") }
            TabButton { id: moreTab; objectName: "AutoviaControlsMoreTab"; page: morePage; text: texts.current.text("ID_SetupTBtnMore") }
            TabButton { id: apneaTab; objectName: "AutoviaControlsApneaTab"; page: apneaPage; text: texts.current.text("ID_EventGroupApnea") }
            TabButton { id: trcTab; objectName: "AutoviaControlsTrcTab"; page: trcPage; text: texts.current.text("ID_TRC") }
            TabButton { id: patientTab; objectName: "AutoviaControlsPatientTab"; page: patientPage; text: texts.current.text("ID_Patient") }
        }

        Item {
            id: pages
            anchors.top: tabRow.bottom
            anchors.topMargin: 2 * Style.screenGap
            anchors.bottom: footer.top
            anchors.bottomMargin: Style.screenGap
            width: parent.width

            Column {
                id: basicPage
                objectName: "AutoviaControlsBasicPage"
                anchors.fill: parent
                spacing: Style.screenGap
                Row {
                    spacing: Style.screenGap
                    SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "Percent_MinVol" }
                    SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "PEEP" }
                    SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "Oxygen" }
                    SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "Pkrllimit" }
                }
                Flow {
                    width: parent.width
                    spacing: 4 * Style.screenGap
                    AutoManualGroup { width: 600; texts: texts; namePrefix: "AutoviaControls"; parameter: "PercentMinVol_Mode"; label: texts.current.settingLabel("Percent_MinVol") }
                    AutoManualGroup { width: 600; texts: texts; namePrefix: "AutoviaControls"; parameter: "PEEP_Mode"; label: texts.current.settingLabel("PEEP") }
                    AutoManualGroup { width: 600; texts: texts; namePrefix: "AutoviaControls"; parameter: "Oxygen_Mode"; label: texts.current.settingLabel("Oxygen") }
                }
            }
            Row {
                id: morePage
                objectName: "AutoviaControlsMorePage"
                anchors.fill: parent
                spacing: Style.screenGap
                SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "Flow_trigger" }
                SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "P_trigger" }
                SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "ETS" }
                SettingDial { texts: texts; namePrefix: "AutoviaControls"; parameter: "Pramp" }
            }
            Item {
                id: apneaPage
                anchors.fill: parent
            }
            Item {
                id: trcPage
                anchors.fill: parent
            }
            Item {
                id: patientPage
                anchors.fill: parent
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Style.screenTouchTarget

            ScreenButton {
                id: sighButton
                objectName: "AutoviaControlsSighButton"
                width: 200
                text: texts.current.localized("Sigh", "Seufzer")
            }
            Row {
                id: wizardFooter
                anchors.right: parent.right
                spacing: Style.screenGap
                ScreenButton {
                    id: cancelButton
                    objectName: "AutoviaControlsCancelButton"
                    width: 260
                    text: texts.current.text("ID_BtnCancel")
                }
                ScreenButton {
                    id: confirmButton
                    objectName: "AutoviaControlsConfirmButton"
                    width: 260
                    raisedLook: true
                    text: texts.current.text("ID_BtnConfirm")
                }
            }
            Item {
                id: plainFooter
                anchors.fill: parent
            }
        }
    }
}
