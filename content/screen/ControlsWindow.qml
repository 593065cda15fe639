import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Controls
import Pneumora.Screen.Panels

// The controls of the running mode on tabs: its circle buttons change the ventilator directly. The
// Controls window component fills the tabs each time the panel is shown. The tabs are made when the
// panel first opens; the components stay on the window, the composition finds them at the start.
ScreenWindow {
    id: root
    objectName: "RealWindow"
    name: "Real"
    title: panelTexts.current.text("ID_BtnControls") + "  " + modeName
    SceneObject.active: true
    shownForComposition: true
    closesItself: false

    property var screen
    property string modeName
    readonly property alias panelView: controlsView
    readonly property alias modeManager: modeManager

    PanelTexts {
        id: panelTexts
        language: root.screen ? root.screen.language : null
    }

    // The tabs, made at the first opening; null before.
    readonly property var tabs: pageItem

    resources: [
        ControlsView {
            id: controlsView
            rootObject: root.pageItem
            closeButton: root.closeButton
        },
        ModeManager {
            id: modeManager
            modeData: root.modeData
            buttonsRoot: root.tabs ? root.tabs.buttonsRoot : null
            basicButton: root.tabs ? root.tabs.basicButton : null
            moreButton: root.tabs ? root.tabs.moreButton : null
            apneaButton: root.tabs ? root.tabs.apneaButton : null
            trcButton: root.tabs ? root.tabs.trcButton : null
            patientButton: root.tabs ? root.tabs.patientButton : null
            flowTrigger: root.tabs ? root.tabs.flowTrigger : null
            pressureTrigger: root.tabs ? root.tabs.pressureTrigger : null
            flowPTriggerToggle: root.tabs ? root.tabs.flowPTriggerToggle : null
            apneaBackupToggle: root.tabs ? root.tabs.apneaBackupToggle : null
            automaticToggle: root.tabs ? root.tabs.automaticToggle : null
            apneaBackupModeText: root.tabs ? root.tabs.apneaBackupModeText : null
            apneaBackupControls: root.tabs ? root.tabs.apneaBackupControls : null
            cannoraWarning: root.tabs ? root.tabs.cannoraWarning : null
            labels: [
                VentilatorParameterLabel { targetText: root.tabs ? root.tabs.ieText : null; ventilatorParameterType: "I_2_E" }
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

    // The store-bound tab strip stays outside the tabs, so that the composition finds it at the start.
    ControlsTabSelectorView {
        resolveId: "real"
        tabItems: [
            TabItem { tabType: "Basic"; tabButton: root.tabs ? root.tabs.basicButton : null; tabView: root.tabs ? root.tabs.basicPage : null },
            TabItem { tabType: "More"; tabButton: root.tabs ? root.tabs.moreButton : null; tabView: root.tabs ? root.tabs.morePage : null },
            TabItem { tabType: "Apnea"; tabButton: root.tabs ? root.tabs.apneaButton : null; tabView: root.tabs ? root.tabs.apneaPage : null },
            TabItem { tabType: "TRC"; tabButton: root.tabs ? root.tabs.trcButton : null; tabView: root.tabs ? root.tabs.trcPage : null },
            TabItem { tabType: "Patient"; tabButton: root.tabs ? root.tabs.patientButton : null; tabView: root.tabs ? root.tabs.patientPage : null }
        ]
    }

    page: Component {
        ControlsTabs {
            texts: panelTexts
            eventMode: "VentilatorParameter"
            namePrefix: "Real"
            onFlowPTriggerSwitched: (on) => modeManager.SwitchFlowPTrigger(on)
            onApneaBackupSwitched: (on) => modeManager.OnApneaBackupValueChanged(on)
            onAutomaticSwitched: (on) => modeManager.OnAutomaticValueChanged(on)

            PatientControls {
                texts: panelTexts
                eventMode: "VentilatorParameter"
                namePrefix: "Real"
                withGender: false
            }
            // The settings synchronisation hears the edits of buttons made after the start too.
            Component.onCompleted: if (root.screen) root.screen.settingsSync.TakeCircleButtons(this)
        }
    }
}
