import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// A patient parameter's row: minus, the slider between its limit labels, plus, and the blocker with
// its interrupt button that covers them while a change is applied.
PatientItemRow {
    id: item

    property string minusButtonName
    property string plusButtonName
    property string interruptButtonName

    controlHeight: Style.touchTarget + Style.px(40) + Style.px(36)

    PneumoraButton {
        id: minus
        name: item.minusButtonName
        anchors.left: parent.left
        anchors.bottom: slider.bottom
        width: Style.touchTarget
        text: "\u2212"
        showIcon: false
    }

    PneumoraSlider {
        id: slider
        objectName: item.objectName + "Slider"
        anchors.left: minus.right
        anchors.leftMargin: Style.spacing
        anchors.right: plus.left
        anchors.rightMargin: Style.spacing
        anchors.top: parent.top
        implicitHeight: Style.touchTarget + Style.px(40)
    }

    Text {
        objectName: "LabelLimitMin"
        anchors.left: slider.left
        anchors.bottom: parent.bottom
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
    Text {
        objectName: "LabelLimitMax"
        anchors.right: slider.right
        anchors.bottom: parent.bottom
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }

    PneumoraButton {
        id: plus
        name: item.plusButtonName
        anchors.right: parent.right
        anchors.bottom: slider.bottom
        width: Style.touchTarget
        text: "+"
        showIcon: false
    }

    PatientBlocker {
        interruptButtonName: item.interruptButtonName
    }
}
