import QtQuick
import QtQuick3D
import Pneumora.Room
import "parts"

// The Z9: an intensive-care ventilator on its trolley. A rounded white housing with the touch screen in
// its upper front, the alarm light bar on top, the knob and the two patient ports below the screen, the
// breathing hoses looping to the bed, on a five-castor stand. Metres; the node stands on the floor at
// the device marker and faces +z.
Node {
    id: device
    objectName: "VentilatorModel"

    readonly property real standHeight: 0.92
    readonly property vector3d housingSize: Qt.vector3d(0.44, 0.4, 0.2)
    readonly property real housingY: standHeight + housingSize.y / 2 + 0.004

    MobileStand { height: device.standHeight }

    // The name on the front, drawn once into the nameplate's texture. (A focus scope, as every item a
    // texture draws becomes one; far outside the window, where hit tests never meet it.)
    property Item nameplate: FocusScope {
        x: -30000
        y: -30000
        width: 320
        height: 80
        Rectangle {
            anchors.fill: parent
            color: "#D3D9DE"
        }
        Text {
            anchors.centerIn: parent
            text: "Z9"
            color: "#1C6F78"
            font.family: "Inter"
            font.pixelSize: 54
            font.weight: Font.Bold
            font.letterSpacing: 6
        }
    }

    Node {
        id: housing
        y: device.housingY
        // Tilted back a little, towards the eyes of someone standing at the bed.
        eulerRotation.x: -6

        // The housing, its back and the controls strip answer a tap in the room, as the screen's glass does.
        RoundedBlock {
            size: device.housingSize
            radius: 0.035
            segments: 6
            pickable: true
        }
        // The darker back half, and the vent slots in it.
        RoundedBlock {
            z: -device.housingSize.z / 4 - 0.004
            size: Qt.vector3d(device.housingSize.x - 0.012, device.housingSize.y - 0.012, device.housingSize.z / 2)
            radius: 0.03
            pickable: true
            material: SoftPlastic { tint: "#AEB7C0" }
        }
        Repeater3D {
            model: 5
            delegate: RoundedBlock {
                x: device.housingSize.x / 2 + 0.001
                y: 0.06 - index * 0.03
                z: -0.04
                size: Qt.vector3d(0.004, 0.008, 0.08)
                radius: 0.003
                segments: 2
                material: Rubber { tint: "#3A424B" }
            }
        }

        ScreenPanel {
            y: 0.045
            z: device.housingSize.z / 2 + 0.004
            screenWidth: 0.36
        }
        AlarmLamp {
            y: device.housingSize.y / 2 + 0.006
            z: 0.03
        }
        // The controls strip below the screen: the ports at the left, the knob at the right.
        RoundedBlock {
            y: -0.145
            z: device.housingSize.z / 2 - 0.004
            size: Qt.vector3d(device.housingSize.x - 0.05, 0.08, 0.012)
            radius: 0.006
            pickable: true
            material: SoftPlastic { tint: "#D3D9DE" }
        }
        GasPort {
            id: inspiratoryPort
            x: -0.16
            y: -0.145
            z: device.housingSize.z / 2 + 0.002
            ring: "#2FB8C6"
        }
        GasPort {
            id: expiratoryPort
            x: -0.095
            y: -0.145
            z: device.housingSize.z / 2 + 0.002
            ring: "#8FA1B6"
        }
        RotaryKnob {
            x: 0.15
            y: -0.145
            z: device.housingSize.z / 2 + 0.002
        }
        // The carrying handle over the lamp.
        Node {
            y: device.housingSize.y / 2 + 0.035
            z: -0.04
            RoundedBlock {
                size: Qt.vector3d(0.26, 0.018, 0.03)
                radius: 0.008
                material: SoftPlastic { tint: "#AEB7C0" }
            }
            RoundedBlock {
                x: -0.12
                y: -0.018
                size: Qt.vector3d(0.02, 0.04, 0.03)
                radius: 0.008
                material: SoftPlastic { tint: "#AEB7C0" }
            }
            RoundedBlock {
                x: 0.12
                y: -0.018
                size: Qt.vector3d(0.02, 0.04, 0.03)
                radius: 0.008
                material: SoftPlastic { tint: "#AEB7C0" }
            }
        }
        // The power lamp and the brand plate.
        Model {
            source: "#Sphere"
            x: 0.095
            y: -0.145
            z: device.housingSize.z / 2 + 0.003
            scale: Qt.vector3d(0.00008, 0.00008, 0.00004)
            materials: [PrincipledMaterial { baseColor: "#5DD39E"; emissiveFactor: Qt.vector3d(0.25, 0.8, 0.5) }]
        }
        Model {
            source: "#Rectangle"
            x: 0.0
            y: -0.145
            z: device.housingSize.z / 2 + 0.0032
            scale: Qt.vector3d(0.0008, 0.0002, 1)
            materials: [
                PrincipledMaterial {
                    roughness: 0.35
                    baseColorMap: Texture { sourceItem: nameplate }
                }
            ]
        }
    }

    // The breathing hoses from the two ports, down in a loop and over to the patient at the bed (to
    // the left and behind the device), meeting in the Y-piece.
    Node {
        y: device.housingY
        eulerRotation.x: -6
        BreathingTube {
            path: [Qt.vector3d(-0.16, -0.145, 0.128), Qt.vector3d(-0.17, -0.2, 0.2), Qt.vector3d(-0.24, -0.44, 0.22),
                Qt.vector3d(-0.5, -0.46, 0.08), Qt.vector3d(-0.86, -0.3, -0.34), Qt.vector3d(-1.12, -0.12, -0.6),
                Qt.vector3d(-1.3, -0.08, -0.74)]
        }
        BreathingTube {
            path: [Qt.vector3d(-0.095, -0.145, 0.128), Qt.vector3d(-0.1, -0.21, 0.2), Qt.vector3d(-0.18, -0.49, 0.23),
                Qt.vector3d(-0.48, -0.51, 0.05), Qt.vector3d(-0.85, -0.34, -0.38), Qt.vector3d(-1.1, -0.14, -0.63),
                Qt.vector3d(-1.3, -0.08, -0.74)]
            tint: "#B9CCD9"
        }
        // The Y-piece where the two hoses meet at the patient's mouth.
        RoundedBlock {
            x: -1.31
            y: -0.08
            z: -0.75
            size: Qt.vector3d(0.05, 0.03, 0.03)
            radius: 0.012
            material: SoftPlastic { tint: "#E9F1F5"; roughness: 0.2 }
        }
    }
}
