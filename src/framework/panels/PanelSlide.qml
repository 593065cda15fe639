import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui

// The slide of a panel: its value is the panel's offset, 0 when shown and `distance` panel units when
// "pneumora-panel-hidden", animated while "pneumora-panel-transition" is on. Bind a translation or a
// margin of the moving part to it.
UITransition {
    property real distance: 60
    readonly property UIElement panel: element
    name: "translate"
    duration: 260
    easing.type: Easing.OutCubic
    to: panel && panel.classes.includes("pneumora-panel-hidden") ? Style.px(distance) : 0
}
