import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Panels

// The windows of the screen, all created with the screen and hidden until opened. The store-driven
// panels (mode selector, new-mode controls, controls) come first; each other window is one line.
Item {
    id: root
    objectName: "Windows"

    // The screen host, with the scene's facade, connector and language.
    property var screen

    readonly property alias modesWindow: modesWindow
    readonly property alias modeControlsWindow: modeControlsWindow
    readonly property alias controlsWindow: controlsWindow

    readonly property string selectedModeName: modesWindow.modeChanger.selectedMode
    readonly property string activeModeName: root.screen && root.screen.connector
                                             ? root.screen.connector.activeModeName : ""

    // The store's alarms panel is the view named "AlarmsView" in the alarms windows, found once they exist.
    property var alarmsView: null
    Component.onCompleted: {
        alarmsView = findObject(root, "AlarmsView")
        // Its window is registered with the screen's composition while active; the overlay panels hide it
        // at once, before anything in it starts.
        const alarmsWindow = findObject(root, "AlarmsWindow")
        if (alarmsWindow) {
            alarmsWindow.SceneObject.active = true
        }
    }
    function findObject(object, name) {
        if (!object) {
            return null
        }
        if (object.objectName === name && object !== root) {
            return object
        }
        const children = object.data !== undefined ? object.data : []
        for (let i = 0; i < children.length; ++i) {
            const found = findObject(children[i], name)
            if (found) {
                return found
            }
        }
        return null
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
        modeChanger: modesWindow.modeChanger
        modeName: modesWindow.modeChanger.selectedMode !== "" ? texts.modeName(modesWindow.modeChanger.selectedMode, texts.revision) : ""
    }
    ControlsWindow {
        id: controlsWindow
        screen: root.screen
        modeData: modesWindow.modeData
        modeName: root.activeModeName
    }
    GraphWindow { screen: root.screen }
    GraphicsWindow { screen: root.screen }
    ToolsWindow { screen: root.screen }
    ToolsLargeWindow { screen: root.screen }
    AlarmsWindows { screen: root.screen }
    SystemsWindow { screen: root.screen }
    MonitoringWindow { screen: root.screen }
    // Above every other window: the question whether to go to standby.
    StandbyConfirmationWindow { screen: root.screen }
}
