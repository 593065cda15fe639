import QtQuick
import QtQuick3D

// The press-and-turn knob standing out of the front along +z: a rubber grip ring, a satin cap and a
// notch that shows its turn.
Node {
    id: knob
    // Fewer sides and segments, for a knob seen from afar.
    property bool coarse: false
    property real radius: 0.032
    property color accent: "#2FB8C6"

    Rod {
        coarse: knob.coarse
        z: 0.006
        eulerRotation.x: 90
        radius: parent.radius + 0.006
        length: 0.012
        material: SoftPlastic { tint: "#2B333C" }
    }
    Rod {
        coarse: knob.coarse
        z: 0.02
        eulerRotation.x: 90
        radius: parent.radius
        length: 0.026
        material: Rubber {}
    }
    Rod {
        coarse: knob.coarse
        z: 0.034
        eulerRotation.x: 90
        radius: parent.radius - 0.004
        length: 0.004
        material: SoftPlastic { tint: "#D9DEE3" }
    }
    RoundedBlock {
        coarse: knob.coarse
        y: parent.radius * 0.55
        z: 0.037
        size: Qt.vector3d(0.005, 0.016, 0.003)
        radius: 0.0015
        segments: 2
        material: PrincipledMaterial {
            baseColor: accent
            emissiveFactor: Qt.vector3d(0.2, 0.72, 0.78)
            roughness: 0.4
        }
    }
}
