import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// A slide: off to the right while "pneumora-sliding-panel-next", off to the left while "-prev", in place
// otherwise; it moves and fades while "pneumora-sliding-panel-transition" is on.
SlidingPanelElement {
    id: slide

    readonly property real offPlace: width > 0 ? width : Style.px(400)
    transform: Translate { x: shift.value !== undefined ? shift.value : 0 }
    opacity: fade.value !== undefined ? fade.value : 1

    UITransition {
        id: shift
        name: "translate"
        duration: 320
        easing.type: Easing.OutCubic
        to: slide.classes.includes("pneumora-sliding-panel-next") ? slide.offPlace
            : slide.classes.includes("pneumora-sliding-panel-prev") ? -slide.offPlace : 0
    }
    UITransition {
        id: fade
        name: "opacity"
        duration: 320
        to: slide.classes.includes("pneumora-sliding-panel-next")
            || slide.classes.includes("pneumora-sliding-panel-prev") ? 0 : 1
    }
}
