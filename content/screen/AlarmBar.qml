import QtQuick
import Pneumora.Style

// The alarm bar: hidden with no alarm, it shows the alarm of highest priority and opens the alarm buffer.
Item {
    id: root
    objectName: "AlarmBar"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
