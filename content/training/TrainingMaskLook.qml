import QtQuick
import Pneumora.Style
import Pneumora.Platform.Tutorial
import Pneumora.Training

// A tutorial mask over the whole scene: the dark rectangles around the holes, a frame around each hole,
// and one area that takes the taps outside the holes, also while the mask is drawn at alpha 0. A blocker
// (coversTarget) darkens and catches its target only.
Item {
    id: root
    anchors.fill: parent
    readonly property alias logic: mask
    property alias coversTarget: mask.coversTarget
    property color frameColor: Style.accent
    property color shade: "black"
    visible: module.inUse

    HighlightModule { id: module }
    TrainingMask {
        id: mask
        module: module
    }

    Repeater {
        model: mask.pieces
        Rectangle {
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: root.shade
            opacity: mask.shownBackgroundAlpha
        }
    }
    Rectangle {
        visible: !mask.coversTarget && mask.hole.width > 0
        x: mask.hole.x
        y: mask.hole.y
        width: mask.hole.width
        height: mask.hole.height
        color: "transparent"
        radius: Style.px(8)
        border.width: Style.px(5)
        border.color: root.frameColor
        opacity: mask.shownBorderAlpha
    }
    Rectangle {
        visible: mask.sliderHoleActive
        x: mask.sliderHole.x
        y: mask.sliderHole.y
        width: mask.sliderHole.width
        height: mask.sliderHole.height
        color: "transparent"
        radius: Style.px(8)
        border.width: Style.px(5)
        border.color: root.frameColor
        opacity: mask.shownSliderBorderAlpha
    }
    MouseArea {
        objectName: root.objectName + "Trigger"
        anchors.fill: parent
        containmentMask: mask
        onClicked: mask.click()
    }
}
