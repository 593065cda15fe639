import QtQuick
import Pneumora.Framework.Events
import Pneumora.Framework.Panels

// Every popup kind with its title, body, footer and wiring. OK publishes CLICK_POPUP_OK_BUTTON, cancel
// CLICK_POPUP_CANCEL_BUTTON and the background CLOSE_POPUP_PANEL; errors and the consent close only by
// their buttons. Texts are translation keys (the English texts).
PopupSettings {
    UIPopupData {
        popupType: Popups.FEATURE_NOT_AVAILABLE
        width: 1100
        title: "Not available"
        contentTemplate: Component { PopupMessage { text: "This feature is not available in this version." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.TRANSLATION_NOT_AVAILABLE
        width: 1100
        title: "Translation not available"
        contentTemplate: Component { PopupMessage { text: "This text is not yet available in the selected language." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.ARDS_SCENARIO_INFO
        width: 1100
        title: "ARDS scenario"
        contentTemplate: Component { PopupMessage { text: "The patient has acute respiratory distress syndrome: stiff lungs and poor oxygenation. Ventilate with small tidal volumes and enough PEEP." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.SWITCH_PATIENT_ACTIVE_INFO
        width: 1100
        title: "Active patient"
        contentTemplate: Component { PopupMessage { text: "The patient now breathes spontaneously. Choose a mode that supports spontaneous breathing." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.QUIT_SIMULATION_CONFIRM
        width: 1100
        title: "Leave the simulation?"
        contentTemplate: Component { PopupMessage { text: "The session ends and the patient and all settings are reset." } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Cancel" },
            PopupButton { name: "ButtonOk"; text: "Leave"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.MODE_NOT_AVAILABLE_FOR_ACTIVE
        width: 1100
        title: "Mode not available"
        contentTemplate: Component { PopupMessage { text: "This mode is not available for an active patient." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.MODE_NOT_AVAILABLE_FOR_PASSIVE
        width: 1100
        title: "Mode not available"
        contentTemplate: Component { PopupMessage { text: "This mode is not available for a passive patient." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.ACTIVE_ONLY_AVAILABLE_FOR_MODE
        width: 1100
        title: "Active patient required"
        contentTemplate: Component { PopupMessage { text: "This mode needs a patient who breathes spontaneously." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.PASSIVE_ONLY_AVAILABLE_FOR_MODE
        width: 1100
        title: "Passive patient required"
        contentTemplate: Component { PopupMessage { text: "This mode needs a patient who does not breathe spontaneously." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.TRAINING_VIDEO_NOT_AVAILABLE
        width: 1100
        title: "Video not available"
        contentTemplate: Component { PopupMessage { text: "The training video for this topic is not available yet." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.MODE_NOT_AVAILABLE_FOR_SCENARIO
        width: 1100
        title: "Mode not available"
        contentTemplate: Component { PopupMessage { text: "This mode is not available in the selected scenario." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.DOWNLOAD_ERROR_RETRY_CANCEL
        width: 1100
        title: "Download failed"
        contentTemplate: Component { PopupMessage { text: "The content could not be loaded. Check the connection and try again." } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Cancel" },
            PopupButton { name: "ButtonOk"; text: "Retry"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON }
        ]
    }
    UIPopupData {
        popupType: Popups.CONTENT_ERROR_RETRY_CANCEL
        width: 1300
        title: "Content could not be read"
        contentTemplate: Component { PopupDetailMessage { text: "Part of the simulator's content is damaged or missing:" } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Cancel" },
            PopupButton { name: "ButtonOk"; text: "Retry"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON }
        ]
    }
    UIPopupData {
        popupType: Popups.MODE_NOT_AVAILABLE_FOR_CONTENT
        width: 1300
        title: "Mode not available"
        contentTemplate: Component { PopupDetailMessage { text: "This mode cannot be used: its content is damaged." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.DOWNLOAD_ERROR_RETRY_ONLY
        width: 1100
        title: "Download failed"
        contentTemplate: Component { PopupMessage { text: "The content could not be loaded. Check the connection and try again." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "Retry"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON }
        ]
    }
    UIPopupData {
        popupType: Popups.MAIN_VIEW_HELP
        width: 1100
        title: "Showroom"
        contentTemplate: Component { PopupMessage { text: "Point at a device to see its name and tap it to look at it closely; a double tap or the wheel picks the nearest. A and D look along the line, W brings the device in the middle close." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.CLOSE_VIEW_HELP
        width: 1100
        title: "Device"
        contentTemplate: Component { PopupMessage { text: "W or Explore shows the device alone with its parts. A and D, or a swipe, show the previous and next device. S, R or the wheel back return to all devices." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.EXPLORE_MODE_HELP
        width: 1100
        title: "Explore"
        contentTemplate: Component { PopupMessage { text: "Drag to turn the device and scroll the wheel or pinch to zoom. Tap an info point to read about that part. A and D show the previous and next device, S the close view, R all devices." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.LEAVE_REMOTE_SESSION_WARNING
        width: 1100
        title: "Leave the remote session?"
        contentTemplate: Component { PopupMessage { text: "Your instructor will no longer control the patient." } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Cancel" },
            PopupButton { name: "ButtonOk"; text: "Leave"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.INSP_EXP_TRIGGERS_WARNING
        width: 1100
        title: "Check the triggers"
        contentTemplate: Component { PopupMessage { text: "The inspiratory and expiratory trigger settings overlap, so breaths may end or start too early." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.LOGIN_FAILED
        width: 1100
        title: "Login failed"
        contentTemplate: Component { PopupMessage { text: "The email address or the password is not correct." } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Reset password" },
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.LOGIN_OFFLINE
        width: 1100
        title: "No connection"
        contentTemplate: Component { PopupMessage { text: "You are offline. Log in again once you are connected." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.BUG_REPORT_NOT_FILLED
        width: 1100
        title: "Report incomplete"
        contentTemplate: Component { PopupMessage { text: "Enter a title and a description before you send the report." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.RELOAD_SIMULATION_CONFIRM
        width: 1100
        title: "Restart the simulation?"
        contentTemplate: Component { PopupMessage { text: "The patient and all settings return to their start values." } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Cancel" },
            PopupButton { name: "ButtonOk"; text: "Restart"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.VOLUME_CONTROLLED_MODE_WARNING
        width: 1100
        title: "Volume-controlled mode"
        contentTemplate: Component { PopupMessage { text: "The set volume is delivered whatever pressure it takes. Watch the pressure alarms." } }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
    UIPopupData {
        popupType: Popups.DATA_USAGE_CONSENT
        width: 1100
        title: "Help us improve Pneumora"
        contentTemplate: Component { DataUsageConsentBody {} }
        buttons: [
            PopupButton { name: "ButtonOk"; text: "OK" }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON }
        ]
    }
    UIPopupData {
        popupType: Popups.DATA_USAGE_OPTOUT
        width: 1100
        title: "Stop sharing usage data?"
        contentTemplate: Component { PopupMessage { text: "Pneumora will no longer send anonymous usage data." } }
        buttons: [
            PopupButton { name: "ButtonCancel"; text: "Cancel" },
            PopupButton { name: "ButtonOk"; text: "Stop sharing"; visualState: PneumoraButtonElement.Selected }
        ]
        buttonActions: [
            UIButtonAction { buttonName: "ButtonOk"; uiEventType: UIEvents.CLICK_POPUP_OK_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_POPUP_CANCEL_BUTTON },
            UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: UIEvents.CLOSE_POPUP_PANEL }
        ]
    }
}
