import QtQuick
import QtQuick3D
import "../../../models/parts"

// An intensive-care bed with its patient, the head end at -z: the frame on four castors, side rails,
// the mattress with a raised back, pillow and blanket, and the patient's head and shoulders above it.
Node {
    id: bed
    readonly property real length: 2.1
    readonly property real width: 0.96
    readonly property real deckHeight: 0.56

    Repeater3D {
        model: 4
        delegate: Castor {
            x: (index % 2 === 0 ? -1 : 1) * (bed.width / 2 - 0.08)
            z: (index < 2 ? -1 : 1) * (bed.length / 2 - 0.12)
        }
    }
    // The base and the lifting column.
    RoundedBlock {
        y: 0.16
        size: Qt.vector3d(bed.width - 0.12, 0.06, bed.length - 0.2)
        radius: 0.02
        material: SoftPlastic { tint: "#6C7885" }
    }
    RoundedBlock {
        y: 0.34
        size: Qt.vector3d(0.36, 0.32, 0.7)
        radius: 0.04
        material: SoftPlastic { tint: "#C9D0D6" }
    }
    RoundedBlock {
        y: bed.deckHeight - 0.03
        size: Qt.vector3d(bed.width, 0.06, bed.length)
        radius: 0.025
        material: SoftPlastic { tint: "#DCE1E5" }
    }
    // Head and foot boards.
    RoundedBlock {
        y: bed.deckHeight + 0.2
        z: -bed.length / 2 + 0.02
        size: Qt.vector3d(bed.width + 0.02, 0.46, 0.04)
        radius: 0.02
        material: SoftPlastic { tint: "#8FB9C4" }
    }
    RoundedBlock {
        y: bed.deckHeight + 0.12
        z: bed.length / 2 - 0.02
        size: Qt.vector3d(bed.width + 0.02, 0.3, 0.04)
        radius: 0.02
        material: SoftPlastic { tint: "#8FB9C4" }
    }
    // The mattress: flat at the foot, the back raised by 30 degrees at the head.
    RoundedBlock {
        y: bed.deckHeight + 0.08
        z: 0.25
        size: Qt.vector3d(bed.width - 0.06, 0.16, 1.5)
        radius: 0.05
        material: SoftPlastic { tint: "#3F6E8C"; roughness: 0.7 }
    }
    Node {
        y: bed.deckHeight + 0.08
        z: -0.5
        eulerRotation.x: 30
        RoundedBlock {
            z: -0.36
            size: Qt.vector3d(bed.width - 0.06, 0.16, 0.74)
            radius: 0.05
            material: SoftPlastic { tint: "#3F6E8C"; roughness: 0.7 }
        }
        // Pillow, head and shoulders, and the blanket over the body, on the raised back.
        RoundedBlock {
            y: 0.13
            z: -0.56
            size: Qt.vector3d(0.6, 0.12, 0.34)
            radius: 0.055
            material: SoftPlastic { tint: "#F4F6F8"; roughness: 0.8 }
        }
        Model {
            objectName: "PatientHead"
            source: "#Sphere"
            y: 0.27
            z: -0.5
            scale: Qt.vector3d(0.0017, 0.0021, 0.0019)
            materials: [PrincipledMaterial { baseColor: "#D9A98C"; roughness: 0.6 }]
        }
        RoundedBlock {
            y: 0.25
            z: -0.22
            size: Qt.vector3d(0.5, 0.16, 0.26)
            radius: 0.07
            material: SoftPlastic { tint: "#9CC7D6"; roughness: 0.75 }
        }
    }
    // The blanket over the legs.
    RoundedBlock {
        y: bed.deckHeight + 0.22
        z: 0.3
        size: Qt.vector3d(bed.width - 0.1, 0.14, 1.3)
        radius: 0.06
        material: SoftPlastic { tint: "#CFE3EA"; roughness: 0.85 }
    }
    // Side rails, the near one lowered.
    RoundedBlock {
        x: -bed.width / 2 - 0.02
        y: bed.deckHeight + 0.22
        z: -0.35
        size: Qt.vector3d(0.03, 0.2, 0.9)
        radius: 0.012
        material: SoftPlastic { tint: "#E7EBEE" }
    }
    RoundedBlock {
        x: bed.width / 2 + 0.02
        y: bed.deckHeight + 0.02
        z: -0.35
        size: Qt.vector3d(0.03, 0.16, 0.9)
        radius: 0.012
        material: SoftPlastic { tint: "#E7EBEE" }
    }
}
