import QtQuick
import Pneumora.Style
import Pneumora.Shell
import Pneumora.Framework.Panels
import Pneumora.Training

// An action of the running task: done, current (highlighted) or to come; the current one may offer
// its confirm button.
Rectangle {
    id: row
    objectName: action.selected ? "TrainingCurrentAction" : "TrainingAction"
    width: parent ? parent.width : 0
    height: Math.max(name.implicitHeight + Style.spacing, confirm.visible ? confirm.height + Style.spacing : 0)
    radius: Style.radius
    // The current action is tinted, so that its confirm button stands out against it.
    color: action.selected ? Qt.rgba(Style.accent.r, Style.accent.g, Style.accent.b, 0.14) : "transparent"

    TrainingAction { id: action }

    Text {
        id: mark
        x: Style.spacing / 2
        width: Style.px(48)
        anchors.verticalCenter: parent.verticalCenter
        text: action.complete ? "\u2713" : (action.selected ? "\u25B6" : "\u2022")
        color: action.selected || action.complete ? Style.accent : Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
    TrainingText {
        id: name
        anchors.left: mark.right
        anchors.right: confirm.visible ? confirm.left : parent.right
        anchors.rightMargin: Style.spacing / 2
        anchors.verticalCenter: parent.verticalCenter
        text: action.name
        font.pixelSize: Style.fontSmall
        color: action.selected ? Style.text : Style.muted
    }
    PneumoraButton {
        id: confirm
        objectName: "TrainingConfirmButton"
        visible: action.showButtons
        enabled: action.selected
        opacity: action.selected ? 1 : 0.4
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Style.px(200)
        text: "Done"
        LocalizedTerm { term: "Done" }
        showIcon: false
        onClicked: action.clickConfirm()
    }
}
