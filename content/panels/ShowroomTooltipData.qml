import QtQuick
import Pneumora.Framework.Panels

// The showroom's tooltips, one for each view. Texts are translation keys.
QtObject {
    property UIShowroomTooltipData mainView: UIShowroomTooltipData {
        boardWidth: 760
        pivotPosition: PneumoraTooltipElement.Bottom
        pivotOffset: 0.5
        positionOffset: 24
        contentTemplate: Component { TooltipBody {} }
        labels: [
            PopupLabel { name: "LabelTooltipTitle"; text: "Choose a device" },
            PopupLabel { name: "LabelTooltipText"; text: "Tap a device to look at it closely." }
        ]
    }
    property UIShowroomTooltipData closeView: UIShowroomTooltipData {
        boardWidth: 760
        pivotPosition: PneumoraTooltipElement.Left
        pivotOffset: 0.5
        positionOffset: 24
        contentTemplate: Component { TooltipBody {} }
        labels: [
            PopupLabel { name: "LabelTooltipTitle"; text: "Explore, train or simulate" },
            PopupLabel { name: "LabelTooltipText"; text: "Explore the device's parts, follow a training module or start the simulator." }
        ]
    }
    property UIShowroomTooltipData exploreView: UIShowroomTooltipData {
        boardWidth: 760
        pivotPosition: PneumoraTooltipElement.Bottom
        pivotOffset: 0.5
        positionOffset: 24
        contentTemplate: Component { TooltipBody {} }
        labels: [
            PopupLabel { name: "LabelTooltipTitle"; text: "Info point" },
            PopupLabel { name: "LabelTooltipText"; text: "Tap the point to read what this part does." }
        ]
    }
}
