import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Bedside
import Pneumora.Users.Panels
import Pneumora.Shell

// The preferences of a scene with everything that runs them: the panel, its ventilator-profile controller
// and the ten weaning-trial sliders (ranges and steps), the bug report and its busy panel. The scene gives
// it its ventilator profile.
Item {
    id: layer
    objectName: "PreferencesLayer"
    anchors.fill: parent

    property QtObject settingsManager

    // Cancel reverts (the presenters), then closes.
    UIEventSequence {
        id: cancelAndClose
        events: [UIEvents.CLICK_PREFERENCES_CANCEL_BUTTON, UIEvents.CLOSE_PREFERENCES_PANEL]
    }

    PreferencesPanelDocument {
        id: preferences

        PreferencesPanelManager {
            id: panelManager
            uiDocument: preferences
            tabButtonNames: ["ButtonTabVentilatorProfile", "ButtonTabLocationSettings", "ButtonTabReportBug",
                             "ButtonTabUserProfile"]
            buttonActions: [
                UIButtonAction { buttonName: "ButtonTabVentilatorProfile"; uiEventType: UIEvents.SHOW_VENTILATOR_PROFILE_TAB },
                UIButtonAction { buttonName: "ButtonTabLocationSettings"; uiEventType: UIEvents.SHOW_LOCATION_SETTINGS_TAB },
                UIButtonAction { buttonName: "ButtonTabReportBug"; uiEventType: UIEvents.SHOW_REPORT_BUG_TAB },
                UIButtonAction { buttonName: "ButtonTabUserProfile"; uiEventType: UIEvents.SHOW_USER_PROFILE_TAB },
                UIButtonAction { buttonName: "ButtonSave"; uiEventType: UIEvents.CLICK_PREFERENCES_SAVE_BUTTON },
                UIButtonAction { buttonName: "ButtonSend"; uiEventType: UIEvents.CLICK_PREFERENCES_SEND_BUTTON },
                UIButtonAction { buttonName: "ButtonCancel"; triggerEvent: cancelAndClose },
                UIButtonAction { buttonName: "ButtonAttachScreenshot"; uiEventType: UIEvents.CLICK_PREFERENCES_ATTACH_SCREENSHOT_BUTTON },
                UIButtonAction { buttonName: "ButtonLogoff"; uiEventType: UIEvents.CLICK_LOGOFF_BUTTON },
                UIButtonAction { buttonName: "ButtonOpenLogin"; uiEventType: UIEvents.OPEN_LOGIN_PANEL },
                UIButtonAction { buttonName: "ButtonAccountDeletion"; uiEventType: UIEvents.CLICK_DELETE_ACCOUNT_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtSettingPeepMinus"; uiEventType: UIEvents.CLICK_SBT_SETTING_PEEP_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtSettingPeepPlus"; uiEventType: UIEvents.CLICK_SBT_SETTING_PEEP_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtSettingMinVolMinus"; uiEventType: UIEvents.CLICK_SBT_SETTING_MINVOL_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtSettingMinVolPlus"; uiEventType: UIEvents.CLICK_SBT_SETTING_MINVOL_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartPeepMinus"; uiEventType: UIEvents.CLICK_SBT_START_PEEP_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartPeepPlus"; uiEventType: UIEvents.CLICK_SBT_START_PEEP_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartOxygenMinus"; uiEventType: UIEvents.CLICK_SBT_START_OXYGEN_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartOxygenPlus"; uiEventType: UIEvents.CLICK_SBT_START_OXYGEN_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartVtMinus"; uiEventType: UIEvents.CLICK_SBT_START_VT_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartVtPlus"; uiEventType: UIEvents.CLICK_SBT_START_VT_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartToleranceTimeMinus"; uiEventType: UIEvents.CLICK_SBT_START_TOLERANCETIME_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStartToleranceTimePlus"; uiEventType: UIEvents.CLICK_SBT_START_TOLERANCETIME_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopRateIncMinus"; uiEventType: UIEvents.CLICK_SBT_STOP_RATEINC_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopRateIncPlus"; uiEventType: UIEvents.CLICK_SBT_STOP_RATEINC_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopPetCo2IncMinus"; uiEventType: UIEvents.CLICK_SBT_STOP_PETCO2INC_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopPetCo2IncPlus"; uiEventType: UIEvents.CLICK_SBT_STOP_PETCO2INC_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopToleranceTimeMinus"; uiEventType: UIEvents.CLICK_SBT_STOP_TOLERANCETIME_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopToleranceTimePlus"; uiEventType: UIEvents.CLICK_SBT_STOP_TOLERANCETIME_PLUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopMaxDurationMinus"; uiEventType: UIEvents.CLICK_SBT_STOP_MAXDURATION_MINUS_BUTTON },
                UIButtonAction { buttonName: "ButtonSbtStopMaxDurationPlus"; uiEventType: UIEvents.CLICK_SBT_STOP_MAXDURATION_PLUS_BUTTON }
            ]
        }
        MenuPreferenceManager {
            preferencesPanelManager: panelManager
            settingsManager: layer.settingsManager
            bugReportObject: report
            bugReportFrameDelay: 2
        }
        // Ranges hold the defaults; steps as the values are set on the device.
        UISbtSettingManager { updateSetting: 0; minMaxValue: Qt.point(0, 10); resolution: 1; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 1; minMaxValue: Qt.point(25, 100); resolution: 5; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 2; minMaxValue: Qt.point(5, 15); resolution: 1; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 3; minMaxValue: Qt.point(21, 60); resolution: 1; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 4; minMaxValue: Qt.point(3, 10); resolution: 1; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 5; minMaxValue: Qt.point(10, 300); resolution: 10; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 6; minMaxValue: Qt.point(20, 100); resolution: 5; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 7; minMaxValue: Qt.point(2, 20); resolution: 1; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 8; minMaxValue: Qt.point(10, 300); resolution: 10; preferencesPanelManager: panelManager }
        UISbtSettingManager { updateSetting: 9; minMaxValue: Qt.point(10, 120); resolution: 5; preferencesPanelManager: panelManager }
    }

    // The bug report on an object of its own, with the dialog that picks a picture to attach.
    Item {
        objectName: "BugReport"
        BugReportObject {
            id: report
            preferencesPanelManager: panelManager
            timeBusyMessage: 2
            logActive: true
            debugLog: true
            includeWarnings: true
            takeScreenshot: true
        }
    }

    SendBugReportDocument {
        id: busy
        SendBugReportPanelManager {
            uiDocument: busy
            loadingSprites: [Qt.resolvedUrl("../pictures/sending-1.svg"), Qt.resolvedUrl("../pictures/sending-2.svg"),
                             Qt.resolvedUrl("../pictures/sending-3.svg")]
            animationSpeed: 5
        }
    }
}
