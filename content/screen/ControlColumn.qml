import QtQuick
import Pneumora.Style

// The main-screen controls of the active mode.
Item {
    id: root
    objectName: "ControlColumn"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
