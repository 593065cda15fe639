import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The loading screen: the product name, a picture of the scene being loaded, its title, a status line
// and the progress bar (0 to 100). It covers everything below it and takes every tap while shown.
LoadingPanelElement {
    id: panel

    anchors.fill: parent
    opacity: fade.value

    UITransition {
        id: fade
        name: "opacity"
        duration: 320
        easing.type: Easing.OutCubic
        to: panel.classes.includes("pneumora-panel-hidden") ? 0 : 1
    }

    Rectangle {
        anchors.fill: parent
        color: Style.background
    }

    // Taps on the covered scene go nowhere while loading.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.touchTarget, Style.px(1400))
        spacing: Style.spacing * 2

        Text {
            objectName: "ProductName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Pneumora"
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontTitle
            font.weight: Font.DemiBold
            font.letterSpacing: Style.px(6)
        }

        UIElement {
            objectName: "Image"
            id: picture
            width: parent.width
            height: width * 9 / 21
            clip: true

            Rectangle {
                anchors.fill: parent
                radius: Style.radius * 1.5
                color: Style.surface
                border.width: Style.px(2)
                border.color: Style.raised
            }

            // Only while the screen is up: hidden, the picture and its texture would stay in memory for the
            // whole run.
            Image {
                objectName: "LoadingPicture"
                anchors.fill: parent
                anchors.margins: Style.px(2)
                fillMode: Image.PreserveAspectCrop
                smooth: true
                source: {
                    if (!panel.visible)
                        return ""
                    const names = ["onboarding", "showroom", "simulator", "training"]
                    for (const name of names) {
                        if (picture.classes.includes(name))
                            return "../pictures/loading-" + name + ".svg"
                    }
                    return ""
                }
            }
        }

        Text {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Loading"
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontTitle
            elide: Text.ElideRight
        }

        PneumoraProgressBarElement {
            id: bar
            objectName: "LoadingProgressBar"
            width: parent.width
            height: Style.px(20)
            lowValue: 0
            highValue: 100
            background: track

            Rectangle {
                id: track
                anchors.fill: parent
                radius: height / 2
                color: Style.raised
            }
            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Math.max(height, track.width - bar.fillRightOffset)
                visible: bar.value > 0
                radius: height / 2
                color: Style.accent
            }
        }

        Text {
            objectName: "Status"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Please wait"
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
            elide: Text.ElideRight
        }
    }
}
