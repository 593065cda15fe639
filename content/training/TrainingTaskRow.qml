import QtQuick
import Pneumora.Style
import Pneumora.Training

// A task of the content view: its number, name and a tick when done.
Item {
    id: row
    width: parent ? parent.width : 0
    height: Math.max(name.implicitHeight, Style.px(64))

    TrainingModuleTask { id: task }

    TrainingText {
        id: number
        width: Style.px(60)
        anchors.verticalCenter: parent.verticalCenter
        text: task.taskNumber
        color: Style.accent
        font.weight: Font.DemiBold
    }
    TrainingText {
        id: name
        objectName: "TrainingTaskName"
        anchors.left: number.right
        anchors.right: tick.left
        anchors.verticalCenter: parent.verticalCenter
        text: task.name
    }
    Text {
        id: tick
        objectName: "TrainingTaskCompleted"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Style.px(48)
        visible: task.completed
        text: "\u2713"
        color: Style.accent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
}
