import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// A tooltip: a raised board with the arrow of its side, fading in and out. The board takes the
// document's content; its height follows that content.
PneumoraTooltipElement {
    id: tooltip

    unsafeAreaExclusion: SafeAreaPanel.None
    opacity: fade.value

    PanelFade { id: fade; duration: 180 }

    Rectangle {
        objectName: "pneumora-tooltip-board"
        x: board.x
        y: board.y
        width: board.width
        height: board.height
        radius: Style.radius
        color: Style.raised
    }

    UIElement {
        id: board
        name: "pneumora-tooltip-content-container"
        classes: ["container"]
        implicitHeight: childrenRect.height
        height: implicitHeight
        onHeightChanged: tooltip.UpdateLayout()
    }

    UIElement {
        id: arrow
        name: "pneumora-tooltip-arrow"
        classes: ["arrow"]

        readonly property string side: classes.includes("arrow-left") ? "left"
                                       : classes.includes("arrow-right") ? "right"
                                       : classes.includes("arrow-top") ? "top" : "bottom"
        Image {
            anchors.fill: parent
            source: "pictures/arrow-" + arrow.side + ".svg"
            sourceSize: Qt.size(width, height)
        }
    }
}
