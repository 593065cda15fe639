import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
import Pneumora.Screen.Panels

// The controls of the running mode on tabs: its circle buttons change the ventilator directly. The
// Controls window component fills the tabs each time the panel is shown.
ScreenWindow {
    id: root
    objectName: "RealWindow"
    name: "Real"
    title: texts.current.text("ID_BtnControls") + "  " + modeName
    SceneObject.active: true
    closesItself: false

    property var screen
    property string modeName
    readonly property alias panelView: controlsView
    readonly property alias modeManager: modeManager

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    resources: [
        ControlsView {
            id: controlsView
            rootObject: page
            closeButton: root.closeButton
        },
        ModeManager {
            id: modeManager
            modeData: root.modeData
            buttonsRoot: tabs.buttonsRoot
            basicButton: tabs.basicButton
            moreButton: tabs.moreButton
            apneaButton: tabs.apneaButton
            trcButton: tabs.trcButton
            patientButton: tabs.patientButton
            flowTrigger: tabs.flowTrigger
            pressureTrigger: tabs.pressureTrigger
            flowPTriggerToggle: tabs.flowPTriggerToggle
            apneaBackupToggle: tabs.apneaBackupToggle
            automaticToggle: tabs.automaticToggle
            apneaBackupModeText: tabs.apneaBackupModeText
            apneaBackupControls: tabs.apneaBackupControls
            cannoraWarning: tabs.cannoraWarning
            labels: [
                VentilatorParameterLabel { targetText: tabs.ieText; ventilatorParameterType: "I_2_E" }
            ]
        }
    ]
    // The scene's mode descriptions.
    property var modeData

    // Filled each time it is shown, after its components were enabled.
    Connections {
        target: root.view
        function onShownChanged() {
            if (root.view.shown) {
                modeManager.OpenPanel()
            }
        }
    }

    Item {
        id: page
        anchors.fill: parent

        ControlsTabs {
            id: tabs
            anchors.fill: parent
            texts: texts
            resolveId: "real"
            eventMode: "VentilatorParameter"
            namePrefix: "Real"
            onFlowPTriggerSwitched: (on) => modeManager.SwitchFlowPTrigger(on)
            onApneaBackupSwitched: (on) => modeManager.OnApneaBackupValueChanged(on)
            onAutomaticSwitched: (on) => modeManager.OnAutomaticValueChanged(on)

            PatientControls {
                texts: texts
                eventMode: "VentilatorParameter"
                namePrefix: "Real"
                withGender: false
            }
        }
    }
}
