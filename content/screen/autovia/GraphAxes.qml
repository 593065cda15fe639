import QtQuick
import Pneumora.Style

// The frame of a target graph: a plot area with its axes, ticks, tick values and axis captions. What
// the graph draws goes into `plot`, in that item's own coordinates (y down, as Qt Quick draws).
Item {
    id: root

    property real xMin: 0
    property real xMax: 100
    property real yMin: 0
    property real yMax: 100
    property var xTicks: []
    property var yTicks: []
    property string xCaption
    property string yCaption
    default property alias content: plot.data
    readonly property alias plot: plot

    readonly property int leftSpace: 58
    readonly property int bottomSpace: 52

    Rectangle {
        anchors.fill: plot
        color: Style.curveBackground
    }
    Item {
        id: plot
        x: root.leftSpace
        y: 34
        width: root.width - root.leftSpace - 12
        height: root.height - y - root.bottomSpace
        clip: true
    }
    // Axes
    Rectangle { x: plot.x - 2; y: plot.y; width: 2; height: plot.height + 2; color: Style.muted }
    Rectangle { x: plot.x - 2; y: plot.y + plot.height; width: plot.width + 2; height: 2; color: Style.muted }

    Repeater {
        model: root.xTicks
        Item {
            readonly property real at: plot.x + (modelData - root.xMin) / (root.xMax - root.xMin) * plot.width
            Rectangle { x: at - 1; y: plot.y + plot.height; width: 2; height: 8; color: Style.muted }
            Text {
                renderType: Style.screenTextRenderType
                x: at - width / 2
                y: plot.y + plot.height + 8
                text: modelData
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall
            }
        }
    }
    Repeater {
        model: root.yTicks
        Item {
            readonly property real at: plot.y + (1 - (modelData - root.yMin) / (root.yMax - root.yMin)) * plot.height
            Rectangle { x: plot.x - 10; y: at - 1; width: 8; height: 2; color: Style.muted }
            Text {
                renderType: Style.screenTextRenderType
                x: plot.x - 14 - width
                y: at - height / 2
                text: modelData
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall
            }
        }
    }
    Text {
        objectName: root.objectName + "XCaption"
        renderType: Style.screenTextRenderType
        anchors.horizontalCenter: plot.horizontalCenter
        y: root.height - height
        text: root.xCaption
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
        font.weight: Font.DemiBold
    }
    Text {
        objectName: root.objectName + "YCaption"
        renderType: Style.screenTextRenderType
        x: 0
        y: -2
        text: root.yCaption
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
        font.weight: Font.DemiBold
        z: 1
    }
}
