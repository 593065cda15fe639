import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Framework.Panels

// The whole-number slider of the panels: the value rides in a label centred over the dragger; a hollow second dragger
// marks virtualValue (a reference the user does not move).
PneumoraSliderIntElement {
    id: root

    property int decimals: wholeNumbers ? 0 : 1
    // Whether the hollow reference dragger is drawn.
    property bool showReference: true

    implicitWidth: orientation === Qt.Horizontal ? Style.px(720) : Style.touchTarget
    implicitHeight: orientation === Qt.Horizontal ? Style.touchTarget + valueLabel.height : Style.px(720)
    dragger: control.handle
    dragContainer: track
    labelElement: valueLabel
    virtualDragger: reference

    Text {
        id: valueLabel
        objectName: "pneumora-slider__label"
        y: 0
        text: root.value.toFixed(root.decimals)
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }

    Basic.Slider {
        id: control
        anchors.fill: parent
        anchors.topMargin: root.orientation === Qt.Horizontal ? valueLabel.height : 0
        from: root.inverted ? root.maximum : root.minimum
        to: root.inverted ? root.minimum : root.maximum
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

        background: Item {
            id: track
            x: control.leftPadding
            y: control.topPadding
            width: control.availableWidth
            height: control.availableHeight

            Rectangle {
                anchors.centerIn: parent
                width: control.horizontal ? parent.width : Style.px(12)
                height: control.horizontal ? Style.px(12) : parent.height
                radius: Style.px(6)
                color: Style.raised
                Rectangle {
                    y: control.horizontal ? 0 : control.visualPosition * parent.height
                    width: control.horizontal ? control.visualPosition * parent.width : parent.width
                    height: control.horizontal ? parent.height : (1 - control.visualPosition) * parent.height
                    radius: parent.radius
                    color: Style.accent
                }
            }

            Rectangle {
                id: reference
                objectName: "pneumora-virtual-dragger"
                visible: root.showReference
                // The slider moves it along the track.
                y: control.horizontal ? (parent.height - height) / 2 : 0
                x: control.horizontal ? 0 : (parent.width - width) / 2
                width: Style.px(44)
                height: Style.px(44)
                radius: width / 2
                color: "transparent"
                border.width: Style.px(5)
                border.color: Style.muted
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
