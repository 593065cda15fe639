import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Controls
import Pneumora.Screen.Panels

// The new-mode controls: the chosen mode's previews on tabs, with Confirm and Cancel. Confirm applies the
// Modes window first, then tells the store; nothing reaches the ventilator before it. The tabs are made
// when they are first needed (the Modes window prepares them when it opens); the components and the tab
// strip stay on the window, where the composition finds them at the start.
ScreenWindow {
    id: root
    objectName: "VirtualWindow"
    name: "Virtual"
    title: panelTexts.current.localized("New mode", "Neuer Modus") + "  " + modeName
    SceneObject.active: true
    shownForComposition: true
    closesItself: false

    property var screen
    // The Modes window component, which Confirm applies to the ventilator.
    property var modeChanger
    property string modeName
    readonly property alias panelView: controlsView
    // The tabs and their patient page, null until made.
    readonly property var tabs: pageItem ? pageItem.tabs : null
    readonly property var patient: pageItem ? pageItem.patient : null

    PanelTexts {
        id: panelTexts
        language: root.screen ? root.screen.language : null
    }

    resources: [
        ModeControlsView {
            id: controlsView
            rootObject: root.pageItem
            confirmButton: root.pageItem ? root.pageItem.confirmButton : null
            cancelButton: root.pageItem ? root.pageItem.cancelButton : null
        }
    ]

    // The window's close button cancels like Cancel.
    Connections {
        target: root.closeButton
        function onClicked() {
            if (root.pageItem) {
                root.pageItem.cancelButton.click()
            }
        }
    }

    ControlsTabSelectorView {
        resolveId: "virtual"
        tabItems: [
            TabItem { tabType: "Basic"; tabButton: root.tabs ? root.tabs.basicButton : null; tabView: root.tabs ? root.tabs.basicPage : null },
            TabItem { tabType: "More"; tabButton: root.tabs ? root.tabs.moreButton : null; tabView: root.tabs ? root.tabs.morePage : null },
            TabItem { tabType: "Apnea"; tabButton: root.tabs ? root.tabs.apneaButton : null; tabView: root.tabs ? root.tabs.apneaPage : null },
            TabItem { tabType: "TRC"; tabButton: root.tabs ? root.tabs.trcButton : null; tabView: root.tabs ? root.tabs.trcPage : null },
            TabItem { tabType: "Patient"; tabButton: root.tabs ? root.tabs.patientButton : null; tabView: root.tabs ? root.tabs.patientPage : null }
        ]
    }

    page: Component {
        Item {
            readonly property alias tabs: tabs
            readonly property alias patient: patient
            readonly property alias confirmButton: confirmButton
            readonly property alias cancelButton: cancelButton

            // The settings synchronisation hears the edits of buttons made after the start too.
            Component.onCompleted: if (root.screen) root.screen.settingsSync.TakeCircleButtons(this)

            ControlsTabs {
                id: tabs
                width: parent.width
                anchors.top: parent.top
                anchors.bottom: buttons.top
                anchors.bottomMargin: Style.screenGap
                texts: panelTexts
                eventMode: "Custom"
                namePrefix: "Virtual"
                onFlowPTriggerSwitched: (on) => root.modeChanger.SwitchFlowPTrigger(on)
                onApneaBackupSwitched: (on) => root.modeChanger.OnApneaBackupToggle(on)
                onAutomaticSwitched: (on) => root.modeChanger.OnAutomaticToggle(on)

                PatientControls {
                    id: patient
                    texts: panelTexts
                    eventMode: "Custom"
                    namePrefix: "Virtual"
                    onMaleClicked: root.modeChanger.OnMaleGenderButtonClick()
                    onFemaleClicked: root.modeChanger.OnFemaleGenderButtonClick()
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Style.screenGap
                ScreenButton {
                    id: cancelButton
                    objectName: "VirtualCancelButton"
                    width: 260
                    text: panelTexts.current.text("ID_BtnCancel")
                }
                ScreenButton {
                    id: confirmButton
                    objectName: "VirtualConfirmButton"
                    width: 260
                    raisedLook: true
                    text: panelTexts.current.text("ID_BtnConfirm")
                    // Before the panel's own handler: the mode and its prepared values go to the ventilator.
                    onClicked: root.modeChanger.ConfirmMode()
                }
            }
        }
    }
}
