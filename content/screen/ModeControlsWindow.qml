import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Controls
import Pneumora.Screen.Panels

// The new-mode controls: the chosen mode's previews on tabs, with Confirm and Cancel. Confirm applies the
// Modes window first, then tells the store; nothing reaches the ventilator before it.
ScreenWindow {
    id: root
    objectName: "VirtualWindow"
    name: "Virtual"
    title: texts.current.localized("New mode", "Neuer Modus") + "  " + modeName
    SceneObject.active: true
    closesItself: false

    property var screen
    // The Modes window component, which Confirm applies to the ventilator.
    property var modeChanger
    property string modeName
    readonly property alias panelView: controlsView
    readonly property alias tabs: tabs
    readonly property alias patient: patient

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    resources: [
        ModeControlsView {
            id: controlsView
            rootObject: page
            confirmButton: confirmButton
            cancelButton: cancelButton
        }
    ]

    // The window's close button cancels like Cancel.
    Connections {
        target: root.closeButton
        function onClicked() {
            cancelButton.click()
        }
    }

    Item {
        id: page
        anchors.fill: parent

        ControlsTabSelectorView {
            resolveId: "virtual"
            tabItems: [
                TabItem { tabType: "Basic"; tabButton: tabs.basicButton; tabView: tabs.basicPage },
                TabItem { tabType: "More"; tabButton: tabs.moreButton; tabView: tabs.morePage },
                TabItem { tabType: "Apnea"; tabButton: tabs.apneaButton; tabView: tabs.apneaPage },
                TabItem { tabType: "TRC"; tabButton: tabs.trcButton; tabView: tabs.trcPage },
                TabItem { tabType: "Patient"; tabButton: tabs.patientButton; tabView: tabs.patientPage }
            ]
        }
        ControlsTabs {
            id: tabs
            width: parent.width
            anchors.top: parent.top
            anchors.bottom: buttons.top
            anchors.bottomMargin: Style.screenGap
            texts: texts
            eventMode: "Custom"
            namePrefix: "Virtual"
            onFlowPTriggerSwitched: (on) => root.modeChanger.SwitchFlowPTrigger(on)
            onApneaBackupSwitched: (on) => root.modeChanger.OnApneaBackupToggle(on)
            onAutomaticSwitched: (on) => root.modeChanger.OnAutomaticToggle(on)

            PatientControls {
                id: patient
                texts: texts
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
                text: texts.current.text("ID_BtnCancel")
            }
            ScreenButton {
                id: confirmButton
                objectName: "VirtualConfirmButton"
                width: 260
                raisedLook: true
                text: texts.current.text("ID_BtnConfirm")
                // Before the panel's own handler: the mode and its prepared values go to the ventilator.
                onClicked: root.modeChanger.ConfirmMode()
            }
        }
    }
}
