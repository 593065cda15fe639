import QtQuick
import QtQuick3D
import Pneumora.Room

// A cylinder between two heights along its node's y axis, in metres: poles, stems and axles.
Model {
    id: rod
    property real radius: 0.01
    property real length: 0.1
    property Material material: BrushedMetal {}
    // Far away, as the showroom's whole line-up is, a few sides draw the same round silhouette.
    property bool coarse: false

    geometry: CylinderGeometry {
        radius: rod.radius
        length: rod.length
        sides: rod.coarse ? 10 : 32
    }
    materials: [material]
}
