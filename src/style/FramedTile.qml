import QtQuick
import Pneumora.Style

// A rounded tile with a frame of another colour that draws as opaque, where a framed rounded Rectangle
// blends every pixel it covers: the frame is its four corners and the four bands between them, the fill
// a rounded tile inset by the frame's width above it, so no pixel is filled twice but at the corners.
// Looks the same as `Rectangle { radius; color; border }`. While the tile is seen through (a fade),
// `seeThrough` draws it as that one Rectangle instead, as the pieces overlap at the corners.
Item {
    id: tile

    property color color: Style.surface
    property color frameColor: Style.raised
    property real frameWidth: 2
    property real radius: Style.screenRadius
    property bool seeThrough: false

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
        filled: true
        frameWidth: tile.frameWidth
        radius: tile.radius
        color: tile.frameColor
    }
    TileCorners {
        visible: !tile.seeThrough
        anchors.fill: parent
        anchors.margins: tile.frameWidth
        filled: true
        radius: Math.max(0, tile.radius - tile.frameWidth)
        color: tile.color
    }
}
