import QtQuick
import Pneumora.Style

// A rounded tile with a frame of another colour that draws as opaque, where a framed rounded Rectangle
// blends every pixel it covers: the frame is its four corners and the four strips between them, the fill
// a RoundedTile inset by the frame's width above it, so no pixel is filled twice but at the corners.
// Looks the same as `Rectangle { radius; color; border }`. While the tile is seen through (a fade),
// `seeThrough` draws it as that one Rectangle instead, as the pieces overlap.
Item {
    id: tile

    property color color: Style.surface
    property color frameColor: Style.raised
    property real frameWidth: 2
    property real radius: Style.screenRadius
    property bool seeThrough: false
    readonly property real corner: Math.max(0, Math.min(radius, width / 2, height / 2))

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
    TileCorners {
        visible: !tile.seeThrough
        anchors.fill: parent
        radius: tile.corner
        color: tile.frameColor
    }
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
