import QtQuick
import Pneumora.Style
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

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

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
        modeName: modesWindow.modeChanger.selectedMode !== "" ? texts.modeName(modesWindow.modeChanger.selectedMode) : ""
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
}
