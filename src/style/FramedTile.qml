import QtQuick
import Pneumora.Style

// A rounded tile with a frame of another colour that draws as opaque: two RoundedTiles, the frame's
// colour below and the fill inset by the frame's width above it, where a framed rounded Rectangle blends
// every pixel it covers. Looks the same as `Rectangle { radius; color; border }`. While the tile is seen
// through (a fade), `seeThrough` draws it as that one Rectangle instead, as the two tiles overlap.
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
    RoundedTile {
        visible: !tile.seeThrough
        anchors.fill: parent
        radius: tile.radius
        color: tile.frameColor
    }
    RoundedTile {
        visible: !tile.seeThrough
        anchors.fill: parent
        anchors.margins: tile.frameWidth
        radius: Math.max(0, tile.radius - tile.frameWidth)
        color: tile.color
    }
}
