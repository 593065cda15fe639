import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Platform.Ui

// The slider of the hot-button editor. The value model (clamping, whole numbers, notifications) is
// SliderWidget's; this is its look on the ventilator screen. It never takes the keyboard focus.
SliderWidget {
    id: root

    implicitWidth: 600
    implicitHeight: Style.screenTouchTarget

    Basic.Slider {
        id: control
        anchors.fill: parent
        from: root.minimum
        to: root.maximum
        value: root.value
        stepSize: root.wholeNumbers ? 1 : 0
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        onMoved: {
            root.moveTo(value)
            value = Qt.binding(() => root.value)
        }
        onPressedChanged: root.setPressed(pressed)

        background: Rectangle {
            x: control.leftPadding
            y: control.topPadding + (control.availableHeight - height) / 2
            width: control.availableWidth
            height: 10
            radius: 5
            color: Style.raised
            Rectangle {
                width: control.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: Style.accent
            }
        }
        handle: Rectangle {
            x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
            y: control.topPadding + (control.availableHeight - height) / 2
            implicitWidth: 44
            implicitHeight: 44
            radius: width / 2
            color: control.pressed ? Style.accent : Style.text
            border.color: Style.accent
            border.width: 3
        }
    }
}
