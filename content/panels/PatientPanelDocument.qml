import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Bedside

// The patient panel: at the left beside the device, over the room. The trainee chooses the patient's
// type, gender, height (with the ideal body weight it gives), condition, resistance, compliance,
// metabolism and activity, then starts. Its controllers live here with it; the sliders apply their
// changes during ventilation step by step, the activity switch over about twenty seconds.
UIElement {
    id: document
    objectName: "PatientPanelDocument"
    anchors.fill: parent
    pickable: false

    // The panel and its tooltip share the panel units of the window.
    readonly property real cardX: Style.px(440)
    // The scene's not-available message (ShowMessage(term)), where a tap on a blocked control says why.
    property QtObject notAvailableMessage: null

    // While an info bubble is open, a tap anywhere outside the panel (on the room, say) closes it; inside
    // the panel the panel's own click handler does.
    MouseArea {
        objectName: "PatientTooltipDismissArea"
        anchors.fill: parent
        visible: tooltip.displayed
        onClicked: closeTooltip.Invoke()
    }
    UIEventSequence {
        id: closeTooltip
        events: [UIEvents.CLOSE_PATIENT_TOOLTIP]
    }

    PatientPanel {
        id: panel
        objectName: "PatientPanel"
        // Inside the screen's safe area.
        x: document.cardX + paddingLeft
        y: Style.px(28) + paddingTop
        width: Style.px(1160)
        height: card.implicitHeight
        opacity: fade.value

        PanelFade { id: fade }

        // The card and its frame: opaque once faded in, one framed rectangle while seen through.
        FramedTile {
            anchors.fill: parent
            radius: Style.radius * 1.5
            frameWidth: Style.px(2)
            seeThrough: fade.value < 1
        }

        Column {
            id: card
            width: parent.width
            padding: Style.px(32)
            spacing: Style.px(12)
            readonly property real innerWidth: width - 2 * padding

            // The title with the panel's own buttons: Start at first, Cancel (close) afterwards.
            Item {
                width: card.innerWidth
                height: Style.touchTarget

                Text {
                    objectName: "LabelPatientTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Patient"
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontTitle
                    font.weight: Font.DemiBold
                }
                PneumoraButton {
                    name: "ButtonRemoteClient"
                    anchors.right: start.left
                    anchors.rightMargin: Style.spacing
                    width: Style.px(380)
                    text: "Remote session"
                    showIcon: false
                }
                PneumoraButton {
                    name: "ButtonCancel"
                    anchors.right: parent.right
                    width: Style.px(320)
                    text: "Cancel"
                    showIcon: false
                }
                PneumoraButton {
                    id: start
                    name: "ButtonStart"
                    anchors.right: parent.right
                    width: Style.px(320)
                    text: "Start"
                    showIcon: false
                    visualState: PneumoraButtonElement.Selected
                }
            }

            UIElement {
                name: "ContainerPatientParameters"
                width: card.innerWidth
                height: parameters.implicitHeight
                pickable: false

                Column {
                    id: parameters
                    width: parent.width
                    spacing: Style.px(10)

                    PatientItemRow {
                        name: "PatientItemType"
                        title: "Patient type"
                        tooltipButtonName: "ButtonTooltipType"
                        PneumoraButtonGroup {
                            width: parent.width
                            showButtonIcons: false
                            texts: ["Adult", "Pediatric", "Neonatal"]
                            value: 0
                        }
                    }

                    PatientItemRow {
                        name: "PatientItemGender"
                        title: "Gender"
                        tooltipButtonName: "ButtonTooltipGender"
                        PneumoraButtonGroup {
                            width: parent.width
                            showButtonIcons: false
                            texts: ["Female", "Male"]
                            value: 1
                        }
                    }

                    PatientItemRow {
                        name: "PatientItemHeight"
                        title: "Height"
                        tooltipButtonName: "ButtonTooltipHeight"

                        PneumoraButton {
                            id: heightMinus
                            name: "ButtonHeightMinus"
                            width: Style.touchTarget
                            text: "\u2212"
                            showIcon: false
                            HoldRepeat { events: [UIEvents.CLICK_PATIENT_HEIGHT_MINUS_BUTTON] }
                        }
                        Row {
                            anchors.left: heightMinus.right
                            anchors.leftMargin: Style.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: Style.px(170)
                            spacing: Style.px(8)
                            Text {
                                objectName: "LabelHeightValue"
                                anchors.baseline: parent.children[1].baseline
                                color: Style.text
                                font.family: Style.fontFamily
                                font.pixelSize: Style.fontTitle
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "LabelHeightUnitCm"
                                text: "cm"
                                color: Style.muted
                                font.family: Style.fontFamily
                                font.pixelSize: Style.fontBody
                            }
                            Text {
                                objectName: "LabelHeightUnitInch"
                                visible: false
                                text: "in"
                                color: Style.muted
                                font.family: Style.fontFamily
                                font.pixelSize: Style.fontBody
                            }
                        }
                        PneumoraButton {
                            id: heightPlus
                            name: "ButtonHeightPlus"
                            x: heightMinus.width + Style.px(210)
                            width: Style.touchTarget
                            text: "+"
                            showIcon: false
                            HoldRepeat { events: [UIEvents.CLICK_PATIENT_HEIGHT_PLUS_BUTTON] }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Style.px(8)
                            Text {
                                text: "IBW"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Style.muted
                                font.family: Style.fontFamily
                                font.pixelSize: Style.fontBody
                            }
                            Text {
                                objectName: "LabelIBWValue"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Style.text
                                font.family: Style.fontFamily
                                font.pixelSize: Style.fontTitle
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "LabelIBWUnit"
                                text: "kg"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Style.muted
                                font.family: Style.fontFamily
                                font.pixelSize: Style.fontBody
                            }
                        }
                    }

                    PatientItemRow {
                        name: "PatientItemCondition"
                        title: "Condition"
                        tooltipButtonName: "ButtonTooltipCondition"
                        PneumoraDropdownField {
                            objectName: "DropdownCondition"
                            width: parent.width
                        }
                        PatientBlocker { hasInterrupt: false; seeThrough: true }
                    }
                    // Says so when the chosen condition could not be loaded and another one started; shown
                    // by the panel manager only then. The scenario manager's conditionNotice is this text.
                    Text {
                        objectName: "LabelConditionNotice"
                        text: "The chosen condition could not be loaded: the patient starts with the first one that could."
                        width: parent.width
                        visible: false
                        wrapMode: Text.WordWrap
                        color: Style.alarmMedium
                        font.family: Style.fontFamily
                        font.pixelSize: Style.fontSmall
                    }

                    PatientSliderItem {
                        name: "PatientItemResistance"
                        title: "Resistance"
                        unit: "cmH2O/(l/s)"
                        tooltipButtonName: "ButtonTooltipResistance"
                        minusButtonName: "ButtonResistanceMinus"
                        plusButtonName: "ButtonResistancePlus"
                        interruptButtonName: "ButtonResistanceInterrupt"
                    }

                    PatientSliderItem {
                        name: "PatientItemCompliance"
                        title: "Compliance"
                        tooltipButtonName: "ButtonTooltipCompliance"
                        minusButtonName: "ButtonComplianceMinus"
                        plusButtonName: "ButtonCompliancePlus"
                        interruptButtonName: "ButtonComplianceInterrupt"
                    }

                    PatientSliderItem {
                        name: "PatientItemMetabolism"
                        title: "Metabolism"
                        tooltipButtonName: "ButtonTooltipMetabolism"
                        minusButtonName: "ButtonMetabolismMinus"
                        plusButtonName: "ButtonMetabolismPlus"
                        interruptButtonName: "ButtonMetabolismInterrupt"
                    }

                    PatientItemRow {
                        name: "PatientItemActivity"
                        title: "Activity"
                        tooltipButtonName: "ButtonTooltipActivity"
                        PneumoraButtonGroup {
                            width: parent.width
                            showButtonIcons: false
                            texts: ["Passive", "Active"]
                        }
                        PatientBlocker {
                            interruptButtonName: "ButtonActivityInterrupt"
                            hasCounter: true
                            text: "The activity is changing"
                        }
                    }
                }
            }

            // The instructor's remote session, in place of the patient parameters while it is open.
            UIElement {
                name: "ContainerRemoteClient"
                width: card.innerWidth
                height: remote.implicitHeight
                display: UIElement.None

                Column {
                    id: remote
                    width: parent.width
                    spacing: Style.spacing
                    PneumoraTextField {
                        objectName: "TextFieldSessionName"
                        width: parent.width
                        label: "Session"
                    }
                    Row {
                        spacing: Style.spacing
                        PneumoraButton { name: "ButtonJoinSession"; width: Style.px(400); text: "Join"; showIcon: false }
                        PneumoraButton { name: "ButtonLeaveSession"; width: Style.px(400); text: "Leave"; showIcon: false }
                    }
                    Flickable {
                        id: sessionLogView
                        objectName: "ScrollViewSessionLogs"
                        width: parent.width
                        height: Style.px(400)
                        clip: true
                        contentHeight: sessionLogs.implicitHeight
                        // The newest line stays in sight.
                        contentY: Math.max(0, contentHeight - height)
                        Text {
                            id: sessionLogs
                            objectName: "LabelSessionLogs"
                            width: parent.width
                            // The server's texts are shown as they are: rich text could load pictures.
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            color: Style.muted
                            font.family: Style.fontFamily
                            font.pixelSize: Style.fontSmall
                        }
                    }
                }
            }

        }
    }

    PatientPanelManager {
        id: patientPanel
        objectName: "PatientPanelManager"
        uiDocument: document
        localizationType: PanelLocalization.Dynamic
        patientTypeButtonNames: ["ButtonPatientTypeAdult", "ButtonPatientTypePediatric", "ButtonPatientTypeNeonatal"]
        patientGenderButtonNames: ["ButtonPatientFemale", "ButtonPatientMale"]
        patientActivityButtonNames: ["ButtonPatientPassive", "ButtonPatientActive"]
        patientTooltips: [
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_TYPE; targetElementName: "ButtonTooltipType" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_GENDER; targetElementName: "ButtonTooltipGender" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_HEIGHT; targetElementName: "ButtonTooltipHeight" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_CONDITION; targetElementName: "ButtonTooltipCondition" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_RESISTANCE; targetElementName: "ButtonTooltipResistance" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_COMPLIANCE; targetElementName: "ButtonTooltipCompliance" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_METABOLISM; targetElementName: "ButtonTooltipMetabolism" },
            PatientTooltipTarget { patientTooltip: PatientTooltips.PATIENT_ACTIVITY; targetElementName: "ButtonTooltipActivity" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonPatientFemale"; uiEventType: UIEvents.CLICK_PATIENT_FEMALE_BUTTON },
            UIButtonAction { buttonName: "ButtonPatientMale"; uiEventType: UIEvents.CLICK_PATIENT_MALE_BUTTON },
            UIButtonAction { buttonName: "ButtonHeightMinus"; uiEventType: UIEvents.CLICK_PATIENT_HEIGHT_MINUS_BUTTON },
            UIButtonAction { buttonName: "ButtonHeightPlus"; uiEventType: UIEvents.CLICK_PATIENT_HEIGHT_PLUS_BUTTON },
            UIButtonAction { buttonName: "ButtonResistanceMinus"; uiEventType: UIEvents.CLICK_PATIENT_RESISTANCE_MINUS_BUTTON },
            UIButtonAction { buttonName: "ButtonResistancePlus"; uiEventType: UIEvents.CLICK_PATIENT_RESISTANCE_PLUS_BUTTON },
            UIButtonAction { buttonName: "ButtonResistanceInterrupt"; uiEventType: UIEvents.CLICK_PATIENT_RESISTANCE_INTERRUPT_BUTTON },
            UIButtonAction { buttonName: "ButtonComplianceMinus"; uiEventType: UIEvents.CLICK_PATIENT_COMPLIANCE_MINUS_BUTTON },
            UIButtonAction { buttonName: "ButtonCompliancePlus"; uiEventType: UIEvents.CLICK_PATIENT_COMPLIANCE_PLUS_BUTTON },
            UIButtonAction { buttonName: "ButtonComplianceInterrupt"; uiEventType: UIEvents.CLICK_PATIENT_COMPLIANCE_INTERRUPT_BUTTON },
            UIButtonAction { buttonName: "ButtonMetabolismMinus"; uiEventType: UIEvents.CLICK_PATIENT_METABOLISM_MINUS_BUTTON },
            UIButtonAction { buttonName: "ButtonMetabolismPlus"; uiEventType: UIEvents.CLICK_PATIENT_METABOLISM_PLUS_BUTTON },
            UIButtonAction { buttonName: "ButtonMetabolismInterrupt"; uiEventType: UIEvents.CLICK_PATIENT_METABOLISM_INTERRUPT_BUTTON },
            UIButtonAction { buttonName: "ButtonPatientPassive"; uiEventType: UIEvents.CLICK_PATIENT_ACTIVITY_PASSIVE_BUTTON },
            UIButtonAction { buttonName: "ButtonPatientActive"; uiEventType: UIEvents.CLICK_PATIENT_ACTIVITY_ACTIVE_BUTTON },
            UIButtonAction { buttonName: "ButtonActivityInterrupt"; uiEventType: UIEvents.CLICK_PATIENT_ACTIVITY_INTERRUPT_BUTTON },
            UIButtonAction { buttonName: "ButtonPatientTypeAdult"; uiEventType: UIEvents.CLICK_PATIENT_TYPE_ADULT_BUTTON },
            UIButtonAction { buttonName: "ButtonPatientTypePediatric"; uiEventType: UIEvents.CLICK_PATIENT_TYPE_PEDIATRIC_BUTTON },
            UIButtonAction { buttonName: "ButtonPatientTypeNeonatal"; uiEventType: UIEvents.CLICK_PATIENT_TYPE_NEONATAL_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipType"; uiEventType: UIEvents.CLICK_PATIENT_TYPE_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipGender"; uiEventType: UIEvents.CLICK_PATIENT_GENDER_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipHeight"; uiEventType: UIEvents.CLICK_PATIENT_HEIGHT_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipCondition"; uiEventType: UIEvents.CLICK_PATIENT_CONDITION_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipResistance"; uiEventType: UIEvents.CLICK_PATIENT_RESISTANCE_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipCompliance"; uiEventType: UIEvents.CLICK_PATIENT_COMPLIANCE_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipMetabolism"; uiEventType: UIEvents.CLICK_PATIENT_METABOLISM_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonTooltipActivity"; uiEventType: UIEvents.CLICK_PATIENT_ACTIVITY_TOOLTIP_BUTTON },
            UIButtonAction { buttonName: "ButtonRemoteClient"; uiEventType: UIEvents.CLICK_REMOTE_CLIENT_BUTTON },
            UIButtonAction { buttonName: "ButtonJoinSession"; uiEventType: UIEvents.CLICK_JOIN_REMOTE_SESSION_BUTTON },
            UIButtonAction { buttonName: "ButtonLeaveSession"; uiEventType: UIEvents.CLICK_LEAVE_REMOTE_SESSION_BUTTON },
            UIButtonAction { buttonName: "ButtonStart"; uiEventType: UIEvents.CLOSE_PATIENT_PANEL },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLOSE_PATIENT_PANEL }
        ]
    }

    // The patient's condition, body and type.
    PatientConditionSetting {
        objectName: "PatientConditionSetting"
        patientPanelManager: patientPanel
        heightValueFormat: "F0"
        weightValueFormat: "F0"
        // Control+R restarts the current scenario.
        keyBase: KeyCode.Control
        keyAction: KeyCode.R
        playSoundOnKeyPressed: true
        notAvailableMessage: document.notAvailableMessage
    }
    // The click of the keyboard shortcuts of this panel's controllers.
    ClickPlayer {
        source: Qt.resolvedUrl("../sounds/click.wav")
    }
    PatientGenderHeightWeightSetting {
        objectName: "PatientGenderHeightWeightSetting"
        patientPanelManager: patientPanel
        heightValueFormat: "F0"
        weightValueFormat: "F0"
    }
    PatientTypeSetting { patientPanelManager: patientPanel }

    // The three sliders. Held with their letter, the arrow keys change the value at once.
    PatientParameterManager {
        objectName: "ComplianceParameterManager"
        patientPanelManager: patientPanel
        updateParam: PatientParameterManager.Compliance
        minMaxValue: Qt.point(0.2, 1.5)
        increaseIncrement: 0.05
        decreaseIncrement: -0.05
        delayBeforeApply: 1
        stepTime: 1
        immediateUpdateInStandBy: true
        keyBase: KeyCode.C
        keyIncrease: KeyCode.Up
        keyDecrease: KeyCode.Down
    }
    PatientParameterManager {
        objectName: "ResistanceParameterManager"
        patientPanelManager: patientPanel
        updateParam: PatientParameterManager.Resistance
        minMaxValue: Qt.point(5, 40)
        increaseIncrement: 1
        decreaseIncrement: -1
        delayBeforeApply: 1
        stepTime: 1
        immediateUpdateInStandBy: true
        keyBase: KeyCode.R
        keyIncrease: KeyCode.Up
        keyDecrease: KeyCode.Down
    }
    PatientParameterManager {
        objectName: "MetabolismParameterManager"
        patientPanelManager: patientPanel
        updateParam: PatientParameterManager.Metabolism
        minMaxValue: Qt.point(-0.5, 1)
        increaseIncrement: 0.1
        decreaseIncrement: -0.1
        delayBeforeApply: 1
        stepTime: 1
        immediateUpdateInStandBy: true
        keyBase: KeyCode.X
        keyIncrease: KeyCode.Up
        keyDecrease: KeyCode.Down
    }

    // Passive to active: the drive to breathe rises over twenty seconds; back, it falls to nothing.
    // Control with the up or down arrow switches from the keyboard.
    PatientActivityManager {
        objectName: "PatientActivityManager"
        patientPanelManager: patientPanel
        keyBase: KeyCode.Control
        keyIncrease: KeyCode.Up
        keyDecrease: KeyCode.Down
        playSoundOnKeyPressed: true
        passiveToActive: [
            ActivityActions {
                executionTime: 0
                elements: [ParamSetting { param: "pt_motiv"; value: 1 }]
            },
            ActivityActions {
                executionTime: 10
                elements: [ParamSetting { param: "pt_motiv"; value: 3 }]
            },
            ActivityActions {
                executionTime: 20
                elements: [ParamSetting { param: "pt_motiv"; value: 5 }, ParamSetting { param: "otis_mod"; value: 1 }]
            }
        ]
        activeToPassive: [
            ActivityActions {
                executionTime: 0
                elements: [ParamSetting { param: "pt_motiv"; value: 3 }]
            },
            ActivityActions {
                executionTime: 10
                elements: [ParamSetting { param: "pt_motiv"; value: 1 }]
            },
            ActivityActions {
                executionTime: 20
                elements: [ParamSetting { param: "pt_motiv"; value: 0 }]
            }
        ]
    }

    // The tooltip of the panel's info buttons, right of the button it explains.
    PneumoraTooltip {
        id: tooltip
        objectName: "PatientTooltip"
    }
    PatientTooltipManager {
        objectName: "PatientTooltipManager"
        uiDocument: document
        localizationType: PanelLocalization.Dynamic
        tooltipSettings: PatientTooltipData {}
    }
}
