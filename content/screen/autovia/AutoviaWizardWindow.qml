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
    title: panelTexts.current.text("ID_AUTOVIA") + "  " + panelTexts.current.text("ID_Target")
    // Registered with the screen's composition while active; the overlay panels hide it at once.
    SceneObject.active: true
    shownForComposition: true
    closesItself: false

    property var screen
    readonly property alias panelView: wizardView

    PanelTexts {
        id: panelTexts
        language: root.screen ? root.screen.language : null
    }

    // The views stay outside the page, where the composition finds them at the scene's start; the page
    // hands them its pieces when it is made, the first time the window opens, before they are enabled.
    resources: [
        AutoviaWizardView {
            id: wizardView
            resolveId: ""
            closeButton: root.closeButton
        },
        AutoviaWizardTabSelectorView {
            id: tabSelector
            resolveId: ""
            tabItems: [
                TabItem { tabType: "Auto" },
                TabItem { tabType: "Lobrel" },
                TabItem { tabType: "Target" },
                TabItem { tabType: "More" }
            ]
        }
    ]

    component TabButton: ScreenButton {
        property Item page
        width: (parent.width - 3 * Style.screenGap) / 4
        height: Style.screenTouchTarget - 8
        checked: page !== null && page.visible
        onPressedChanged: if (pressed) Navigation.send("HideUserMessage")
    }
    component Heading: Text {
        renderType: Style.screenTextRenderType
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    page: Component {
        Item {
            id: pageRoot
            anchors.fill: parent
            Component.onCompleted: {
                wizardView.rootObject = pageRoot
                // The settings synchronisation hears the edits of buttons made after the start too.
                if (root.screen)
                    root.screen.settingsSync.TakeCircleButtons(pageRoot)
                wizardView.lobrelButton = lobrelTab
                wizardView.wizardContainerBottom = wizardFooter
                wizardView.backButton = backButton
                wizardView.continueButton = continueButton
                wizardView.ardsToggle = ardsToggle
                wizardView.brainInjuryToggle = brainInjuryToggle
                wizardView.hypercapniaToggle = hypercapniaToggle
                wizardView.automaticSBTToggle = automaticSbtToggle
                wizardView.spO2TargetShiftButtons = [spO2Shift]
                wizardView.psupportMaxButton = psupportMax
                wizardView.psupportMinButton = psupportMin
                wizardView.automaticSBTButtons = [sbtTimeAfter, sbtTimeBefore, timeBeforeStarting, timeBetween]
                const tabs = [[autoTab, autoPage], [lobrelTab, lobrelPage], [targetTab, targetPage], [moreTab, morePage]]
                tabs.forEach(([button, view], index) => {
                    tabSelector.tabItems[index].tabButton = button
                    tabSelector.tabItems[index].tabView = view
                })
            }

            Row {
                id: tabRow
                width: parent.width
                spacing: Style.screenGap
                TabButton { id: autoTab; objectName: "WizardAutoTab"; page: autoPage; text: panelTexts.current.text("ID_Auto") }
                TabButton {
                    id: lobrelTab
                    objectName: "WizardLobrelTab"
                    page: lobrelPage
                    text: panelTexts.current.localized("Lobrel", "Lobrel")
                }
                TabButton { id: targetTab; objectName: "WizardTargetTab"; page: targetPage; text: panelTexts.current.text("ID_TargetShift") }
                TabButton { id: moreTab; objectName: "WizardMoreTab"; page: morePage; text: panelTexts.current.text("ID_SetupTBtnMore") }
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
                        Heading { width: parent.width; text: panelTexts.current.text("ID_PatientConditions") }
                        ScreenToggle { id: ardsToggle; objectName: "WizardArdsToggle"; width: parent.width; text: panelTexts.current.text("ID_ARDS") }
                        ScreenToggle { id: brainInjuryToggle; objectName: "WizardBrainInjuryToggle"; width: parent.width; text: panelTexts.current.text("ID_BrainInjury") }
                        ScreenToggle { id: hypercapniaToggle; objectName: "WizardHypercapniaToggle"; width: parent.width; text: panelTexts.current.text("ID_ChronicHypercapnia") }
                    }
                    Column {
                        width: (parent.width - parent.spacing) * 0.6
                        spacing: Style.screenGap
                        Heading { width: parent.width; text: panelTexts.current.text("ID_AutomaticAdjustments") }
                        AutoManualGroup { width: parent.width; texts: panelTexts; parameter: "PercentMinVol_Mode"; label: panelTexts.current.settingLabel("Percent_MinVol") }
                        AutoManualGroup { width: parent.width; texts: panelTexts; parameter: "PEEP_Mode"; label: panelTexts.current.settingLabel("PEEP") }
                        AutoManualGroup { width: parent.width; texts: panelTexts; parameter: "Oxygen_Mode"; label: panelTexts.current.settingLabel("Oxygen") }
                        AutoManualGroup { width: parent.width; texts: panelTexts; parameter: "Lobrel"; label: panelTexts.current.localized("Lobrel", "Lobrel") }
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
                        text: panelTexts.current.text("ID_AutomaticSBT")
                    }
                    Row {
                        spacing: Style.screenGap
                        SettingDial { id: sbtTimeAfter; texts: panelTexts; width: 280; parameter: "SBT_Time_after" }
                        SettingDial { id: sbtTimeBefore; texts: panelTexts; width: 280; parameter: "SBT_Time_before" }
                        SettingDial { id: timeBeforeStarting; texts: panelTexts; width: 340; parameter: "Time_before_starting_SBT" }
                        SettingDial { id: timeBetween; texts: panelTexts; width: 300; parameter: "Time_between_2_SBTs" }
                    }
                    Row {
                        spacing: Style.screenGap
                        SettingDial { id: psupportMax; texts: panelTexts; parameter: "Psupport_max" }
                        SettingDial { id: psupportMin; texts: panelTexts; parameter: "Psupport_min"; labelText: panelTexts.current.localized("Psupport min", "Psupport min") }
                        SettingDial { texts: panelTexts; parameter: "Rate_max" }
                    }
                }

                Row {
                    id: targetPage
                    objectName: "WizardTargetPage"
                    anchors.fill: parent
                    spacing: Style.screenGap
                    // Both shifts share one caption on the dial: the heading names the target each moves.
                    Column {
                        spacing: Style.screenGap / 2
                        Heading { width: 300; horizontalAlignment: Text.AlignHCenter; text: "SpO2" }
                        SettingDial { id: spO2Shift; texts: panelTexts; width: 300; parameter: "Target_shift_SpO2" }
                    }
                    Column {
                        spacing: Style.screenGap / 2
                        Heading { width: 300; horizontalAlignment: Text.AlignHCenter; text: "PetCO2" }
                        SettingDial { texts: panelTexts; width: 300; parameter: "Target_shift_etCO2" }
                    }
                }

                Row {
                    id: morePage
                    objectName: "WizardMorePage"
                    anchors.fill: parent
                    spacing: Style.screenGap
                    // The PEEP range left to the controller: the limits stay two steps apart, and the bar between
                    // them greys what lies outside.
                    Row {
                        spacing: Style.screenGap
                        LimitsContainerView {
                            topButton: highPeep
                            bottomButton: lowPeep
                        }
                        SettingDial { id: highPeep; texts: panelTexts; parameter: "High_PEEP_limit"; labelText: panelTexts.current.localized("PEEP max", "PEEP max") }
                        Rectangle {
                            id: peepBar
                            objectName: "WizardPeepLimitBar"
                            anchors.verticalCenter: highPeep.verticalCenter
                            width: 24
                            height: 150
                            radius: 6
                            color: Style.accent
                            LimitBarView {
                                grayBarTop: peepBarTop
                                grayBarBottom: peepBarBottom
                            }
                            Rectangle { id: peepBarTop; width: parent.width; radius: 6; color: Style.raised }
                            Rectangle { id: peepBarBottom; width: parent.width; radius: 6; anchors.bottom: parent.bottom; color: Style.raised }
                        }
                        SettingDial { id: lowPeep; texts: panelTexts; parameter: "Low_PEEP_limit"; labelText: panelTexts.current.localized("PEEP min", "PEEP min") }
                    }
                    SettingDial { texts: panelTexts; parameter: "Min_Oxygen"; labelText: panelTexts.current.localized("Oxygen min", "Sauerstoff min") }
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
                        text: panelTexts.current.text(wizardView.backTextId)
                    }
                    ScreenButton {
                        id: continueButton
                        objectName: "WizardContinueButton"
                        width: 260
                        raisedLook: true
                        text: panelTexts.current.text("ID_Continue")
                    }
                }
            }
        }
    }
}
