import QtQuick
import Pneumora.Style

// A button of the maneuver tools with the three looks: enabled, disabled (no taps) and active
// (highlighted, still tappable). `look` takes the numbers of the tools' button looks.
ScreenButton {
    // 0 enabled, 1 disabled, 2 active.
    property int look: 0

    interactable: look !== 1
    checked: look === 2
}
