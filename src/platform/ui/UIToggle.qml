import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Platform.Ui

// An on/off toggle of the widget screens: the state is ToggleWidget's, the look the style's.
ToggleWidget {
    id: root

    implicitWidth: Math.max(Style.touchTarget, control.implicitWidth)
    implicitHeight: Math.max(Style.touchTarget, control.implicitHeight)

    Basic.Switch {
        id: control
        anchors.fill: parent
        text: root.text
        checked: root.isOn
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        spacing: Style.spacing
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        // The state stays in C++: a tap asks the widget, and the binding above shows its answer.
        onToggled: {
            root.toggle()
            checked = Qt.binding(() => root.isOn)
        }

        indicator: Rectangle {
            x: control.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Style.px(120)
            implicitHeight: Style.px(64)
            radius: height / 2
            color: control.checked ? Style.accent : Style.raised
            opacity: control.enabled ? 1 : 0.4
            Rectangle {
                x: control.checked ? parent.width - width - Style.px(6) : Style.px(6)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height - Style.px(12)
                height: width
                radius: width / 2
                color: Style.text
            }
        }
        contentItem: Text {
            text: control.text
            font: control.font
            color: Style.text
            verticalAlignment: Text.AlignVCenter
            leftPadding: control.indicator.width + control.spacing
        }
    }
}
