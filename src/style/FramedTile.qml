import QtQuick
import Pneumora.Style

// A rounded tile with a frame of another colour that draws as opaque, where a framed rounded Rectangle
// blends every pixel it covers: the frame is its four corner discs and the four strips between them, the
// fill a RoundedTile inset by the frame's width above it, so no pixel is filled twice but at the
// corners. Looks the same as `Rectangle { radius; color; border }`. While the tile is seen through (a
// fade), `seeThrough` draws it as that one Rectangle instead, as the pieces overlap.
Item {
    id: tile

    property color color: Style.surface
    property color frameColor: Style.raised
    property real frameWidth: 2
    property real radius: Style.screenRadius
    property bool seeThrough: false
    readonly property real corner: Math.max(0, Math.min(radius, width / 2, height / 2))

    component Disc: Rectangle {
        visible: !tile.seeThrough
        width: 2 * tile.corner
        height: 2 * tile.corner
        radius: tile.corner
        color: tile.frameColor
    }
    component Strip: Rectangle {
        visible: !tile.seeThrough
        color: tile.frameColor
    }

    Rectangle {
        visible: tile.seeThrough
        anchors.fill: parent
        radius: tile.radius
        color: tile.color
        border.width: tile.frameWidth
        border.color: tile.frameColor
    }
    Disc {}
    Disc { x: tile.width - width }
    Disc { y: tile.height - height }
    Disc { x: tile.width - width; y: tile.height - height }
    Strip {
        x: tile.corner
        width: tile.width - 2 * tile.corner
        height: tile.frameWidth
    }
    Strip {
        x: tile.corner
        y: tile.height - height
        width: tile.width - 2 * tile.corner
        height: tile.frameWidth
    }
    Strip {
        y: tile.corner
        width: tile.frameWidth
        height: tile.height - 2 * tile.corner
    }
    Strip {
        x: tile.width - width
        y: tile.corner
        width: tile.frameWidth
        height: tile.height - 2 * tile.corner
    }
    RoundedTile {
        visible: !tile.seeThrough
        anchors.fill: parent
        anchors.margins: tile.frameWidth
        radius: Math.max(0, tile.radius - tile.frameWidth)
        color: tile.color
    }
}
