import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// A weaning-trial value of the ventilator profile: its title with the slider's limits below it, then
// minus, the whole-number slider (its value rides over the dragger) and plus.
UIElement {
    id: item

    property string title
    property string minusButtonName
    property string plusButtonName

    height: slider.implicitHeight

    Text {
        id: titleText
        width: Style.px(360)
        anchors.verticalCenter: minus.verticalCenter
        text: item.title
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
    Text {
        objectName: "LabelLimitMin"
        anchors.left: slider.left
        anchors.top: slider.bottom
        anchors.topMargin: -Style.px(26)
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
    Text {
        objectName: "LabelLimitMax"
        anchors.right: slider.right
        anchors.top: slider.bottom
        anchors.topMargin: -Style.px(26)
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
    PneumoraButton {
        id: minus
        name: item.minusButtonName
        x: Style.px(380)
        anchors.bottom: parent.bottom
        width: Style.touchTarget
        text: "\u2212"
        showIcon: false
    }
    PneumoraSliderInt {
        id: slider
        showReference: false
        objectName: item.objectName + "Slider"
        anchors.left: minus.right
        anchors.leftMargin: Style.spacing
        anchors.right: plus.left
        anchors.rightMargin: Style.spacing
        anchors.bottom: parent.bottom
    }
    PneumoraButton {
        id: plus
        name: item.plusButtonName
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Style.touchTarget
        text: "+"
        showIcon: false
    }
}
