import QtQuick
import Pneumora.Style

// The clock and the ventilation time.
Item {
    id: root
    objectName: "ClockBox"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
