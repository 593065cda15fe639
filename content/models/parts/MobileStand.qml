import QtQuick
import QtQuick3D

// The trolley: five legs on castors, a pole up to the mounting plate, a handle and a basket for the
// humidifier. `height` is the top of the mounting plate above the floor.
Node {
    id: stand
    // Fewer sides and segments, for a stand seen from afar.
    property bool coarse: false
    property real height: 0.92
    readonly property real legLength: 0.3

    ContactShadow {
        width: 0.8
        depth: 0.8
        strength: 0.5
    }
    Repeater3D {
        model: 5
        delegate: Node {
            eulerRotation.y: index * 72 + 18
            RoundedBlock {
                coarse: stand.coarse
                x: stand.legLength / 2
                y: 0.1
                size: Qt.vector3d(stand.legLength, 0.035, 0.055)
                radius: 0.012
                material: SoftPlastic { tint: "#5E6A77" }
            }
            Castor { coarse: stand.coarse; x: stand.legLength - 0.02 }
        }
    }
    RoundedBlock {
        coarse: stand.coarse
        y: 0.125
        size: Qt.vector3d(0.13, 0.05, 0.13)
        radius: 0.025
        material: SoftPlastic { tint: "#5E6A77" }
    }
    Rod {
        coarse: stand.coarse
        y: (stand.height + 0.12) / 2
        radius: 0.022
        length: stand.height - 0.12
    }
    // The basket halfway up, open at the top.
    Node {
        y: 0.42
        z: 0.06
        RoundedBlock {
            coarse: stand.coarse
            size: Qt.vector3d(0.26, 0.012, 0.16)
            radius: 0.005
            material: BrushedMetal { tint: "#9AA4AE" }
        }
        Repeater3D {
            model: 4
            delegate: RoundedBlock {
                coarse: stand.coarse
                x: (index % 2 === 0 ? -1 : 1) * 0.125
                z: (index < 2 ? -1 : 1) * 0.075
                y: 0.05
                size: Qt.vector3d(0.012, 0.1, 0.012)
                radius: 0.005
                material: BrushedMetal { tint: "#9AA4AE" }
            }
        }
    }
    // The mounting plate and the push handle behind it.
    RoundedBlock {
        coarse: stand.coarse
        y: stand.height - 0.015
        size: Qt.vector3d(0.34, 0.03, 0.22)
        radius: 0.012
        material: SoftPlastic { tint: "#C9D0D6" }
    }
    Node {
        y: stand.height - 0.1
        z: -0.13
        Rod { coarse: stand.coarse; eulerRotation.z: 90; radius: 0.014; length: 0.36 }
        Rod { coarse: stand.coarse; x: -0.17; z: 0.03; eulerRotation.x: 90; radius: 0.012; length: 0.07 }
        Rod { coarse: stand.coarse; x: 0.17; z: 0.03; eulerRotation.x: 90; radius: 0.012; length: 0.07 }
    }
}
