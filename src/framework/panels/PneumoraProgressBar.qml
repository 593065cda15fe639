import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// A progress bar of the panels: a rounded track with an accent fill from the left and its title above.
PneumoraProgressBarElement {
    id: root

    implicitWidth: Style.px(900)
    implicitHeight: titleText.implicitHeight + Style.px(24) + Style.spacing
    background: track

    Text {
        id: titleText
        visible: text.length > 0
        height: visible ? implicitHeight : 0
        text: root.title
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }

    Rectangle {
        id: track
        objectName: "pneumora-progress-bar__background"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Style.px(24)
        radius: height / 2
        color: Style.raised

        Rectangle {
            objectName: "pneumora-progress-bar__progress"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(0, parent.width - root.fillRightOffset)
            radius: parent.radius
            color: Style.accent
        }
    }
}
