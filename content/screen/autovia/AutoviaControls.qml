import QtQuick
import Pneumora.Style
import Pneumora.Platform

// The right column in the closed-loop mode: %MinVol, PEEP and Oxygen from top to bottom, each set by the
// controller or by hand. Neighbouring automatic settings form one group: blue corners mark the group's
// top and bottom edge, a black fill joins two neighbours.
Item {
    id: root

    property var view

    readonly property real buttonHeight: (height - 2 * Style.screenGap) / 3
    readonly property var corners: view ? view.corners : [false, false, false, false, false, false]

    RoundedTile {
        anchors.fill: parent
    }
    // The overlay takes the taps that would reach the column below it.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: buttons
        anchors.fill: parent
        anchors.topMargin: Style.screenGap
        anchors.bottomMargin: Style.screenGap

        SwitchableButton {
            objectName: "AutoviaPercentMinVol"
            width: root.width; height: root.buttonHeight
            switchParameter: "PercentMinVol_Mode"; parameter: "Percent_MinVol"; labelName: "ID_PtCapPrentageMinVol"; unitText: "%"
        }
        SwitchableButton {
            objectName: "AutoviaPEEP"
            width: root.width; height: root.buttonHeight
            switchParameter: "PEEP_Mode"; parameter: "PEEP"; labelName: "ID_PtCapPEEP"; unitName: "ID_PtUnitPressurecmH20"
        }
        SwitchableButton {
            objectName: "AutoviaOxygen"
            width: root.width; height: root.buttonHeight
            switchParameter: "Oxygen_Mode"; parameter: "Oxygen"; labelName: "ID_PtCapOxygen"; unitText: "%"
        }
    }

    // The fills between the first and second, and the second and third button.
    Repeater {
        model: 2
        Rectangle {
            objectName: "AutoviaFill" + index
            visible: root.view ? (index === 0 ? root.view.topFill : root.view.bottomFill) : false
            x: 6
            width: root.width - 12
            y: Style.screenGap + (index + 1) * root.buttonHeight - 12
            height: 24
            color: Style.autoviaFill
        }
    }

    // Two corners per edge: the top edge (even index) and the bottom edge (odd) of each button's frame.
    Repeater {
        model: 6
        Item {
            id: edge
            objectName: "AutoviaCorner" + index
            readonly property bool upper: index % 2 === 0
            readonly property int button: Math.floor(index / 2)
            visible: root.corners[index] === true
            x: 6
            width: root.width - 12
            y: Style.screenGap + button * root.buttonHeight + (upper ? 6 : root.buttonHeight - 6 - height)
            height: 22
            Repeater {
                model: 2
                Item {
                    x: index === 0 ? 0 : edge.width - width
                    width: 22
                    height: 22
                    Rectangle {
                        width: parent.width; height: 4
                        y: edge.upper ? 0 : parent.height - height
                        color: Style.autoviaAccent
                    }
                    Rectangle {
                        width: 4; height: parent.height
                        x: index === 0 ? 0 : parent.width - width
                        color: Style.autoviaAccent
                    }
                }
            }
        }
    }
}
