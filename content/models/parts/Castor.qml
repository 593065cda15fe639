import QtQuick
import QtQuick3D

// A swivel castor: the fork under its stem and a rubber wheel, standing on the floor at its node.
Node {
    id: castor
    // Fewer sides and segments, for a castor seen from afar.
    property bool coarse: false
    readonly property real wheelRadius: 0.04

    RoundedBlock {
        coarse: castor.coarse
        y: wheelRadius + 0.022
        size: Qt.vector3d(0.05, 0.03, 0.06)
        radius: 0.008
        material: BrushedMetal { tint: "#8E98A3" }
    }
    Rod {
        coarse: castor.coarse
        y: wheelRadius
        eulerRotation.z: 90
        radius: wheelRadius
        length: 0.028
        material: Rubber {}
    }
    Rod {
        coarse: castor.coarse
        y: wheelRadius
        eulerRotation.z: 90
        radius: 0.016
        length: 0.032
        material: BrushedMetal {}
    }
}
