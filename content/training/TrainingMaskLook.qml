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
    // The frames lie on the holes' edges only, so that nothing covers a hole's inside.
    HoleFrame {
        visible: !mask.coversTarget && mask.hole.width > 0
        area: mask.hole
        opacity: mask.shownBorderAlpha
    }
    HoleFrame {
        visible: mask.sliderHoleActive
        area: mask.sliderHole
        opacity: mask.shownSliderBorderAlpha
    }
    MouseArea {
        objectName: root.objectName + "Trigger"
        anchors.fill: parent
        containmentMask: mask
        onClicked: mask.click()
    }

    component HoleFrame: Item {
        id: frame
        property rect area
        readonly property real thickness: Style.px(5)
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        Rectangle { width: parent.width; height: frame.thickness; color: root.frameColor }
        Rectangle { y: parent.height - height; width: parent.width; height: frame.thickness; color: root.frameColor }
        Rectangle { width: frame.thickness; height: parent.height; color: root.frameColor }
        Rectangle { x: parent.width - width; width: frame.thickness; height: parent.height; color: root.frameColor }
    }
}
