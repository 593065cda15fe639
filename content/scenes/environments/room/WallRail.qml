import QtQuick
import QtQuick3D
import "../../../models/parts"

// The supply rail along the wall behind the bed: an aluminium channel with gas outlets (oxygen, air,
// suction), power sockets and a reading light above.
Node {
    property real length: 2.6

    RoundedBlock {
        size: Qt.vector3d(length, 0.2, 0.07)
        radius: 0.02
        material: SoftPlastic { tint: "#D8DDE2" }
    }
    RoundedBlock {
        y: -0.13
        z: 0.02
        size: Qt.vector3d(length, 0.03, 0.04)
        radius: 0.01
        material: BrushedMetal {}
    }
    Repeater3D {
        model: [
            { x: -0.9, tint: "#F4F6F8" }, { x: -0.75, tint: "#1F2328" }, { x: -0.6, tint: "#F4F6F8" },
            { x: -0.3, tint: "#4C9A6B" }, { x: -0.15, tint: "#E8D34A" }, { x: 0.6, tint: "#D9DEE3" },
            { x: 0.75, tint: "#D9DEE3" }
        ]
        delegate: Node {
            x: modelData.x
            z: 0.036
            Model {
                source: "#Cylinder"
                eulerRotation.x: 90
                scale: Qt.vector3d(0.00045, 0.0002, 0.00045)
                materials: [SoftPlastic { tint: modelData.tint }]
            }
            Model {
                source: "#Cylinder"
                z: 0.012
                eulerRotation.x: 90
                scale: Qt.vector3d(0.00018, 0.0003, 0.00018)
                materials: [BrushedMetal {}]
            }
        }
    }
    RoundedBlock {
        y: 0.2
        z: 0.01
        size: Qt.vector3d(length * 0.4, 0.05, 0.09)
        radius: 0.02
        material: PrincipledMaterial {
            baseColor: "#FFF6E6"
            emissiveFactor: Qt.vector3d(0.9, 0.85, 0.75)
        }
    }
}
