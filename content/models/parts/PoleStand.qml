import QtQuick
import QtQuick3D

// A slim column on a heavy round foot, with a clamp plate at `height`: for the small devices that are
// clamped to a pole beside the bed.
Node {
    id: pole
    // Fewer sides and segments, for a stand seen from afar.
    property bool coarse: false
    property real height: 1.0

    ContactShadow {
        width: 0.6
        depth: 0.6
        strength: 0.5
    }
    Rod {
        coarse: pole.coarse
        y: 0.025
        radius: 0.275
        length: 0.05
        material: SoftPlastic { tint: "#5E6A77" }
    }
    Rod {
        coarse: pole.coarse
        y: (pole.height + 0.05) / 2
        radius: 0.018
        length: pole.height - 0.05
    }
    RoundedBlock {
        coarse: pole.coarse
        y: pole.height - 0.04
        size: Qt.vector3d(0.08, 0.1, 0.06)
        radius: 0.01
        material: SoftPlastic { tint: "#3A444E" }
    }
    RoundedBlock {
        coarse: pole.coarse
        y: pole.height - 0.01
        size: Qt.vector3d(0.26, 0.02, 0.18)
        radius: 0.008
        material: SoftPlastic { tint: "#C9D0D6" }
    }
}
