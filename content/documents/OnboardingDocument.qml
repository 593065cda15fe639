import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The onboarding slides: welcome, showroom, training and simulator, with the application's language
// and version at the top, previous and next at the sides, the dots below and skip (on the last slide
// its own start button) at the bottom right. Texts are translation keys.
OnboardingPanelElement {
    id: panel

    anchors.fill: parent
    opacity: fade.value

    UITransition {
        id: fade
        name: "opacity"
        duration: 260
        easing.type: Easing.OutCubic
        to: panel.classes.includes("pneumora-panel-hidden") ? 0 : 1
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Style.surface }
            GradientStop { position: 1; color: Style.background }
        }
    }

    Text {
        x: Style.spacing * 2
        y: Style.spacing * 2
        text: "Pneumora"
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontTitle
        font.weight: Font.DemiBold
        font.letterSpacing: Style.px(4)
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Style.spacing * 2
        y: Style.spacing * 2
        spacing: Style.spacing * 2
        Text {
            objectName: "LabelBuildVersion"
            anchors.verticalCenter: parent.verticalCenter
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
        PneumoraDropdownField {
            objectName: "PneumoraDropdownFieldAppLanguage"
            width: Style.px(520)
        }
    }

    Item {
        id: slides
        anchors.fill: parent
        anchors.topMargin: Style.touchTarget * 1.6
        anchors.bottomMargin: Style.touchTarget * 2.2
        clip: true

        OnboardingSlide {
            objectName: "SlideWelcome"
            anchors.fill: parent
            title: "Welcome to Pneumora"
            text: "Practise intensive-care ventilation on a faithful simulator, with a patient who answers every setting."
            picture: "../pictures/loading-onboarding.svg"
        }
        OnboardingSlide {
            objectName: "SlideShowroom"
            anchors.fill: parent
            title: "Choose a device in the showroom"
            text: "Seven ventilators stand side by side. Tap one to look at it closely and explore its parts."
            picture: "../pictures/loading-showroom.svg"
        }
        OnboardingSlide {
            objectName: "SlideTraining"
            anchors.fill: parent
            title: "Learn step by step"
            text: "Guided training leads you through the device's screen, one task at a time."
            picture: "../pictures/loading-training.svg"
        }
        OnboardingSlide {
            objectName: "SlideSimulator"
            anchors.fill: parent
            title: "Ventilate a simulated patient"
            text: "Set modes and settings, watch the curves and the monitored values, and answer the alarms."
            picture: "../pictures/loading-simulator.svg"
        }
    }

    PneumoraButton {
        objectName: "ButtonPrev"
        anchors.verticalCenter: slides.verticalCenter
        x: Style.spacing * 2
        width: Style.touchTarget
        text: "‹"
    }
    PneumoraButton {
        objectName: "ButtonNext"
        anchors.verticalCenter: slides.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: Style.spacing * 2
        width: Style.touchTarget
        text: "›"
    }

    PneumoraButtonGroup {
        objectName: "SlideDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.touchTarget * 0.6
        width: 4 * Style.touchTarget + 3 * spacing
        showButtonIcons: false
    }

    PneumoraButton {
        objectName: "ButtonSkip"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacing * 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.touchTarget * 0.6
        width: Style.px(360)
        text: "Skip"
    }
    // The last slide has neither next nor skip: this leads on to the showroom.
    PneumoraButton {
        objectName: "ButtonStart"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacing * 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.touchTarget * 0.6
        width: Style.px(420)
        visualState: PneumoraButtonElement.Selected
        text: "Go to the showroom"
        display: panel.slideIndex === 3 ? UIElement.Flex : UIElement.None
    }

    // The slide shown, from the manager.
    property int slideIndex: 0
}
