import QtQuick
import Pneumora.Style

// A filled tile with rounded corners that draws as opaque: a rounded Rectangle blends every pixel it
// covers, which the software renderer pays for per pixel, while here only the four corner quarters blend,
// drawn as small fans beside the opaque cross. Looks the same as `Rectangle { radius; color }` on an
// opaque colour. While the tile is seen through (a fade), `seeThrough` blends the cross as well.
TileCorners {
    filled: true
    color: Style.surface
    radius: Style.screenRadius
}
