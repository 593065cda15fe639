import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Panels
import ".."

// The closed-loop set-up: the patient's conditions and which controllers are automatic, weaning, the
// target shifts and the PEEP and oxygen limits. As the first step of entering the mode it is walked with
// Back and Continue; opened from the running mode's target button only Close leaves it.
ScreenWindow {
    id: root
    objectName: "AutoviaWizardWindow"
    name: "AutoviaWizard"
    title: texts.text("ID_AUTOVIA", texts.revision) + "  " + texts.text("ID_Target", texts.revision)
    // Registered with the screen's composition while active; the overlay panels hide it at once.
    SceneObject.active: true
    closesItself: false

    property var screen
    readonly property alias panelView: wizardView

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    resources: [
        AutoviaWizardView {
            id: wizardView
            resolveId: ""
            rootObject: page
            lobrelButton: lobrelTab
            wizardContainerBottom: wizardFooter
            closeButton: root.closeButton
            backButton: backButton
            continueButton: continueButton
            ardsToggle: ardsToggle
            brainInjuryToggle: brainInjuryToggle
            hypercapniaToggle: hypercapniaToggle
            automaticSBTToggle: automaticSbtToggle
            spO2TargetShiftButtons: [spO2Shift]
            psupportMaxButton: psupportMax
            psupportMinButton: psupportMin
            automaticSBTButtons: [sbtTimeAfter, sbtTimeBefore, timeBeforeStarting, timeBetween]
        },
        AutoviaWizardTabSelectorView {
            resolveId: ""
            tabItems: [
                TabItem { tabType: "Auto"; tabButton: autoTab; tabView: autoPage },
                TabItem { tabType: "Lobrel"; tabButton: lobrelTab; tabView: lobrelPage },
                TabItem { tabType: "Target"; tabButton: targetTab; tabView: targetPage },
                TabItem { tabType: "More"; tabButton: moreTab; tabView: morePage }
            ]
        }
    ]

    component TabButton: ScreenButton {
        property Item page
        width: (tabRow.width - 3 * Style.screenGap) / 4
        height: Style.screenTouchTarget - 8
        checked: page !== null && page.visible
        onPressedChanged: if (pressed) Navigation.send("HideUserMessage")
    }
    component Heading: Text {
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    Item {
        id: page
        anchors.fill: parent

        Row {
            id: tabRow
            width: parent.width
            spacing: Style.screenGap
            TabButton { id: autoTab; objectName: "WizardAutoTab"; page: autoPage; text: texts.text("ID_Auto", texts.revision) }
            TabButton {
                id: lobrelTab
                objectName: "WizardLobrelTab"
                page: lobrelPage
                text: texts.text("ID_Lobrel", texts.revision)
            }
            TabButton { id: targetTab; objectName: "WizardTargetTab"; page: targetPage; text: texts.text("ID_TargetShift", texts.revision) }
            TabButton { id: moreTab; objectName: "WizardMoreTab"; page: morePage; text: texts.text("ID_SetupTBtnMore", texts.revision) }
        }

        Item {
            id: pages
            anchors.top: tabRow.bottom
            anchors.topMargin: 2 * Style.screenGap
            anchors.bottom: footer.top
            anchors.bottomMargin: Style.screenGap
            width: parent.width

            Row {
                id: autoPage
                objectName: "WizardAutoPage"
                anchors.fill: parent
                spacing: 4 * Style.screenGap
                Column {
                    width: (parent.width - parent.spacing) * 0.4
                    spacing: Style.screenGap
                    Heading { width: parent.width; text: texts.text("ID_PatientConditions", texts.revision) }
                    ScreenToggle { id: ardsToggle; objectName: "WizardArdsToggle"; width: parent.width; text: texts.text("ID_ARDS", texts.revision) }
                    ScreenToggle { id: brainInjuryToggle; objectName: "WizardBrainInjuryToggle"; width: parent.width; text: texts.text("ID_BrainInjury", texts.revision) }
                    ScreenToggle { id: hypercapniaToggle; objectName: "WizardHypercapniaToggle"; width: parent.width; text: texts.text("ID_ChronicHypercapnia", texts.revision) }
                }
                Column {
                    width: (parent.width - parent.spacing) * 0.6
                    spacing: Style.screenGap
                    Heading { width: parent.width; text: texts.text("ID_AutomaticAdjustments", texts.revision) }
                    AutoManualGroup { width: parent.width; texts: texts; parameter: "PercentMinVol_Mode"; label: texts.settingLabel("Percent_MinVol", texts.revision) }
                    AutoManualGroup { width: parent.width; texts: texts; parameter: "PEEP_Mode"; label: texts.settingLabel("PEEP", texts.revision) }
                    AutoManualGroup { width: parent.width; texts: texts; parameter: "Oxygen_Mode"; label: texts.settingLabel("Oxygen", texts.revision) }
                    AutoManualGroup { width: parent.width; texts: texts; parameter: "Lobrel"; label: texts.text("ID_Lobrel", texts.revision) }
                }
            }

            Column {
                id: lobrelPage
                objectName: "WizardLobrelPage"
                anchors.fill: parent
                spacing: Style.screenGap
                ScreenToggle {
                    id: automaticSbtToggle
                    objectName: "WizardAutomaticSbtToggle"
                    width: 520
                    text: texts.text("ID_AutomaticSBT", texts.revision)
                }
                Row {
                    spacing: Style.screenGap
                    SettingDial { id: sbtTimeAfter; texts: texts; width: 280; parameter: "SBT_Time_after" }
                    SettingDial { id: sbtTimeBefore; texts: texts; width: 280; parameter: "SBT_Time_before" }
                    SettingDial { id: timeBeforeStarting; texts: texts; width: 340; parameter: "Time_before_starting_SBT" }
                    SettingDial { id: timeBetween; texts: texts; width: 300; parameter: "Time_between_2_SBTs" }
                }
                Row {
                    spacing: Style.screenGap
                    SettingDial { id: psupportMax; texts: texts; parameter: "Psupport_max" }
                    SettingDial { id: psupportMin; texts: texts; parameter: "Psupport_min"; labelText: texts.localized("Psupport min", "Psupport min", texts.revision) }
                    SettingDial { texts: texts; parameter: "Rate_max" }
                }
            }

            Row {
                id: targetPage
                objectName: "WizardTargetPage"
                anchors.fill: parent
                spacing: Style.screenGap
                SettingDial { id: spO2Shift; texts: texts; parameter: "Target_shift_SpO2" }
                SettingDial { texts: texts; parameter: "Target_shift_etCO2" }
            }

            Row {
                id: morePage
                objectName: "WizardMorePage"
                anchors.fill: parent
                spacing: Style.screenGap
                SettingDial { texts: texts; parameter: "High_PEEP_limit" }
                SettingDial { texts: texts; parameter: "Low_PEEP_limit" }
                SettingDial { texts: texts; parameter: "Min_Oxygen" }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Style.screenTouchTarget

            // The set-up's own footer; the target form has only the window's Close.
            Row {
                id: wizardFooter
                anchors.right: parent.right
                spacing: Style.screenGap
                ScreenButton {
                    id: backButton
                    objectName: "WizardBackButton"
                    width: 260
                    text: texts.text(wizardView.backTextId, texts.revision)
                }
                ScreenButton {
                    id: continueButton
                    objectName: "WizardContinueButton"
                    width: 260
                    raisedLook: true
                    text: texts.text("ID_Continue", texts.revision)
                }
            }
        }
    }
}
