import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// A button of the side menu: flat until selected, when it shows an accent bar and a raised tile.
PneumoraMenuButtonElement {
    id: button

    readonly property bool selected: classes.includes("pneumora-menu-button-selected")
    readonly property bool disabled: classes.includes("pneumora-menu-button-disabled")

    implicitHeight: Style.touchTarget
    partSpacing: Style.px(28)
    partComponent: Component { ButtonPart {} }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: button.selected ? Style.raised : "transparent"
        opacity: button.disabled ? 0.55 : 1

        Rectangle {
            visible: button.selected
            width: Style.px(8)
            height: parent.height - 2 * Style.radius
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            radius: width / 2
            color: Style.accent
        }
    }
}
