import QtQuick
import QtQuick3D
import Pneumora.Room

// A corrugated-looking breathing hose along a path of points (metres, in its node's space).
Model {
    id: hose
    property var path: []
    property real radius: 0.011
    property color tint: "#C8DCE6"

    geometry: TubeGeometry {
        path: hose.path
        radius: hose.radius
        sides: 14
        samplesPerSpan: 10
    }
    materials: [
        PrincipledMaterial {
            baseColor: tint
            roughness: 0.28
            specularAmount: 0.8
            cullMode: Material.NoCulling
        }
    ]
}
