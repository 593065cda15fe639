import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Panels

// The mode selector: one button per mode, Confirm and Cancel. Its Modes window component prepares the
// chosen mode's previews on the new-mode controls (`tabs`, `patient`), which Confirm opens. The buttons
// are made when the window first opens; its components are on the window from the start.
ScreenWindow {
    id: root
    objectName: "ModesWindow"
    name: "Modes"
    title: texts.current.text("ID_BtnMode")
    // Registered with the screen's composition while active; the overlay panels hide it at once.
    SceneObject.active: true
    shownForComposition: true
    closesItself: false

    property var screen
    // The new-mode controls' tabs and patient page, whose buttons the Modes window fills.
    property var tabs
    property var patient
    readonly property alias panelView: selectorView
    readonly property alias modeChanger: changer
    readonly property alias modeData: modeData

    readonly property var modes: ["CMV", "PCMV", "SIMV", "PSIMV", "SPONT", "XJVCMV", "XJVSIMV", "KRL", "AKRL",
        "TWINLO", "APRV", "NIV", "NIV_ST", "NCPAP_PS", "Cannora"]

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    // The window's components sit on the window's own object, not in its content.
    resources: [
    ModeChanger {
        id: changer
        modeData: modeData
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
        apneaBackupModeText: root.tabs ? root.tabs.apneaBackupModeText : null
        apneaBackupControls: root.tabs ? root.tabs.apneaBackupControls : null
        cannoraWarning: root.tabs ? root.tabs.cannoraWarning : null
        confirmButton: root.pageItem ? root.pageItem.confirmButton : null
        modeNameText: root.pageItem ? root.pageItem.selectedModeText : null
        maleGenderButton: root.patient ? root.patient.maleButton : null
        femaleGenderButton: root.patient ? root.patient.femaleButton : null
        heightCircleButtonCm: root.patient ? root.patient.heightCm : null
        heightCircleButtonInch: root.patient ? root.patient.heightInch : null
        ibwText: root.patient ? root.patient.ibwText : null
        labels: [
            VentilatorParameterLabel { targetText: root.tabs ? root.tabs.ieText : null; ventilatorParameterType: "I_2_E" }
        ]
    },
    ModeData {
        id: modeData
        modeInfoAssets: ["screen/modes/ModeInfos.json"]
    },
    ModeSelectorUIManager {
        id: selectorView
        rootObject: root.pageItem
        modesViewConfirmButton: root.pageItem ? root.pageItem.confirmButton : null
        modesViewCancelButton: root.pageItem ? root.pageItem.cancelButton : null
        closeButton: root.closeButton
    }
    ]

    page: Component {
        Item {
            readonly property alias confirmButton: confirmButton
            readonly property alias cancelButton: cancelButton
            readonly property alias selectedModeText: selectedModeText

            Grid {
                id: modeGrid
                columns: 5
                spacing: Style.screenGap
                width: parent.width
                Repeater {
                    model: root.modes
                    ScreenButton {
                        id: modeButton
                        objectName: "ModeButton" + modelData
                        width: (modeGrid.width - 4 * Style.screenGap) / 5
                        height: 104
                        text: texts.current.modeName(modelData)
                        checked: changer.selectedMode === modelData
                        onClicked: modeConnector.SetVentilatorMode()
                        VentilatorModeConnector {
                            id: modeConnector
                            ventModeID: modelData
                            modeChanger: changer
                        }
                    }
                }
            }
            Text {
                id: selectedModeText
                objectName: "SelectedModeText"
                renderType: Style.screenTextRenderType
                anchors.left: parent.left
                anchors.verticalCenter: confirmButton.verticalCenter
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontTitle
                font.weight: Font.DemiBold
            }
            ScreenButton {
                id: cancelButton
                objectName: "ModesCancelButton"
                anchors.right: confirmButton.left
                anchors.rightMargin: Style.screenGap
                anchors.bottom: parent.bottom
                width: 260
                text: texts.current.text("ID_BtnCancel")
            }
            ScreenButton {
                id: confirmButton
                objectName: "ModesConfirmButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 260
                raisedLook: true
                text: texts.current.text("ID_BtnConfirm")
            }
        }
    }
}
