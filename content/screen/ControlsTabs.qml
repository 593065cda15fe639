import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
import Pneumora.Screen.Panels

// The tabs of a controls panel (Basic, More, Apnea, TRC, Patient) with every circle button a mode's
// description can list on them, all hidden until the panel's window shows those of a mode. The panel's
// store-bound tab strip, which the window holds, decides which tab is shown; the Patient tab's content
// comes from the window.
Item {
    id: root

    property var texts
    // Where the buttons' edits go: "VentilatorParameter" (live) or "Custom" (previews).
    property string eventMode: "VentilatorParameter"
    // Object names start with it ("Real", "Virtual").
    property string namePrefix
    default property alias patientContent: patientPage.data

    readonly property alias buttonsRoot: settingPages
    readonly property alias basicButton: basicTab
    readonly property alias moreButton: moreTab
    readonly property alias apneaButton: apneaTab
    readonly property alias trcButton: trcTab
    readonly property alias patientButton: patientTab
    readonly property alias flowPTriggerToggle: flowPTriggerToggle
    readonly property alias flowTrigger: flowTrigger
    readonly property alias pressureTrigger: pressureTrigger
    readonly property alias apneaBackupToggle: apneaBackupToggle
    readonly property alias automaticToggle: automaticToggle
    readonly property alias apneaBackupModeText: apneaBackupModeText
    readonly property alias apneaBackupControls: apneaBackupControls
    readonly property alias cannoraWarning: cannoraWarning
    readonly property alias ieText: ieText
    readonly property alias basicPage: basicPage
    readonly property alias morePage: morePage
    readonly property alias apneaPage: apneaPage
    readonly property alias trcPage: trcPage
    readonly property alias patientPage: patientPage

    readonly property var basicSettings: ["VT", "Pcontrol", "Pinsp", "Psupport", "Percent_MinVol", "Phigh_Twinlo",
        "Phigh_APRV", "Plow_APRV", "T_high", "T_low", "Rate", "TI", "I_2_E", "PEEP", "Oxygen", "Flow"]
    readonly property var moreSettings: ["Psupport", "Flow_trigger", "P_trigger", "ETS", "Pramp", "Pause",
        "Flow_pattern", "TI_max"]
    readonly property var apneaSettings: ["Backup_Rate", "Backup_VT", "Backup_Pcontrol", "Backup_TI",
        "Backup_I_2_E"]

    signal flowPTriggerSwitched(bool on)
    signal apneaBackupSwitched(bool on)
    signal automaticSwitched(bool on)

    component TabButton: ScreenButton {
        property Item page
        width: (tabRow.width - 4 * Style.screenGap) / 5
        height: Style.screenTouchTarget - 8
        checked: page !== null && page.visible
        // A not-available notice answers the tab it refused: the next tab pressed ends it (a refused tab
        // shows its own notice after the press).
        onPressedChanged: if (pressed) Navigation.send("HideUserMessage")
    }
    component SettingButtons: Grid {
        property var settings: []
        property int variant: 0
        columns: 6
        spacing: Style.screenGap
        Repeater {
            model: parent.settings
            CircleButton {
                id: settingButton
                objectName: root.namePrefix + modelData + "Button" + parent.variant
                width: 232
                height: 200
                parameter: modelData
                eventMode: root.eventMode
                uiVariant: parent.variant
                labelText: root.texts ? root.texts.current.settingLabel(modelData) : modelData
                // The flow pattern has no unit: its value's name stands under the number.
                unitText: !root.texts ? ""
                          : modelData === "Flow_pattern"
                            ? root.texts.current.flowPatternName(settingButton.logic.currentValue)
                            : root.texts.current.settingUnit(modelData)
            }
        }
    }
    component Note: Text {
        renderType: Style.screenTextRenderType
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        wrapMode: Text.WordWrap
    }

    Row {
        id: tabRow
        width: parent.width
        spacing: Style.screenGap
        TabButton { id: basicTab; objectName: root.namePrefix + "BasicTab"; page: basicPage; text: root.texts ? root.texts.current.localized("Basic", "Basis") : "" }
        TabButton { id: moreTab; objectName: root.namePrefix + "MoreTab"; page: morePage; text: root.texts ? root.texts.current.text("ID_SetupTBtnMore") : "" }
        TabButton { id: apneaTab; objectName: root.namePrefix + "ApneaTab"; page: apneaPage; text: root.texts ? root.texts.current.text("ID_EventGroupApnea") : "" }
        TabButton { id: trcTab; objectName: root.namePrefix + "TrcTab"; page: trcPage; text: root.texts ? root.texts.current.text("ID_TRC") : "" }
        TabButton { id: patientTab; objectName: root.namePrefix + "PatientTab"; page: patientPage; text: root.texts ? root.texts.current.text("ID_Patient") : "" }
    }

    Item {
        id: pages
        anchors.top: tabRow.bottom
        anchors.topMargin: 2 * Style.screenGap
        anchors.bottom: parent.bottom
        width: parent.width

        // The pages whose circle buttons the window shows by mode; the Patient page is the window's own.
        Item {
        id: settingPages
        anchors.fill: parent

        Item {
            id: basicPage
            objectName: root.namePrefix + "BasicPage"
            anchors.fill: parent
            SettingButtons { id: basicButtons; settings: root.basicSettings; variant: 0 }
            // The I:E ratio of the shown times; a mode without them, or one set by its ratio, shows none.
            Row {
                anchors.bottom: parent.bottom
                spacing: Style.screenGap
                visible: ieText.text !== "" && ieText.text !== "---"
                Note { text: "I:E"; color: Style.muted }
                Text {
                    id: ieText
                    objectName: root.namePrefix + "IEText"
                    renderType: Style.screenTextRenderType
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontBody
                    font.weight: Font.DemiBold
                }
            }
            Note {
                id: cannoraWarning
                objectName: root.namePrefix + "CannoraWarning"
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: parent.width / 2
                horizontalAlignment: Text.AlignRight
                text: root.texts ? root.texts.current.localized("High-flow therapy: use a high-flow interface, not a sealed mask.", "High-Flow-Therapie: eine High-Flow-Schnittstelle verwenden, keine dichte Maske.") : ""
            }
        }
        Item {
            id: morePage
            objectName: root.namePrefix + "MorePage"
            anchors.fill: parent
            SettingButtons { settings: root.moreSettings; variant: 1 }
            Row {
                anchors.bottom: parent.bottom
                spacing: 2 * Style.screenGap
                // On: the flow trigger, off: the pressure trigger; the indicator names the one in force.
                ScreenToggle {
                    id: flowPTriggerToggle
                    objectName: root.namePrefix + "FlowTriggerToggle"
                    width: 420
                    text: root.texts ? root.texts.current.localized("Trigger by flow", "Triggerung über Flow") : ""
                    onValueNotified: (on) => root.flowPTriggerSwitched(on)
                }
                Note {
                    id: flowTrigger
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.accent
                    text: root.texts ? root.texts.current.text("ID_Flowtrigger") : ""
                }
                Note {
                    id: pressureTrigger
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.accent
                    text: root.texts ? root.texts.current.text("ID_Ptrigger") : ""
                }
            }
        }
        Item {
            id: apneaPage
            objectName: root.namePrefix + "ApneaPage"
            anchors.fill: parent
            Row {
                id: apneaSwitches
                spacing: 2 * Style.screenGap
                ScreenToggle {
                    id: apneaBackupToggle
                    objectName: root.namePrefix + "ApneaBackupToggle"
                    width: 420
                    text: root.texts ? root.texts.current.localized("Apnea backup", "Apnoe-Backup") : ""
                    onValueNotified: (on) => root.apneaBackupSwitched(on)
                }
                ScreenToggle {
                    id: automaticToggle
                    objectName: root.namePrefix + "AutomaticToggle"
                    width: 420
                    text: root.texts ? root.texts.current.text("ID_BtnAuto") : ""
                    onValueNotified: (on) => root.automaticSwitched(on)
                }
                Note { id: apneaBackupModeText; anchors.verticalCenter: parent.verticalCenter }
            }
            Item {
                id: apneaBackupControls
                anchors.top: apneaSwitches.bottom
                anchors.topMargin: 2 * Style.screenGap
                width: parent.width
                height: parent.height - apneaSwitches.height - 2 * Style.screenGap
                SettingButtons { settings: root.apneaSettings; variant: 2 }
            }
        }
        Item {
            id: trcPage
            anchors.fill: parent
        }
        }
        Item {
            id: patientPage
            objectName: root.namePrefix + "PatientPage"
            anchors.fill: parent
        }
    }
}
