import QtQuick
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import "showroom"

// The showroom's tooltips, one for each view. Texts are translation keys; the managers put the device's
// name and description, or the info point's text, into the labels they name.
QtObject {
    property UIShowroomTooltipData mainView: UIShowroomTooltipData {
        boardWidth: 620
        pivotPosition: PneumoraTooltipElement.Bottom
        pivotOffset: 0.5
        positionOffset: 24
        contentTemplate: Component { TooltipBody {} }
        labels: [
            PopupLabel { name: "LabelTooltipTitle"; text: "Choose a device" },
            PopupLabel { name: "LabelTooltipText"; text: "Tap to look at it closely." }
        ]
    }
    property UIShowroomTooltipData closeView: UIShowroomTooltipData {
        boardWidth: 820
        pivotPosition: PneumoraTooltipElement.Left
        pivotOffset: 0.3
        positionOffset: 24
        contentTemplate: Component { CloseViewTooltipBody {} }
        labels: [
            PopupLabel { name: "LabelTooltipTitle"; text: "Explore, train or simulate" },
            PopupLabel { name: "LabelTooltipText"; text: "Explore the device's parts, follow a training module or start the simulator." }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonExplore"; uiEventType: UIEvents.CLICK_EXPLORE_BUTTON },
            UIButtonAction { buttonName: "ButtonTraining"; uiEventType: UIEvents.CLICK_TRAINING_BUTTON },
            UIButtonAction { buttonName: "ButtonSimulator"; uiEventType: UIEvents.CLICK_SIMULATOR_BUTTON }
        ]
    }
    property UIShowroomTooltipData exploreView: UIShowroomTooltipData {
        boardWidth: 820
        pivotPosition: PneumoraTooltipElement.Bottom
        pivotOffset: 0.5
        positionOffset: 24
        contentTemplate: Component { ExploreTooltipBody {} }
        labels: [
            PopupLabel { name: "LabelTooltipTitle"; text: "Info point" },
            PopupLabel { name: "LabelTooltipText"; text: "Tap the point to read what this part does." }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonMoreInformation"; uiEventType: UIEvents.CLICK_MORE_INFORMATION_BUTTON },
            UIButtonAction { buttonName: "ButtonCloseTooltip"; uiEventType: UIEvents.CLOSE_EXPLORE_VIEW_TOOLTIP }
        ]
    }
}
