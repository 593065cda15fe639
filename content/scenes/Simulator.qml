import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Shell
import Pneumora.Simulator.Core
import Pneumora.Simulator.Patient
import Pneumora.Simulator.Engine
import Pneumora.Users
import Pneumora.Users.Panels
import Pneumora.Bedside
import Pneumora.Room
import Pneumora.Screen.Panels
import Pneumora.DevTools
import Pneumora.Online
import "../documents"
import "../panels"
import "../screen"

// The simulator scene. Its content loader brings in the environment with the device of the selected
// model and version, its scenarios and translation tables; the device keys come from the keyboard.
Item {
    id: scene
    objectName: "SimulatorScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The trainer scene is this scene with the training above it: it names itself, and keeps room for
    // its training column at the right of the ventilator's screen.
    property int sceneKind: AddressableScene.Simulator
    property real screenRightMargin: 0
    readonly property alias simulatorManager: facade
    readonly property alias ventilatorModel: settings
    readonly property alias ventilatorScreen: ventilatorScreen
    readonly property alias userMessages: notAvailableMessages
    readonly property alias contentLoader: contentLoader

    // The store-driven side of the ventilator screen, composed when its first view is injected.
    SimulatorComposition {}
    UserMessageManager {}

    AddressableAssetsManager {
        id: contentLoader
        addressables: "assets/SimulatorAddressables.json"
        environmentId: 1
        loadingType: scene.sceneKind
        loadingTitleString: scene.sceneKind === AddressableScene.Trainer ? "Loading the training" : "Loading the simulator"
        loadingStatusStrings: "assets/LoadingStatusStrings.json"
    }
    HardwareInputEventManager {}

    // Instructors' and developers' keys: Ctrl+Alt+O loads scenario files into the condition list, Shift+F5
    // loads the scene afresh. The screen stays awake while the simulator or the training is open.
    RuntimeScenarioLoader { scenarioManager: scenarios }
    RuntimeSceneReloader { sceneToReaload: scene.sceneKind }
    ScreenDimmingManager { noScreenDimmingScenes: [AddressableScene.Simulator, AddressableScene.Trainer] }

    // The simulation: the facade and the settings model with its mode controller, the scene's rights,
    // the patient with its scenarios, the speed, the screens' connector and the ventilator screen's
    // language. The settings model fills its tables when the content loader announces the device's data.
    SimulatorManager {
        id: facade
        objectName: "SimulatorManager"
        ventilatorModel: settings
        scenarioIndex: 0
    }
    VentilatorModel {
        id: settings
        objectName: "VentilatorSettings"
        modeController: modes
        patient: patient
        enableSignalFilter: false
    }
    VentilationModeController {
        id: modes
        automaticBackupSettings: true
        parametersRestoredAfterApneaVentilation: ["Psupport", "TI_max", "ETS"]
    }
    // The scene's rights, and the login: a login leads back to the simulator, closing the login panel.
    UserManager {
        id: rights
        ventilatorUserRights: "users/VentilatorUserRights.json"
        onLoadSceneRequested: closeLogin.Invoke()
    }
    UIEventSequence {
        id: closeLogin
        events: [UIEvents.CLOSE_LOGIN_PANEL]
    }
    PatientModel { id: patient; objectName: "PatientModel" }
    ScenarioManager { id: scenarios; objectName: "ScenarioManager"; patientModel: patient }
    PatientSimulatorLink {
        simulatorManager: facade
        ventilatorModel: settings
        patientModel: patient
        scenarioManager: scenarios
    }
    TimeScaleManager {
        id: speed
        objectName: "TimeScaleManager"
        simulatorManager: facade
    }
    SimulatorConnector { id: connector }
    LanguageManager { id: screenLanguage }

    // The breath engine: the breath controller with its closed-loop, adaptive and maneuver controllers,
    // the breath state machine and the device's alarm monitor.
    BreathEngineLink {
        id: breathEngine
        simulatorManager: facade
        ventilatorModel: settings
        patientModel: patient
    }
    // The state machine with the breath graphs; it carries the facade's and the settings model's named
    // events ("StartFSM", "StopFSM", "CHANGEMODE") and gives the alarm monitor its view of the scene.
    BreathStateMachine {
        id: breathStateMachine
        objectName: "BreathStateMachine"
        breathEngineLink: breathEngine
        simulatorManager: facade
        ventilatorModel: settings
        patientModel: patient
        connector: connector
        alarmsManager: alarms
    }
    VentilatorAlarmsManager { id: alarms }
    // The data bus and the rights for the facade, and "SetStandBy" for the settings model.
    SimulatorSceneLink {
        simulatorManager: facade
        ventilatorModel: settings
        userManager: rights
    }

    // The user's ventilator profile (timing philosophy and units) under the simulation.
    SettingsManager { id: profile }
    VentilatorProfileLink {
        settingsManager: profile
        simulatorManager: facade
        ventilatorModel: settings
        patientModel: patient
    }

    // A sensor switched off on the screen stops the device's checks of its values.
    NavigationEvent { name: "AlarmSpO2_ON"; onReceived: alarms.SwitchSpO2Alarm(true) }
    NavigationEvent { name: "AlarmSpO2_OFF"; onReceived: alarms.SwitchSpO2Alarm(false) }
    NavigationEvent { name: "AlarmPulse_ON"; onReceived: alarms.SwitchPulseAlarm(true) }
    NavigationEvent { name: "AlarmPulse_OFF"; onReceived: alarms.SwitchPulseAlarm(false) }
    NavigationEvent { name: "AlarmCO2_ON"; onReceived: alarms.SwitchCO2Alarm(true) }
    NavigationEvent { name: "AlarmCO2_OFF"; onReceived: alarms.SwitchCO2Alarm(false) }

    // The ventilator's screen, flat when the camera has come to the device: beside the side menu, so that
    // the menu covers none of it; the notices lie above it.
    VentilatorScreen {
        id: ventilatorScreen
        anchors.fill: parent
        anchors.leftMargin: sideMenu.coveredWidth
        anchors.rightMargin: scene.screenRightMargin
        simulator: facade
        connector: connector
        language: screenLanguage
        paused: speed.timeScale === 0
    }

    // The patient panel opens over the room once it is loaded; its first close shows the side menu.
    // It and the blood-gas panel share their place beside the device, so opening one closes the other.
    PatientPanelDocument { notAvailableMessage: notAvailableMessages }
    // The connection's quality in the sticky panel, measured only where a speed-test address is set.
    ConnectionQualityCheck { id: connectionQuality }
    StickyPanelDocument {
        id: sticky
        StickyPanelManager { uiDocument: sticky; showOnStart: connectionQuality.measuring }
    }
    // An instructor's remote session drives the patient panel's three sliders.
    RemoteClient {
        modelParameters: [
            RemoteModelParameter { name: "frc_mod"; modelProperty: "frc_mod"; multiplier: 1 },
            RemoteModelParameter { name: "r_mech"; modelProperty: "r_mech"; multiplier: 1 },
            RemoteModelParameter { name: "xm"; modelProperty: "xm"; multiplier: 1 }
        ]
    }
    BloodGasPanelDocument {}
    UIEventSequence {
        id: openPatientPanel
        events: [UIEvents.CLOSE_BGA_PANEL, UIEvents.OPEN_PATIENT_PANEL]
    }
    UIEventSequence {
        id: openBloodGasPanel
        events: [UIEvents.CLOSE_PATIENT_PANEL, UIEvents.OPEN_BGA_PANEL]
    }

    SideMenuDocument {
        id: sideMenu
        objectName: "SideMenu"

        SideMenuManager {
            uiDocument: sideMenu
            // The patient panel shows the menu when it first closes.
            showMenuOnStart: false
            menuClosedOnStart: false
            showTimeControlButtons: true
            timeScaleManager: speed
            showAlarmSilence: true
            // Full screen is the default, so the menu offers the way out.
            showExitApp: true
            // Only the entries whose panels exist are listed; the preferences and information entries
            // join them with their panels.
            menuButtons: [
                MenuButton { name: "ButtonHome"; text: "Home" },
                MenuButton { name: "ButtonPatient"; text: "Patient" },
                MenuButton { name: "ButtonBloodGas"; text: "Blood gas" },
                MenuButton { name: "ButtonRoom"; text: "Room" },
                MenuButton { name: "ButtonVentilator"; text: "Ventilator" },
                MenuButton { name: "ButtonPreferences"; text: "Preferences" }
            ]
            topControlButtonNames: ["ButtonStop", "ButtonPause"]
            bottomControlButtonNames: ["ButtonTimeScale1x", "ButtonTimeScale2x", "ButtonTimeScale4x"]
            buttonActions: [
                UIButtonAction { buttonName: "ButtonToggleMenu"; uiEventType: UIEvents.TOGGLE_SIDE_MENU },
                UIButtonAction { buttonName: "ButtonHome"; uiEventType: UIEvents.CLICK_HOME_BUTTON },
                UIButtonAction { buttonName: "ButtonPatient"; triggerEvent: openPatientPanel },
                UIButtonAction { buttonName: "ButtonBloodGas"; triggerEvent: openBloodGasPanel },
                // Back from the device's screen to the room: the room's camera answers it.
                UIButtonAction { buttonName: "ButtonRoom"; triggerEvent: NavigationTrigger { name: "AnimateToHome" } },
                // And from the room back to the device's screen.
                UIButtonAction { buttonName: "ButtonVentilator"; triggerEvent: NavigationTrigger { name: "AnimateToVentilator" } },
                UIButtonAction { buttonName: "ButtonPreferences"; uiEventType: UIEvents.OPEN_PREFERENCES_PANEL },
                UIButtonAction { buttonName: "ButtonExitApp"; uiEventType: UIEvents.CLICK_EXIT_APP_BUTTON },
                UIButtonAction { buttonName: "ButtonStop"; uiEventType: UIEvents.CLICK_STOP_BUTTON },
                UIButtonAction { buttonName: "ButtonPause"; uiEventType: UIEvents.CLICK_PAUSE_BUTTON },
                UIButtonAction { buttonName: "ButtonTimeScale1x"; uiEventType: UIEvents.CLICK_TIMESCALE1X_BUTTON },
                UIButtonAction { buttonName: "ButtonTimeScale2x"; uiEventType: UIEvents.CLICK_TIMESCALE2X_BUTTON },
                UIButtonAction { buttonName: "ButtonTimeScale4x"; uiEventType: UIEvents.CLICK_TIMESCALE4X_BUTTON },
                UIButtonAction { buttonName: "ButtonAlarmSilence"; uiEventType: UIEvents.CLICK_ALARM_SILENCE_BUTTON }
            ]
        }
    }

    // The preferences above the menu, the device and the panels.
    PreferencesLayer { settingsManager: profile }
    // Until the showroom offers it, the login is reached from the preferences' user profile.
    LoginLayer {}
    LoggedOffNote {}

    // The notice that something asked for is not available, above the device at the bottom.
    Item {
        id: toast
        objectName: "UserMessageToast"
        SceneObject.active: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Style.px(200)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.px(330)
        width: Math.min(parent.width - Style.px(600), Style.px(1200))
        height: toastText.implicitHeight + 2 * Style.px(36)

        NavigationView {
            id: toastView
            name: "UserMessageToast"
            fades: true
        }

        Rectangle {
            anchors.fill: parent
            radius: Style.radius
            color: Style.raised
            border.width: Style.px(2)
            border.color: Style.accent
        }

        Text {
            id: toastText
            objectName: "UserMessageText"
            anchors.centerIn: parent
            width: parent.width - 2 * Style.px(48)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody

            LocalizedTerm {}
        }
    }

    LocalizedUserMessageManager {
        id: notAvailableMessages
        messageText: toastText
        messageView: toastView
        featureNotAvailable: "This feature is not available in the simulator."
        modeNotAvailableActivePatient: "This mode is not available for an active patient."
        modeNotAvailablePassivePatient: "This mode is not available for a passive patient."
        activePatientOnlyAvailableForMode: "This mode needs an active patient."
        trainingVideoNotAvailable: "The training video is not available."
        modeNotAvailableSelectedScenario: "This mode is not available in the selected scenario."
    }

    // Developers' tools above everything else: the hidden debug menu behind its key chord, and one debug
    // badge for each "--debugMode" of the command line.
    Item {
        id: developerLayer
        objectName: "DeveloperLayer"
        anchors.fill: parent
        z: 100

        DebugManager {
            id: debugManager
            objectName: "DebugManager"
            canvasContainer: developerLayer
            breathStateMachine: breathStateMachine
            debugMenu: Component {
                DebugMenu { manager: debugManager; timeScaleManager: speed; callLogger: patientCallLogger }
            }
        }
        FullscreenToggle {}
        PatientCallLogger { id: patientCallLogger }
        Column {
            id: debugTools
            objectName: "DebugTools"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Style.px(24)
            spacing: Style.px(8)

            GetCommandLineArgs { debugTool: Component { DebugTool {} } }
        }
    }
}
