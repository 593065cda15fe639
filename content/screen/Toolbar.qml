import QtQuick
import Pneumora.Style

// The toolbar: the openers of the windows and the freeze button.
Item {
    id: root
    objectName: "Toolbar"

    // The screen host, with the scene's facade, connector and language.
    property var screen
}
