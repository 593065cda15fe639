import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Platform.Ui

// A slider of the widget screens: the state is SliderWidget's (clamping, whole numbers, change
// notifications), the look the style's.
SliderWidget {
    id: root

    implicitWidth: orientation === Qt.Horizontal ? Style.px(600) : Style.touchTarget
    implicitHeight: orientation === Qt.Horizontal ? Style.touchTarget : Style.px(600)

    Basic.Slider {
        id: control
        anchors.fill: parent
        from: root.minimum
        to: root.maximum
        value: root.value
        stepSize: root.wholeNumbers ? 1 : 0
        orientation: root.orientation
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        onMoved: {
            root.moveTo(value)
            value = Qt.binding(() => root.value)
        }
        onPressedChanged: root.setPressed(pressed)

        background: Rectangle {
            x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
            y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
            width: control.horizontal ? control.availableWidth : Style.px(12)
            height: control.horizontal ? Style.px(12) : control.availableHeight
            radius: Style.px(6)
            color: Style.raised
            Rectangle {
                y: control.horizontal ? 0 : control.visualPosition * parent.height
                width: control.horizontal ? control.position * parent.width : parent.width
                height: control.horizontal ? parent.height : (1 - control.visualPosition) * parent.height
                radius: parent.radius
                color: Style.accent
            }
        }
        handle: Rectangle {
            x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
                                                         : (control.availableWidth - width) / 2)
            y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                        : control.visualPosition * (control.availableHeight - height))
            implicitWidth: Style.px(56)
            implicitHeight: Style.px(56)
            radius: width / 2
            color: control.pressed ? Style.accent : Style.text
            opacity: control.enabled ? 1 : 0.4
        }
    }
}
