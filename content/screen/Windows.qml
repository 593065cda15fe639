import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Panels
import "autovia"

// The windows of the screen, all created with the screen and hidden until opened. The store-driven
// panels (mode selector, new-mode controls, controls) come first; each other window is one line.
Item {
    id: root
    objectName: "Windows"

    // The screen host, with the scene's facade, connector and language.
    property var screen
    // The closed-loop mode is chosen.
    property bool closedLoopChosen: false

    readonly property alias modesWindow: modesWindow
    readonly property alias modeControlsWindow: modeControlsWindow
    readonly property alias controlsWindow: controlsWindow
    readonly property alias autoviaWizardWindow: autoviaWizardWindow
    readonly property alias autoviaControlsWindow: autoviaControlsWindow
    readonly property alias autoviaAlarmsWindow: autoviaAlarmsWindow

    readonly property string selectedModeName: modesWindow.modeChanger.selectedMode
    readonly property string activeModeName: root.screen && root.screen.connector
                                             ? root.screen.connector.activeModeName : ""

    // The store's alarms panel is the view of the alarms windows.
    readonly property var alarmsView: alarmsWindows.alarmsView
    Component.onCompleted: {
        // Its window is registered with the screen's composition while active; the overlay panels hide it
        // at once, before anything in it starts.
        alarmsWindows.alarmsWindow.SceneObject.active = true
    }

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    // The graphics for the curve area's slots, and the standby view over the curve area, below every window.
    GraphicsTemplates { screen: root.screen }
    StandbyView { screen: root.screen }

    ModesWindow {
        id: modesWindow
        screen: root.screen
        tabs: modeControlsWindow.tabs
        patient: modeControlsWindow.patient
    }
    ModeControlsWindow {
        id: modeControlsWindow
        screen: root.screen
        // The Modes window prepares the previews on its tabs as it opens, so they are made with it.
        opened: modesWindow.opened
        modeChanger: modesWindow.modeChanger
        modeName: modesWindow.modeChanger.selectedMode !== "" ? texts.current.modeName(modesWindow.modeChanger.selectedMode) : ""
    }
    ControlsWindow {
        id: controlsWindow
        screen: root.screen
        modeData: modesWindow.modeData
        modeName: root.activeModeName
    }
    // The closed-loop mode's set-up, controls and alarm limits.
    AutoviaWizardWindow {
        id: autoviaWizardWindow
        screen: root.screen
    }
    AutoviaControlsWindow {
        id: autoviaControlsWindow
        screen: root.screen
    }
    AutoviaAlarmsWindow {
        id: autoviaAlarmsWindow
        screen: root.screen
        prepared: root.closedLoopChosen || autoviaWizardWindow.opened
        onAlarmHelpRequested: (alarmText, helpText) => alarmsWindows.openWarning(alarmText, helpText)
    }
    GraphWindow { screen: root.screen }
    GraphicsWindow { screen: root.screen }
    ToolsWindow { screen: root.screen }
    ToolsLargeWindow { screen: root.screen }
    AlarmsWindows {
        id: alarmsWindows
        screen: root.screen
        sensors: systemsWindow.sensors
    }
    SystemsWindow {
        id: systemsWindow
        screen: root.screen
    }
    // The closed loop's controllers and the sensors they need follow each other.
    SensorStatusView { sensorStatus: systemsWindow.sensors }
    MonitoringWindow { screen: root.screen }
    // Above every other window: the question whether to go to standby.
    StandbyConfirmationWindow { screen: root.screen }
}
