import QtQuick
import Pneumora.Platform.Ui

// The fade of a panel: its value runs from 1 (shown) to 0 ("pneumora-panel-hidden"), animated while
// "pneumora-panel-transition" is on. Declare it inside the panel and bind the panel's opacity to it.
UITransition {
    readonly property UIElement panel: element
    name: "opacity"
    duration: 220
    easing.type: Easing.OutCubic
    to: panel && panel.classes.includes("pneumora-panel-hidden") ? 0 : 1
}
