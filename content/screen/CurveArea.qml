import QtQuick
import Pneumora.Style

// The curves, loops and graphics in the chosen layout.
Item {
    id: root
    objectName: "CurveArea"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
