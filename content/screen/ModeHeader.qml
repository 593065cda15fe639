import QtQuick
import Pneumora.Style

// The active mode's name, which also opens the mode selector, and the patient group.
Item {
    id: root
    objectName: "ModeHeader"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
