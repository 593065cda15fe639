import QtQuick
import Pneumora.Style
import Pneumora.Shell
import Pneumora.Platform
import Pneumora.Framework.Panels
import Pneumora.Training

// A tile of the training menu: name, task counter and progress ring; expanded, the description, the
// time hint, the video preview and the start buttons.
Rectangle {
    id: tile
    width: parent ? parent.width : 0
    height: column.implicitHeight + 2 * Style.spacing
    radius: Style.radius
    // Outlined rather than filled, so that its buttons stand out against it.
    color: Style.surface
    border.width: Style.px(2)
    border.color: Style.raised

    TrainingModule {
        id: module
        videoPreview: preview.logic
    }

    Column {
        id: column
        x: Style.spacing
        y: Style.spacing
        width: tile.width - 2 * Style.spacing
        spacing: Style.spacing

        Item {
            width: parent.width
            height: Math.max(nameText.implicitHeight, ring.height)

            // The progress ring: an arc that turns with the tasks done, a full circle when all are.
            Item {
                id: ring
                objectName: "TrainingModuleRing"
                width: Style.px(96)
                height: width
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: Style.px(8)
                    border.color: module.completeShown ? Style.accent : Style.background
                }
                // A dot on the ring, turned about the ring's centre, clear of the counter inside.
                Item {
                    objectName: "TrainingModuleProgressIndicator"
                    visible: module.incompleteShown
                    width: Style.px(20)
                    height: parent.height / 2
                    x: (parent.width - width) / 2
                    transformOrigin: Item.Bottom
                    rotation: -module.progressAngle
                    Rectangle {
                        width: parent.width
                        height: width
                        y: Style.px(-2)
                        radius: width / 2
                        color: Style.accent
                    }
                }
                Text {
                    objectName: "TrainingModuleTaskCounter"
                    anchors.centerIn: parent
                    visible: module.showTaskProgress
                    text: module.taskCounter
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontSmall
                    font.weight: Font.DemiBold
                }
            }
            TrainingText {
                id: nameText
                objectName: "TrainingModuleName"
                anchors.left: ring.right
                anchors.leftMargin: Style.spacing
                anchors.right: expand.left
                anchors.rightMargin: Style.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: module.name
                font.weight: Font.DemiBold
            }
            PneumoraButton {
                id: expand
                objectName: "TrainingModuleExpandButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Style.touchTarget
                text: module.showContent ? "\u2212" : "+"
                showIcon: false
                onClicked: module.clickExpand()
            }
        }

        Column {
            objectName: "TrainingModuleContent"
            visible: module.showContent
            width: parent.width
            spacing: Style.spacing

            TrainingText {
                width: parent.width
                text: module.description
                color: Style.muted
            }
            TrainingText {
                objectName: "TrainingModuleTimeHint"
                visible: module.showTimeHint
                width: parent.width
                text: module.timeHint
                font.pixelSize: Style.fontSmall
                color: Style.muted
            }
            TrainingVideoPreview {
                id: preview
                objectName: "TrainingModuleVideoPreview"
                visible: module.showVideo
                width: parent.width
            }
            Row {
                visible: module.showButtons
                spacing: Style.spacing
                PneumoraButton {
                    objectName: "TrainingModuleContentButton"
                    width: Style.px(300)
                    text: "Tasks"
                    LocalizedTerm { term: "Tasks" }
                    showIcon: false
                    onClicked: module.clickContent()
                }
                PneumoraButton {
                    objectName: "TrainingModuleStartButton"
                    width: Style.px(300)
                    text: "Start"
                    LocalizedTerm { term: "Start" }
                    showIcon: false
                    onClicked: module.clickStartNew()
                }
                PneumoraButton {
                    objectName: "TrainingModuleResumeButton"
                    width: Style.px(300)
                    text: "Resume"
                    LocalizedTerm { term: "Resume" }
                    showIcon: false
                    onClicked: module.clickResume()
                }
            }
        }
    }
}
