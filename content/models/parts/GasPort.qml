import QtQuick
import QtQuick3D

// A hose connector standing out of the front along +z, with a coloured ring that names it.
Node {
    id: port
    // Fewer sides, for a port seen from afar.
    property bool coarse: false
    property color ring: "#5E6A77"

    Rod {
        coarse: port.coarse
        z: 0.006
        eulerRotation.x: 90
        radius: 0.019
        length: 0.012
        material: SoftPlastic { tint: "#3A444E" }
    }
    Rod {
        coarse: port.coarse
        z: 0.014
        eulerRotation.x: 90
        radius: 0.0165
        length: 0.004
        material: SoftPlastic { tint: ring }
    }
    Rod {
        coarse: port.coarse
        z: 0.028
        eulerRotation.x: 90
        radius: 0.012
        length: 0.028
        material: SoftPlastic { tint: "#D7DCE0" }
    }
}
