import QtQuick
import QtQuick3D

// A two-shelf cart on four castors, for devices that stand on a shelf rather than on a pole. `height`
// is the top of the upper shelf above the floor.
Node {
    id: cart
    // Fewer sides and segments, for a cart seen from afar.
    property bool coarse: false
    property real height: 0.82
    property real width: 0.56
    property real depth: 0.44
    property color tint: "#B8C2CB"

    ContactShadow {
        width: cart.width + 0.2
        depth: cart.depth + 0.2
        strength: 0.5
    }
    Repeater3D {
        model: 4
        delegate: Node {
            x: (index % 2 === 0 ? -1 : 1) * (cart.width / 2 - 0.04)
            z: (index < 2 ? -1 : 1) * (cart.depth / 2 - 0.04)
            Castor { coarse: cart.coarse }
            Rod {
                coarse: cart.coarse
                y: 0.1 + (cart.height - 0.1) / 2
                radius: 0.014
                length: cart.height - 0.1
            }
        }
    }
    RoundedBlock {
        coarse: cart.coarse
        y: 0.3
        size: Qt.vector3d(cart.width, 0.025, cart.depth)
        radius: 0.008
        material: SoftPlastic { tint: cart.tint }
    }
    RoundedBlock {
        coarse: cart.coarse
        y: cart.height - 0.0125
        size: Qt.vector3d(cart.width, 0.025, cart.depth)
        radius: 0.008
        material: SoftPlastic { tint: cart.tint }
    }
    // The push bar at the back.
    Node {
        y: cart.height + 0.12
        z: -cart.depth / 2 + 0.02
        Rod { coarse: cart.coarse; eulerRotation.z: 90; radius: 0.013; length: cart.width - 0.04 }
        Rod { coarse: cart.coarse; x: -cart.width / 2 + 0.04; y: -0.06; radius: 0.012; length: 0.12 }
        Rod { coarse: cart.coarse; x: cart.width / 2 - 0.04; y: -0.06; radius: 0.012; length: 0.12 }
    }
}
