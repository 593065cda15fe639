import QtQuick
import QtQuick3D
import Pneumora.Room

// A rounded box of one material, sized in metres and centred on its node: the housing, bezels, trims.
Model {
    id: block
    property vector3d size: Qt.vector3d(0.1, 0.1, 0.1)
    property real radius: 0.01
    property int segments: 4
    property Material material: SoftPlastic {}
    // From afar, one segment a rounded quarter draws the same outline with a tenth of the triangles.
    property bool coarse: false

    geometry: RoundedBoxGeometry {
        size: block.size
        radius: block.radius
        segments: block.coarse ? 1 : block.segments
    }
    materials: [material]
}
