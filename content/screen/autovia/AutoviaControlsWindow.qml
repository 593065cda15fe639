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
    title: panelTexts.current.text("ID_BtnControls") + "  " + panelTexts.current.modeName("AKRL")
    // Registered with the screen's composition while active; the overlay panels hide it at once.
    SceneObject.active: true
    shownForComposition: true
    closesItself: false

    property var screen
    readonly property alias panelView: controlsView

    PanelTexts {
        id: panelTexts
        language: root.screen ? root.screen.language : null
    }

    // The views stay outside the page, where the composition finds them at the scene's start; the page
    // hands them its pieces when it is made, the first time the window opens, before they are enabled.
    resources: [
        AutoviaControlsView {
            id: controlsView
            resolveId: ""
            closeButton: root.closeButton
        },
        ControlsTabSelectorView {
            id: tabSelector
            resolveId: "autovia"
            tabItems: [
                TabItem { tabType: "Basic" },
                TabItem { tabType: "More" },
                TabItem { tabType: "Apnea" },
                TabItem { tabType: "TRC" },
                TabItem { tabType: "Patient" }
            ]
        }
    ]

    component TabButton: ScreenButton {
        property Item page
        width: (parent.width - 4 * Style.screenGap) / 5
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

    page: Component {
        Item {
            id: pageRoot
            anchors.fill: parent
            Component.onCompleted: {
                controlsView.rootObject = pageRoot
                // The settings synchronisation hears the edits of buttons made after the start too.
                if (root.screen)
                    root.screen.settingsSync.TakeCircleButtons(pageRoot)
                controlsView.cancelButton = cancelButton
                controlsView.confirmButton = confirmButton
                controlsView.sighButton = sighButton
                controlsView.bottomWizard = wizardFooter
                controlsView.bottomReal = plainFooter
                const tabs = [[basicTab, basicPage], [moreTab, morePage], [apneaTab, apneaPage], [trcTab, trcPage],
                              [patientTab, patientPage]]
                tabs.forEach(([button, view], index) => {
                    tabSelector.tabItems[index].tabButton = button
                    tabSelector.tabItems[index].tabView = view
                })
            }

            Row {
                id: tabRow
                width: parent.width
                spacing: Style.screenGap
                TabButton { id: basicTab; objectName: "AutoviaControlsBasicTab"; page: basicPage; text: panelTexts.current.localized("Basic", "Basis") }
                TabButton { id: moreTab; objectName: "AutoviaControlsMoreTab"; page: morePage; text: panelTexts.current.text("ID_SetupTBtnMore") }
                TabButton { id: apneaTab; objectName: "AutoviaControlsApneaTab"; page: apneaPage; text: panelTexts.current.text("ID_EventGroupApnea") }
                TabButton { id: trcTab; objectName: "AutoviaControlsTrcTab"; page: trcPage; text: panelTexts.current.text("ID_TRC") }
                TabButton { id: patientTab; objectName: "AutoviaControlsPatientTab"; page: patientPage; text: panelTexts.current.text("ID_Patient") }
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
                        SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "Percent_MinVol" }
                        SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "PEEP" }
                        SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "Oxygen" }
                        SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "Pkrllimit" }
                    }
                    Flow {
                        width: parent.width
                        spacing: 4 * Style.screenGap
                        AutoManualGroup { width: 600; texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "PercentMinVol_Mode"; label: panelTexts.current.settingLabel("Percent_MinVol") }
                        AutoManualGroup { width: 600; texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "PEEP_Mode"; label: panelTexts.current.settingLabel("PEEP") }
                        AutoManualGroup { width: 600; texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "Oxygen_Mode"; label: panelTexts.current.settingLabel("Oxygen") }
                    }
                }
                Row {
                    id: morePage
                    objectName: "AutoviaControlsMorePage"
                    anchors.fill: parent
                    spacing: Style.screenGap
                    SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "Flow_trigger" }
                    SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "P_trigger" }
                    SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "ETS" }
                    SettingDial { texts: panelTexts; namePrefix: "AutoviaControls"; parameter: "Pramp" }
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
                    text: panelTexts.current.localized("Sigh", "Seufzer")
                }
                Row {
                    id: wizardFooter
                    anchors.right: parent.right
                    spacing: Style.screenGap
                    ScreenButton {
                        id: cancelButton
                        objectName: "AutoviaControlsCancelButton"
                        width: 260
                        text: panelTexts.current.text("ID_BtnCancel")
                    }
                    ScreenButton {
                        id: confirmButton
                        objectName: "AutoviaControlsConfirmButton"
                        width: 260
                        raisedLook: true
                        text: panelTexts.current.text("ID_BtnConfirm")
                    }
                }
                Item {
                    id: plainFooter
                    anchors.fill: parent
                }
            }
        }
    }
}
