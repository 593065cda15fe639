import QtQuick
import Pneumora.Style
import Pneumora.Shell

// The splash: the product header over a picture of the scene that follows, a short growth and a fade.
// It takes the pointer only until its fade ends.
Item {
    id: splash
    objectName: "Splash"
    anchors.fill: parent
    visible: group.opacity > 0

    Item {
        id: group
        objectName: "SplashGroup"
        anchors.fill: parent
        property bool blocksRaycasts: true

        Rectangle {
            anchors.fill: parent
            color: Style.background
        }
        // The manager gives the picture's source; it is let go once the splash has faded, so that neither
        // it nor its texture stays in memory for the whole run.
        Item {
            id: picture
            property url source
            anchors.centerIn: parent
            width: Math.min(parent.width * 0.6, Style.px(1500))
            height: width * 9 / 21

            Image {
                objectName: "SplashPicture"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                smooth: true
                source: splash.visible ? picture.source : ""
            }
        }
        Text {
            id: header
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: picture.top
            anchors.bottomMargin: Style.spacing * 2
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontTitle
            font.weight: Font.DemiBold
            font.letterSpacing: Style.px(6)
        }
        Text {
            id: loading
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: picture.bottom
            anchors.topMargin: Style.spacing * 2
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
        MouseArea {
            anchors.fill: parent
            enabled: group.blocksRaycasts
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    BootstrapManager {
        bootstrapScene: BootstrapManager.Showroom
        nextSceneName: "Onboarding"
        header: "PNEUMORA TRAINING"
        loading: "Loading..."
        // Short: the first slide must be usable within a second and a half.
        waitTime: 0.6
        splashScreen: group
        headerText: header
        loadingText: loading
        imageCenter: picture
        showRoom: "../pictures/loading-showroom.svg"
        training: "../pictures/loading-training.svg"
        simulator: "../pictures/loading-simulator.svg"
    }
}
