import QtQuick
import Pneumora.Style

// The monitored values of the active mode, with their alarm limits.
Item {
    id: root
    objectName: "MonitorColumn"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
