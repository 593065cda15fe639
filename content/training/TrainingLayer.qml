import QtQuick
import QtQuick.Controls.Basic as Basic
import QtMultimedia
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Platform.Tutorial
import Pneumora.Framework.Panels
import Pneumora.Shell
import Pneumora.Framework.Events
import Pneumora.Bedside
import Pneumora.Training

// The guided training over the simulator: the training column at the right (the running task, its
// actions, the hint and quit), the menu drawer with a tile per module, the content, clinical case,
// hint and video views, the tutorial's masks, and the mask that blocks the ventilator while no module
// runs. `scene` is the simulator scene it lies on.
Item {
    id: layer
    objectName: "TrainingLayer"
    anchors.fill: parent
    z: 50

    required property Item scene
    readonly property real columnWidth: Style.px(660)
    readonly property alias manager: manager

    // --- the tutorial, the device selection and the manager, in this order -----------------------------
    TrainingTutorial {
        id: tutorial
        tutorial: "training/clinical-case-tutorial.json"
        mask: stageMask.logic
        hint: hintModule
        blockers: [blocker0.logic, blocker1.logic]
        searchRoot: layer.scene
    }
    TrainingDevices { id: devices }
    TrainingVentilatorSelector {
        objectName: "TrainingVentilatorSelector"
        tutorialManager: tutorial
        trainingManager: manager
        contentLoader: layer.scene.contentLoader
        ventilators: devices.ventilators
        trolleys: devices.trolleys
        // One shared asset for the line-up; the device's own power / standby button is on its screen.
        trainingDatas: ["training/training-data.json", "training/training-data.json", "training/training-data.json",
            "training/training-data.json", "training/training-data.json", "training/training-data.json",
            "training/training-data.json"]
        powerStandbyButtons: ["StandbyStartButton", "StandbyStartButton", "StandbyStartButton", "StandbyStartButton",
            "StandbyStartButton", "StandbyStartButton", "StandbyStartButton"]
    }
    TrainingManager {
        id: manager
        objectName: "TrainingManager"
        tutorialManager: tutorial
        trainingModuleTemplate: Component { TrainingModuleTile {} }
        trainingModuleVideoPreviewTemplate: Component { TrainingVideoPreview { width: Style.px(420) } }
        trainingModuleSeparatorTemplate: Component { Item { width: 1; height: Style.spacing } }
        trainingModuleTaskTemplate: Component { TrainingTaskRow {} }
        trainingActionTemplate: Component { TrainingActionRow {} }
        trainingActionSeparatorTemplate: Component { Rectangle { width: parent ? parent.width : 0; height: Style.px(2); color: Style.raised } }
        trainingMenuDrawer: drawer
        trainingContentView: contentView
        trainingModuleOverlayView: moduleOverlayView
        trainingNeedHintView: needHintView
        trainingVideoPlayerView: playerView
        trainingVideoSelectorView: selectorView
        tutorialMaskCanvas: masks
        trainingContent: contentTexts
        tasksContentLeft: tasksLeft
        tasksContentRight: tasksRight
        trainingMiniModuleOverlay: miniOverlay
        trainingModuleOverlay: overlayTexts
        moduleOverlayContent: actionRows
        trainingModuleInstructions: instructionTexts
        clinicalCase: caseTexts
        videoManager: videos
        videoSelectorContainer: selectorPreviews
        content: tiles
        noUserInteractionMask: noInteraction
        simulator: layer.scene.simulatorManager
        ventilatorModel: layer.scene.ventilatorModel
        onConfirmButtonClicked: tutorial.notify("Confirm")
        onCircleButtonValueApplied: tutorial.notify("CircleButtonValueApplied")
    }
    // What the scene's notifications do with the views.
    NavigationEvent {
        name: "ShowSidebar"
        onReceived: {
            closePatientPanel.Invoke()
            drawer.openDrawer()
        }
    }
    NavigationEvent {
        name: "ShowClinicalCase"
        onReceived: {
            contentView.hide()
            drawer.closeDrawer()
            caseView.show()
        }
    }
    NavigationEvent {
        name: "TrainingModuleCompleted"
        onReceived: {
            moduleOverlayView.hide()
            needHintView.hide()
            drawer.openDrawer()
        }
    }
    UIEventSequence {
        id: closePatientPanel
        events: [UIEvents.CLOSE_PATIENT_PANEL]
    }

    // --- the ventilator is blocked while no module runs ---------------------------------------------------
    Rectangle {
        id: noInteraction
        objectName: "NoUserInteractionMask"
        x: layer.scene.ventilatorScreen.x
        y: layer.scene.ventilatorScreen.y
        width: layer.scene.ventilatorScreen.width
        height: layer.scene.ventilatorScreen.height
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent }
    }

    // --- the tutorial's masks: the stage's hole, the blockers and the hint beside the hole -------------
    Item {
        id: masks
        objectName: "TutorialMaskCanvas"
        anchors.fill: parent

        TrainingMaskLook { id: stageMask; objectName: "TrainingStageMask" }
        TrainingMaskLook {
            id: blocker0
            objectName: "TrainingBlocker0"
            coversTarget: true
            shade: Style.alarmHigh
            logic.backgroundAlpha: 0.18
        }
        TrainingMaskLook {
            id: blocker1
            objectName: "TrainingBlocker1"
            coversTarget: true
            shade: Style.alarmHigh
            logic.backgroundAlpha: 0.18
        }
        Rectangle {
            id: hintBubble
            objectName: "TrainingHint"
            visible: hintModule.inUse
            readonly property rect hole: stageMask.logic.hole
            readonly property bool below: hole.y + hole.height + height + Style.spacing < layer.height
            width: Math.min(Style.px(900), layer.width - layer.columnWidth - 2 * Style.spacing)
            height: hintText.implicitHeight + 2 * Style.spacing
            x: Math.max(Style.spacing, Math.min(hole.x, layer.width - layer.columnWidth - width - Style.spacing))
            y: below ? hole.y + hole.height + Style.spacing : Math.max(Style.spacing, hole.y - height - Style.spacing)
            radius: Style.radius
            color: Style.accent
            HighlightModule { id: hintModule }
            TrainingText {
                id: hintText
                objectName: "TrainingHintText"
                anchors.centerIn: parent
                width: parent.width - 2 * Style.spacing
                text: hintModule.text !== "" ? hintModule.text : manager.hintText
                color: Style.background
                font.weight: Font.DemiBold
            }
        }
    }

    // --- the training column -------------------------------------------------------------------------------
    Rectangle {
        id: column
        objectName: "TrainingColumn"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: layer.columnWidth
        color: Style.surface
        MouseArea { anchors.fill: parent }

        Column {
            x: Style.spacing
            y: Style.spacing
            width: parent.width - 2 * Style.spacing
            spacing: Style.spacing

            TrainingText {
                objectName: "TrainingTitle"
                width: parent.width
                text: manager.title
                font.pixelSize: Style.fontTitle
                font.weight: Font.DemiBold
            }
            PneumoraButton {
                objectName: "TrainingMenuButton"
                width: parent.width
                LocalizedTerm { term: drawer.open ? "Close the menu" : "Training menu" }
                showIcon: false
                onClicked: drawer.toggle()
            }

            // The small progress overlay: the task and action lines and the status symbol.
            Item {
                id: mini
                objectName: "TrainingMiniOverlay"
                width: parent.width
                height: Style.px(200)
                // Only with a module running: the module overlay's own view is hidden until then.
                visible: moduleOverlay.visible
                clip: true
                TrainingMiniModuleOverlay {
                    id: miniOverlay
                    actionCompletedBorderColor: Qt.lighter(Style.accent, 1.4)
                    actionCompletedCircleColor: Style.accent
                    actionCompletedIconColor: Style.background
                    actionFailedBorderColor: Qt.lighter(Style.alarmHigh, 1.4)
                    actionFailedCircleColor: Style.alarmHigh
                    actionFailedIconColor: Style.background
                }

                Rectangle {
                    id: symbol
                    objectName: "TrainingStatusSymbol"
                    width: Style.px(96)
                    height: width
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: miniOverlay.circleColor
                    border.width: Style.px(6)
                    border.color: Qt.lighter(miniOverlay.borderColor, 1.0 + miniOverlay.pulse * 0.4)
                    scale: miniOverlay.symbolScale
                    Text {
                        anchors.centerIn: parent
                        text: miniOverlay.failed ? "\u2717" : "\u2713"
                        color: miniOverlay.iconColor
                        font.family: Style.fontFamily
                        font.pixelSize: Style.fontTitle
                        font.weight: Font.Bold
                    }
                }
                Item {
                    anchors.left: symbol.right
                    anchors.leftMargin: Style.spacing
                    anchors.right: parent.right
                    height: parent.height
                    clip: true
                    FlipLine {
                        objectName: "TrainingTaskLine"
                        y: 0
                        shown: miniOverlay.task
                        next: miniOverlay.nextTask
                        flip: miniOverlay.taskFlip
                        bold: true
                    }
                    FlipLine {
                        objectName: "TrainingActionLine"
                        y: parent.height / 2
                        shown: miniOverlay.action
                        next: miniOverlay.nextAction
                        flip: miniOverlay.actionFlip
                    }
                }
            }

            // The module overlay: the current task with its actions, and the way out of the module.
            Item {
                id: moduleOverlay
                objectName: "TrainingModuleOverlay"
                SceneObject.active: false
                width: parent.width
                height: overlayColumn.implicitHeight
                NavigationView { id: moduleOverlayView; name: "TrainingModuleOverlayView"; fades: true }
                TrainingTexts { id: overlayTexts }
                Column {
                    id: overlayColumn
                    width: parent.width
                    spacing: Style.spacing
                    TrainingText {
                        objectName: "TrainingTaskText"
                        width: parent.width
                        text: overlayTexts.title
                        font.weight: Font.DemiBold
                        color: Style.accent
                    }
                    Column {
                        id: actionRows
                        objectName: "TrainingActionRows"
                        width: parent.width
                        spacing: Style.px(6)
                    }
                    PneumoraButton {
                        objectName: "TrainingQuitButton"
                        width: parent.width
                        text: "Quit the module"
                        LocalizedTerm { term: "Quit the module" }
                        showIcon: false
                        onClicked: {
                            manager.OnClickQuitModule()
                            moduleOverlayView.hide()
                            needHintView.hide()
                            drawer.openDrawer()
                        }
                    }
                }
            }
        }
    }

    // --- the menu drawer -------------------------------------------------------------------------------------
    Rectangle {
        id: drawerPanel
        objectName: "TrainingMenu"
        SceneObject.active: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(Style.px(1180), parent.width * 0.6)
        color: Style.surface
        border.width: Style.px(2)
        border.color: Style.raised
        transform: Translate { x: drawer.offset.x }
        NavigationDrawer { id: drawer; name: "TrainingMenuDrawer"; edge: Qt.RightEdge }
        TrainingTexts { id: instructionTexts }
        MouseArea { anchors.fill: parent }

        Flickable {
            anchors.fill: parent
            anchors.margins: Style.spacing * 2
            contentHeight: menuColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: menuColumn
                width: parent.width
                spacing: Style.spacing
                Item {
                    width: parent.width
                    height: closeMenu.height
                    TrainingText {
                        objectName: "TrainingMenuTitle"
                        anchors.left: parent.left
                        anchors.right: closeMenu.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: manager.title
                        font.pixelSize: Style.fontTitle
                        font.weight: Font.DemiBold
                    }
                    PneumoraButton {
                        id: closeMenu
                        objectName: "TrainingMenuCloseButton"
                        anchors.right: parent.right
                        width: Style.touchTarget
                        text: "\u2715"
                        showIcon: false
                        onClicked: drawer.closeDrawer()
                    }
                }
                TrainingText {
                    objectName: "TrainingInstructions"
                    width: parent.width
                    text: instructionTexts.description
                    color: Style.muted
                    font.pixelSize: Style.fontSmall
                }
                Column {
                    id: tiles
                    objectName: "TrainingModules"
                    width: parent.width
                }
            }
        }
    }

    // --- the views over the screen --------------------------------------------------------------------------
    // A module's tasks in two columns, with its start button.
    TrainingPanel {
        id: contentPanel
        objectName: "TrainingContentView"
        SceneObject.active: false
        anchors.centerIn: masksArea
        width: Math.min(Style.px(1500), masksArea.width - 2 * Style.spacing)
        height: contentColumn.implicitHeight + 4 * Style.spacing
        z: 2
        NavigationView { id: contentView; name: "TrainingContentView"; fades: true }
        TrainingTexts { id: contentTexts }
        Column {
            id: contentColumn
            x: 2 * Style.spacing
            y: 2 * Style.spacing
            width: parent.width - 4 * Style.spacing
            spacing: Style.spacing
            TrainingText { width: parent.width; text: contentTexts.title; font.pixelSize: Style.fontTitle; font.weight: Font.DemiBold }
            TrainingText { width: parent.width; text: contentTexts.description; color: Style.muted }
            Row {
                width: parent.width
                spacing: 2 * Style.spacing
                Column { id: tasksLeft; objectName: "TrainingTasksLeft"; width: (parent.width - parent.spacing) / 2 }
                Column { id: tasksRight; objectName: "TrainingTasksRight"; width: (parent.width - parent.spacing) / 2 }
            }
            Row {
                spacing: Style.spacing
                PneumoraButton {
                    objectName: "TrainingContentStartButton"
                    visible: contentTexts.startShown
                    width: Style.px(360)
                    text: "Start"
                    LocalizedTerm { term: "Start" }
                    showIcon: false
                    onClicked: manager.OnClickStartNew()
                }
                PneumoraButton {
                    objectName: "TrainingContentStartNewButton"
                    visible: !contentTexts.startShown
                    width: Style.px(360)
                    text: "Start anew"
                    LocalizedTerm { term: "Start anew" }
                    showIcon: false
                    onClicked: manager.OnClickStartNew()
                }
                PneumoraButton {
                    objectName: "TrainingContentCloseButton"
                    width: Style.px(300)
                    text: "Close"
                    LocalizedTerm { term: "Close" }
                    showIcon: false
                    onClicked: manager.HideTrainingContentView()
                }
            }
        }
    }
    // The area left of the training column, where the views centre.
    Item {
        id: masksArea
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: column.left
    }

    // The clinical case: the patient, the findings with their pictures, and the start of the tutorial.
    TrainingPanel {
        id: casePanel
        objectName: "ClinicalCaseView"
        SceneObject.active: false
        anchors.centerIn: masksArea
        width: Math.min(Style.px(1700), masksArea.width - 2 * Style.spacing)
        height: Math.min(caseColumn.implicitHeight + 4 * Style.spacing, masksArea.height - 2 * Style.spacing)
        z: 2
        NavigationView { id: caseView; name: "ClinicalCaseView"; fades: true }
        TrainingTexts { id: caseTexts }
        Flickable {
            anchors.fill: parent
            anchors.margins: 2 * Style.spacing
            contentHeight: caseColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: caseColumn
                width: parent.width
                spacing: Style.spacing
                TrainingText {
                    text: "Clinical case"
                    font.pixelSize: Style.fontTitle
                    font.weight: Font.DemiBold
                    LocalizedTerm { term: "Clinical case" }
                }
                TrainingText { objectName: "ClinicalCaseDescription"; width: parent.width; text: caseTexts.description }
                Grid {
                    columns: 6
                    columnSpacing: 2 * Style.spacing
                    rowSpacing: Style.px(4)
                    Repeater {
                        model: ["Gender", "Age", "Height", "Weight", "BMI", "Activity"]
                        TrainingText {
                            text: modelData
                            color: Style.muted
                            font.pixelSize: Style.fontSmall
                            LocalizedTerm { term: modelData }
                        }
                    }
                    Repeater {
                        model: caseTexts.lines.slice(0, 6)
                        TrainingText { objectName: "ClinicalCasePatient" + index; text: modelData; font.weight: Font.DemiBold; font.pixelSize: Style.fontSmall }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 2 * Style.spacing
                    Repeater {
                        model: [{ title: "Chest X-ray", text: caseTexts.lines[6] || "", picture: caseTexts.pictures[0] || "" },
                            { title: "CT scan", text: caseTexts.lines[7] || "", picture: caseTexts.pictures[1] || "" }]
                        Column {
                            width: (caseColumn.width - 2 * Style.spacing) / 2
                            spacing: Style.px(8)
                            Image {
                                width: parent.width
                                height: Style.px(300)
                                fillMode: Image.PreserveAspectFit
                                source: modelData.picture === "" ? "" : Qt.resolvedUrl("../" + modelData.picture)
                            }
                            TrainingText {
                                text: modelData.title
                                color: Style.muted
                                font.pixelSize: Style.fontSmall
                                LocalizedTerm { term: modelData.title }
                            }
                            TrainingText { width: parent.width; text: modelData.text; font.pixelSize: Style.fontSmall }
                        }
                    }
                }
                Row {
                    spacing: Style.spacing
                    PneumoraButton {
                        objectName: "ClinicalCaseStartButton"
                        visible: caseTexts.startShown
                        width: Style.px(420)
                        text: "Start the case"
                        LocalizedTerm { term: "Start the case" }
                        showIcon: false
                        onClicked: {
                            caseView.hide()
                            manager.OnClickClinicalCaseStart()
                        }
                    }
                    PneumoraButton {
                        objectName: "ClinicalCaseCloseButton"
                        width: Style.px(300)
                        text: "Close"
                        LocalizedTerm { term: "Close" }
                        showIcon: false
                        onClicked: caseView.hide()
                    }
                }
            }
        }
    }

    // After the third wrong tap: the offer of a hint.
    TrainingPanel {
        id: needHintPanel
        objectName: "TrainingNeedHintView"
        SceneObject.active: false
        anchors.horizontalCenter: masksArea.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Style.px(40)
        width: needHintRow.implicitWidth + 4 * Style.spacing
        height: needHintRow.implicitHeight + 2 * Style.spacing
        z: 3
        NavigationView { id: needHintView; name: "TrainingNeedHintView"; fades: true }
        Row {
            id: needHintRow
            anchors.centerIn: parent
            spacing: 2 * Style.spacing
            TrainingText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Not sure what to do?"
                wrapMode: Text.NoWrap
                LocalizedTerm { term: "Not sure what to do?" }
            }
            PneumoraButton {
                objectName: "TrainingShowHintButton"
                width: Style.px(340)
                text: "Show the hint"
                LocalizedTerm { term: "Show the hint" }
                showIcon: false
                onClicked: {
                    needHintView.hide()
                    manager.EnableCurrentActionHint()
                }
            }
            PneumoraButton {
                objectName: "TrainingNeedHintCloseButton"
                width: Style.touchTarget
                text: "\u2715"
                showIcon: false
                onClicked: needHintView.hide()
            }
        }
    }

    // The video player and, at a video's end, the choice of the next one.
    TrainingPanel {
        id: playerPanel
        objectName: "TrainingVideoPlayerView"
        SceneObject.active: false
        anchors.centerIn: masksArea
        width: Math.min(Style.px(1600), masksArea.width - 2 * Style.spacing)
        height: playerColumn.implicitHeight + 4 * Style.spacing
        z: 2
        NavigationView {
            id: playerView
            name: "TrainingVideoPlayerView"
            fades: true
            // The menu makes room for the video while it plays.
            onShownChanged: if (shown) drawer.closeDrawer()
        }
        VideoManager {
            id: videos
            objectName: "VideoManager"
            clips: ["training/videos/screen-at-a-glance.webm", "training/videos/changing-a-setting.webm",
                "training/videos/standby-and-start.webm"]
            videoOutput: output
            userMessageManager: layer.scene.userMessages
            onPlayingFinished: manager.OnAllVideoWatched()
        }
        Column {
            id: playerColumn
            x: 2 * Style.spacing
            y: 2 * Style.spacing
            width: parent.width - 4 * Style.spacing
            spacing: Style.spacing
            VideoOutput {
                id: output
                objectName: "TrainingVideoOutput"
                width: parent.width
                height: width * 9 / 16
                fillMode: VideoOutput.PreserveAspectFit
            }
            Basic.Slider {
                id: seek
                objectName: "TrainingVideoSeekBar"
                width: parent.width
                from: 0
                to: 1
                value: videos.seekValue
                onPressedChanged: pressed ? videos.OnStartSeekBar() : videos.OnReleaseSeekBar()
                onMoved: videos.OnChangeSeekBar(value)
            }
            Row {
                spacing: Style.spacing
                PneumoraButton {
                    objectName: "TrainingVideoPlay"
                    visible: videos.playShown
                    width: Style.px(260)
                    text: "\u25B6 Play"
                    LocalizedTerm { term: "\u25B6 Play" }
                    showIcon: false
                    onClicked: videos.OnClickPlay()
                }
                PneumoraButton {
                    objectName: "TrainingVideoPause"
                    visible: !videos.playShown
                    width: Style.px(260)
                    text: "\u2016 Pause"
                    LocalizedTerm { term: "\u2016 Pause" }
                    showIcon: false
                    onClicked: videos.OnClickPause()
                }
                PneumoraButton {
                    objectName: "TrainingVideoMute"
                    width: Style.px(260)
                    LocalizedTerm { term: videos.muted ? "Sound on" : "Mute" }
                    showIcon: false
                    onClicked: videos.OnToggleMute(!videos.muted)
                }
                PneumoraButton {
                    objectName: "TrainingVideoClose"
                    width: Style.px(260)
                    text: "Close"
                    LocalizedTerm { term: "Close" }
                    showIcon: false
                    onClicked: {
                        videos.OnClickClose()
                        playerView.hide()
                        drawer.openDrawer()
                    }
                }
            }
        }
    }
    TrainingPanel {
        id: selectorPanel
        objectName: "TrainingVideoSelectorView"
        SceneObject.active: false
        anchors.centerIn: masksArea
        width: Math.min(Style.px(1600), masksArea.width - 2 * Style.spacing)
        height: selectorColumn.implicitHeight + 4 * Style.spacing
        z: 3
        NavigationView { id: selectorView; name: "TrainingVideoSelectorView"; fades: true }
        Column {
            id: selectorColumn
            x: 2 * Style.spacing
            y: 2 * Style.spacing
            width: parent.width - 4 * Style.spacing
            spacing: Style.spacing
            TrainingText {
                text: "Videos"
                font.pixelSize: Style.fontTitle
                font.weight: Font.DemiBold
                LocalizedTerm { term: "Videos" }
            }
            Row { id: selectorPreviews; objectName: "TrainingVideoPreviews"; spacing: Style.spacing }
            Row {
                spacing: Style.spacing
                PneumoraButton {
                    objectName: "TrainingVideoWatchAgain"
                    width: Style.px(340)
                    text: "Watch again"
                    LocalizedTerm { term: "Watch again" }
                    showIcon: false
                    onClicked: {
                        selectorView.hide()
                        playerView.show()
                        videos.OnClickWatchAgain()
                    }
                }
                PneumoraButton {
                    objectName: "TrainingVideoWatchNext"
                    enabled: manager.watchNextEnabled
                    opacity: enabled ? 1 : 0.4
                    width: Style.px(340)
                    text: "Watch next"
                    LocalizedTerm { term: "Watch next" }
                    showIcon: false
                    onClicked: manager.OnClickPlayNextVideo()
                }
                PneumoraButton {
                    objectName: "TrainingVideoSelectorClose"
                    width: Style.px(300)
                    text: "Close"
                    LocalizedTerm { term: "Close" }
                    showIcon: false
                    onClicked: {
                        videos.OnClickClose()
                        selectorView.hide()
                        playerView.hide()
                        drawer.openDrawer()
                    }
                }
            }
        }
    }

    component FlipLine: Item {
        id: line
        property string shown
        property string next
        property real flip: 0
        property bool bold: false
        width: parent.width
        height: parent.height / 2
        TrainingText {
            width: parent.width
            y: -line.flip * line.height
            opacity: 1 - line.flip
            text: line.shown
            font.pixelSize: Style.fontSmall
            font.weight: line.bold ? Font.DemiBold : Font.Normal
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        TrainingText {
            width: parent.width
            y: (1 - line.flip) * line.height
            opacity: line.flip
            text: line.next
            font.pixelSize: Style.fontSmall
            font.weight: line.bold ? Font.DemiBold : Font.Normal
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
