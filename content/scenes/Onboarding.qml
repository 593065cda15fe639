import QtQuick
import Pneumora.Style
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Shell
import "../documents"

// The onboarding scene: four slides that greet a new user and lead on to the showroom. Swipes (a touch,
// or a flick of the held mouse) turn the slides as the arrows and dots do.
Item {
    objectName: "OnboardingScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    GestureEventManager {}

    OnboardingDocument {
        id: document
        objectName: "OnboardingPanel"
        slideIndex: manager.slideIndex

        OnboardingPanelManager {
            id: manager
            uiDocument: document
            versionPrefix: "Version"
            slideControlButtonNames: ["ButtonDotWelcome", "ButtonDotShowroom", "ButtonDotTraining",
                "ButtonDotSimulator"]
            buttonActions: [
                UIButtonAction { buttonName: "ButtonPrev"; uiEventType: UIEvents.NAVIGATE_ONBOARDING_PREV_SLIDE },
                UIButtonAction { buttonName: "ButtonNext"; uiEventType: UIEvents.NAVIGATE_ONBOARDING_NEXT_SLIDE },
                UIButtonAction { buttonName: "ButtonDotWelcome"; uiEventType: UIEvents.CLICK_ONBOARDING_WELCOME_BUTTON },
                UIButtonAction { buttonName: "ButtonDotShowroom"; uiEventType: UIEvents.CLICK_ONBOARDING_SHOWROOM_BUTTON },
                UIButtonAction { buttonName: "ButtonDotTraining"; uiEventType: UIEvents.CLICK_ONBOARDING_TRAINING_BUTTON },
                UIButtonAction { buttonName: "ButtonDotSimulator"; uiEventType: UIEvents.CLICK_ONBOARDING_SIMULATOR_BUTTON },
                UIButtonAction { buttonName: "ButtonSkip"; uiEventType: UIEvents.SKIP_ONBOARDING },
                UIButtonAction { buttonName: "ButtonStart"; uiEventType: UIEvents.SKIP_ONBOARDING }
            ]
        }
    }
}
