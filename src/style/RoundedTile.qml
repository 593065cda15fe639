import QtQuick
import Pneumora.Style

// A filled tile with rounded corners that draws as opaque: a rounded Rectangle blends every pixel it
// covers, which the software renderer pays for per pixel, while here only the four corner quarters blend,
// drawn as small fans beside the opaque cross. Looks the same as `Rectangle { radius; color }` on an
// opaque colour. While the tile is seen through (a fade), `seeThrough` draws it as one rounded Rectangle
// instead, where the seams between the pieces would show.
Item {
    id: tile

    property color color: Style.surface
    property real radius: Style.screenRadius
    property bool seeThrough: false
    readonly property real corner: Math.max(0, Math.min(radius, width / 2, height / 2))

    component Bar: Rectangle {
        visible: !tile.seeThrough
        color: tile.color
    }

    TileCorners {
        visible: !tile.seeThrough
        anchors.fill: parent
        radius: tile.corner
        color: tile.color
    }
    // The cross as three bars that do not overlap: the middle band at the full width, the strips between
    // the corners above and below it. Each pixel of the tile is filled once.
    Bar {
        y: tile.corner
        width: tile.width
        height: tile.height - 2 * tile.corner
    }
    Bar {
        x: tile.corner
        width: tile.width - 2 * tile.corner
        height: tile.corner
    }
    Bar {
        x: tile.corner
        y: tile.height - tile.corner
        width: tile.width - 2 * tile.corner
        height: tile.corner
    }
    Rectangle {
        visible: tile.seeThrough
        anchors.fill: parent
        radius: tile.corner
        color: tile.color
    }
}
