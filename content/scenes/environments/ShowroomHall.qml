import QtQuick
import QtQuick3D
import Pneumora.Room
import "../../models/parts"

// The showroom's hall: evenly lit, so drawn without lighting, which keeps the software renderer's
// work to the devices: a pale floor with a low white plinth under the line-up, a calm back wall with a
// band of the accent colour and light coves, and soft side walls. Metres, y up; the line-up stands on
// the plinth along x, facing +z.
Node {
    id: hall
    objectName: "Enviroment"

    // The floor, and the plinth the devices stand on. The floor starts at the back wall: drawn before the
    // wall (it is nearer), any floor behind it would be shaded only to be covered.
    Model {
        source: "#Rectangle"
        z: 2.3
        eulerRotation.x: -90
        scale: Qt.vector3d(0.2, 0.094, 1)
        materials: [HallTone { baseColor: "#C9CED2" }]
    }
    RoundedBlock {
        y: 0.03
        z: 0
        size: Qt.vector3d(9.8, 0.06, 1.6)
        radius: 0.02
        segments: 2
        material: HallTone { baseColor: "#EEF0F2" }
    }
    ContactShadow {
        y: 0.001
        width: 10.4
        depth: 2.2
        strength: 0.25
    }
    // The back wall with its accent band and the two light coves. The wall ends a little beyond where
    // the side walls pass through it (6.1 m out): they are drawn after it and would cover the rest.
    Model {
        source: "#Rectangle"
        y: 2.5
        z: -2.4
        scale: Qt.vector3d(0.124, 0.05, 1)
        materials: [HallTone { baseColor: "#E4E9ED" }]
    }
    RoundedBlock {
        y: 1.05
        z: -2.39
        size: Qt.vector3d(20, 0.12, 0.01)
        radius: 0.004
        segments: 1
        material: HallTone { baseColor: "#8FC9D1" }
    }
    RoundedBlock {
        y: 2.6
        z: -2.38
        size: Qt.vector3d(20, 0.05, 0.02)
        radius: 0.004
        segments: 1
        material: PrincipledMaterial { baseColor: "#FFFFFF"; emissiveFactor: Qt.vector3d(0.95, 0.95, 0.92) }
    }
    RoundedBlock {
        y: 0.06
        z: -2.37
        size: Qt.vector3d(20, 0.12, 0.03)
        radius: 0.004
        segments: 1
        material: HallTone { baseColor: "#AEB8C1" }
    }
    // The side walls, turned a little in.
    Model {
        source: "#Rectangle"
        x: -7.5
        y: 2.5
        z: 1.5
        eulerRotation.y: 70
        scale: Qt.vector3d(0.1, 0.05, 1)
        materials: [HallTone { baseColor: "#D2D9DF" }]
    }
    Model {
        source: "#Rectangle"
        x: 7.5
        y: 2.5
        z: 1.5
        eulerRotation.y: -70
        scale: Qt.vector3d(0.1, 0.05, 1)
        materials: [HallTone { baseColor: "#D2D9DF" }]
    }
}
