import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// A button of the panels: a raised tile whose look follows its classes: accent when selected, dimmed
// when disabled, brighter while pressed. At least one touch target high.
PneumoraButtonElement {
    id: button

    readonly property bool selected: classes.includes("pneumora-button-selected")
    readonly property bool disabled: classes.includes("pneumora-button-disabled")

    implicitHeight: Style.touchTarget
    partSpacing: Style.px(40)
    partComponent: Component { ButtonPart {} }

    // Opaque but at the rounded corners while it is not dimmed: a rounded Rectangle would blend every pixel.
    RoundedTile {
        anchors.fill: parent
        radius: Style.radius
        color: button.selected ? Style.accent : Style.raised
        opacity: button.disabled ? 0.55 : 1
        seeThrough: button.disabled

        Rectangle {
            visible: button.activeFocus
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: Style.px(4)
            border.color: Style.accent
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Style.text
            opacity: button.pressed ? 0.14 : 0
        }
    }
}
