import QtQuick
import Pneumora.Framework.Events
import Pneumora.Framework.Panels

// The patient panel's tooltips: each points from the left at its info button, explains one patient
// property and closes when the user taps it. Texts are translation keys.
QtObject {
    property list<UIPatientTooltipData> tooltips: [
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_TYPE
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Patient type" },
                PopupLabel { name: "LabelTooltipText"; text: "Adult, pediatric or neonatal: sets the size of the lungs and the ranges of the settings." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_GENDER
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Gender" },
                PopupLabel { name: "LabelTooltipText"; text: "Together with the height it gives the ideal body weight, which scales the volumes." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_HEIGHT
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Height" },
                PopupLabel { name: "LabelTooltipText"; text: "Together with the gender it gives the ideal body weight, which scales the volumes." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_CONDITION
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Condition" },
                PopupLabel { name: "LabelTooltipText"; text: "The disease the simulated lungs have: it changes compliance, resistance and gas exchange." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_RESISTANCE
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Resistance" },
                PopupLabel { name: "LabelTooltipText"; text: "How hard it is for air to flow through the airways. High resistance slows inspiration and expiration." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_COMPLIANCE
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Compliance" },
                PopupLabel { name: "LabelTooltipText"; text: "How easily the lungs stretch. Low compliance needs more pressure for the same volume." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_METABOLISM
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Metabolism" },
                PopupLabel { name: "LabelTooltipText"; text: "How much CO2 the patient produces. A higher metabolism needs more minute ventilation." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        },
        UIPatientTooltipData {
            tooltipType: PatientTooltips.PATIENT_ACTIVITY
            boardWidth: 900
            pivotPosition: PneumoraTooltipElement.Left
            pivotOffset: 0.5
            positionOffset: 12
            contentTemplate: Component { TooltipBody {} }
            labels: [
                PopupLabel { name: "LabelTooltipTitle"; text: "Activity" },
                PopupLabel { name: "LabelTooltipText"; text: "An active patient breathes on its own and triggers breaths; a passive patient does not." }
            ]
            buttonActions: [UIButtonAction { buttonName: "pneumora-tooltip-content-container"; uiEventType: UIEvents.CLOSE_PATIENT_TOOLTIP }]
        }
    ]
}
