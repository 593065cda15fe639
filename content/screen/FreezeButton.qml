import QtQuick
import Pneumora.Style

// The toolbar's freeze button: it freezes the curves and loops for the cursor, and unfreezes them.
Item {
    id: root
    objectName: "FreezeButton"

    property var screen
}
