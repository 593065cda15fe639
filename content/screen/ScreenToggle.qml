import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Platform.Ui

// An on/off toggle of the ventilator screen with its label; the state is ToggleWidget's.
ToggleWidget {
    id: root

    implicitWidth: 360
    implicitHeight: Style.screenTouchTarget

    Basic.Switch {
        id: control
        anchors.fill: parent
        text: root.text
        checked: root.isOn
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        spacing: Style.screenGap
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        onToggled: {
            root.toggle()
            checked = Qt.binding(() => root.isOn)
        }

        indicator: Rectangle {
            x: control.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 88
            implicitHeight: 48
            radius: height / 2
            color: control.checked ? Style.accent : Style.raised
            opacity: control.enabled ? 1 : 0.4
            Rectangle {
                x: control.checked ? parent.width - width - 6 : 6
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height - 12
                height: width
                radius: width / 2
                color: Style.text
            }
        }
        contentItem: Text {
            renderType: Style.screenTextRenderType
            leftPadding: control.indicator.width + control.spacing
            text: control.text
            font: control.font
            color: Style.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
