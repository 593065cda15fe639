import QtQuick
import Pneumora.Style

// The windows of the screen, all created with the screen and hidden until opened.
Item {
    id: root
    objectName: "Windows"

    // The screen host, with the scene's facade, connector and language.
    property var screen

    GraphWindow { screen: root.screen }
    GraphicsWindow { screen: root.screen }
    GraphicsTemplates { screen: root.screen }
    StandbyView { screen: root.screen }
    // Above the standby view, below the standby confirmation.
    AlarmsWindows { screen: root.screen }
    StandbyConfirmationWindow { screen: root.screen }
    SystemsWindow { screen: root.screen }
    MonitoringWindow { screen: root.screen }
}
