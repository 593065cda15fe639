import QtQuick
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Users.Panels

// The login panel with its manager and button actions, ready to place in a scene whose user manager
// runs the login.
LoginPanelDocument {
    id: login

    LoginPanelManager {
        uiDocument: login
        buttonActions: [
            UIButtonAction { buttonName: "ButtonCloseLogin"; uiEventType: UIEvents.CLOSE_LOGIN_PANEL },
            UIButtonAction { buttonName: "ButtonCreateAccount"; uiEventType: UIEvents.CLICK_CREATE_ACCOUNT_BUTTON },
            UIButtonAction { buttonName: "ButtonPrivacy"; uiEventType: UIEvents.CLICK_PRIVACY_POLICY_BUTTON },
            UIButtonAction { buttonName: "ButtonEula"; uiEventType: UIEvents.CLICK_EULA_BUTTON },
            UIButtonAction { buttonName: "ButtonLogin"; uiEventType: UIEvents.CLICK_LOGIN_BUTTON }
        ]
    }
}
