import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Platform.Ui

// A button of the widget screens: the state is ButtonWidget's, the look the style's. Never takes the
// keyboard focus; at least one touch target in each direction.
ButtonWidget {
    id: root

    implicitWidth: Math.max(Style.touchTarget, control.implicitWidth)
    implicitHeight: Math.max(Style.touchTarget, control.implicitHeight)

    Basic.Button {
        id: control
        anchors.fill: parent
        text: root.text
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        padding: Style.spacing
        onClicked: root.click()
        onPressedChanged: root.setPressed(pressed)

        background: Rectangle {
            radius: Style.radius
            color: control.down ? Style.accent : Style.raised
            opacity: control.enabled ? 1 : 0.4
        }
        // Dark text on the pressed accent, muted text on a dimmed face: 4.5:1 or more in every state.
        contentItem: Text {
            text: control.text
            font: control.font
            color: control.down ? Style.background : control.enabled ? Style.text : Style.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
