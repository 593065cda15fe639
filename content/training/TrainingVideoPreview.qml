import QtQuick
import Pneumora.Style
import Pneumora.Shell
import Pneumora.Framework.Panels
import Pneumora.Training

// A video's preview: its picture with a play button, or, once watched, a tick and "Watch again".
Rectangle {
    id: root
    readonly property alias logic: preview
    height: width * 9 / 16
    radius: Style.radius
    color: Style.background
    clip: true

    TrainingModuleVideoPreview { id: preview }

    Image {
        anchors.fill: parent
        source: preview.picture
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }
    Rectangle {
        visible: preview.showTitle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: title.implicitHeight + Style.spacing
        color: Qt.rgba(0, 0, 0, 0.6)
        TrainingText {
            id: title
            objectName: "TrainingVideoPreviewTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Style.spacing
            text: preview.title
            font.pixelSize: Style.fontSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Text {
        objectName: "TrainingVideoPreviewComplete"
        visible: preview.complete
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Style.spacing
        text: "\u2713"
        color: Style.accent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontTitle
    }
    PneumoraButton {
        objectName: preview.complete ? "TrainingVideoWatchAgainButton" : "TrainingVideoPlayButton"
        anchors.centerIn: parent
        width: Style.px(360)
        LocalizedTerm { term: preview.complete ? "Watch again" : "\u25B6 Play" }
        showIcon: false
        onClicked: preview.clickPlay()
    }
}
