import QtQuick
import QtQuick3D
import Pneumora.Room
import "parts"

// A ventilator of the line-up, composed from the room's parts: a rounded housing with the touch screen,
// the alarm light bar, the knob, the patient ports and a handle, on a trolley, a shelf cart or a pole.
// Each model of the line-up sets its own shape, colours and layout. Metres; the node stands on the floor
// and faces +z. `live` puts the running ventilator screen and alarms on it (the room); without it the
// glass shows a still screen (the showroom).
Node {
    id: device

    property string deviceName: "Z9"
    property bool live: true
    property bool showHoses: false
    // Fewer segments and sides in every part, for a device seen from afar (the showroom's whole line-up).
    property bool coarse: false

    // The housing.
    property vector3d housingSize: Qt.vector3d(0.44, 0.4, 0.2)
    property color housingTint: "#E8ECEF"
    property color backTint: "#AEB7C0"
    property color trimTint: "#D3D9DE"
    property color accent: "#2FB8C6"
    property real tilt: -6
    // The screen: its width and the centre of the glass on the front.
    property real screenWidth: 0.36
    property vector2d screenCentre: Qt.vector2d(0, 0.045)
    // The controls strip: its height on the front, the knob's place and size, the ports' place.
    property real stripY: -0.145
    property vector2d knobCentre: Qt.vector2d(0.15, -0.145)
    property real knobRadius: 0.032
    property vector2d portsCentre: Qt.vector2d(-0.1275, -0.145)
    property real nameplateX: 0
    // "top": a carrying bar over the lamp; "sides": two grips; "frame": a bumper frame round the housing.
    property string handle: "top"
    // "trolley", "cart" or "pole", and the height the housing stands on.
    property string mount: "trolley"
    property real standHeight: 0.92

    readonly property real housingY: standHeight + housingSize.y / 2 + 0.004
    readonly property real front: housingSize.z / 2
    // Where the parts are, in the model's own space, for the info points and the cameras.
    readonly property vector3d screenPoint: onHousing(screenCentre.x, screenCentre.y, front + 0.01)
    readonly property vector3d knobPoint: onHousing(knobCentre.x, knobCentre.y, front + 0.04)
    readonly property vector3d lampPoint: onHousing(0, housingSize.y / 2 + 0.03, front * 0.3)
    readonly property vector3d portsPoint: onHousing(portsCentre.x, portsCentre.y, front + 0.03)
    readonly property vector3d tubesPoint: onHousing(housingSize.x / 2 + 0.02, -housingSize.y * 0.2, 0)
    readonly property vector3d powerPoint: onHousing(housingSize.x * 0.3, housingSize.y * 0.25, -front - 0.02)
    readonly property vector3d mountPoint: Qt.vector3d(0, standHeight - 0.03, -front * 0.5)
    readonly property vector3d housingCentre: Qt.vector3d(0, housingY, 0)
    readonly property Node body: bodyNode

    // A point given on the housing (from its centre, before its tilt) in the model's space.
    function onHousing(x, y, z) {
        const t = device.tilt * Math.PI / 180
        return Qt.vector3d(x, device.housingY + y * Math.cos(t) - z * Math.sin(t), y * Math.sin(t) + z * Math.cos(t))
    }
    readonly property Node trolley: trolleyNode

    // From afar, the still parts draw as one model per material: the main thread sets up a few draws a
    // device instead of some fifty. The screen (textured) and the alarm lamp stay apart, as they change.
    MergedParts {
        id: merged
        root: device
        active: device.coarse
        keep: [alarmLamp]
    }
    Repeater3D {
        model: merged.meshes
        delegate: Model {
            geometry: modelData
            materials: [modelData.material]
        }
    }

    Node {
        id: trolleyNode
        objectName: "Trolley"
        MobileStand { coarse: device.coarse; visible: device.mount === "trolley"; height: device.standHeight }
        ShelfCart { coarse: device.coarse; visible: device.mount === "cart"; height: device.standHeight }
        PoleStand { coarse: device.coarse; visible: device.mount === "pole"; height: device.standHeight }
    }

    // The name on the front, drawn once into the nameplate's texture. (A focus scope, as every item a
    // texture draws becomes one; far outside the window, where hit tests never meet it.)
    property Item nameplate: FocusScope {
        x: -30000
        y: -30000
        width: 320
        height: 80
        Rectangle {
            anchors.fill: parent
            color: device.trimTint
        }
        Text {
            anchors.centerIn: parent
            text: device.deviceName
            color: Qt.darker(device.accent, 1.6)
            font.family: "Inter"
            font.pixelSize: 54
            font.weight: Font.Bold
            font.letterSpacing: 6
        }
    }

    Node {
        id: bodyNode
        objectName: "Body"
        y: device.housingY
        eulerRotation.x: device.tilt

        // The housing, its back and the controls strip answer a tap in the room, as the screen's glass does.
        RoundedBlock {
            coarse: device.coarse
            size: device.housingSize
            radius: 0.035
            segments: 6
            pickable: true
            material: SoftPlastic { tint: device.housingTint }
        }
        // The darker back half, and the vent slots in it.
        RoundedBlock {
            coarse: device.coarse
            z: -device.housingSize.z / 4 - 0.004
            size: Qt.vector3d(device.housingSize.x - 0.012, device.housingSize.y - 0.012, device.housingSize.z / 2)
            radius: 0.03
            pickable: true
            material: SoftPlastic { tint: device.backTint }
        }
        Repeater3D {
            model: 5
            delegate: RoundedBlock {
                coarse: device.coarse
                x: device.housingSize.x / 2 + 0.001
                y: device.housingSize.y * 0.15 - index * 0.03
                z: -0.04
                size: Qt.vector3d(0.004, 0.008, 0.08)
                radius: 0.003
                segments: 2
                material: Rubber { tint: "#3A424B" }
            }
        }
        ScreenPanel {
            coarse: device.coarse
            x: device.screenCentre.x
            y: device.screenCentre.y
            z: device.front + 0.004
            screenWidth: device.screenWidth
            live: device.live
            surfaceWidth: device.live ? 1280 : 640
            surfaceHeight: device.live ? 720 : 360
        }
        AlarmLamp {
            id: alarmLamp
            coarse: device.coarse
            y: device.housingSize.y / 2 + 0.006
            z: 0.03
            live: device.live
            size: Qt.vector3d(Math.min(0.26, device.housingSize.x * 0.6), 0.026, 0.06)
        }
        // The controls strip with the ports, the power lamp, the nameplate and the knob.
        RoundedBlock {
            coarse: device.coarse
            y: device.stripY
            z: device.front - 0.004
            size: Qt.vector3d(device.housingSize.x - 0.05, 0.08, 0.012)
            radius: 0.006
            pickable: true
            material: SoftPlastic { tint: device.trimTint }
        }
        GasPort {
            coarse: device.coarse
            x: device.portsCentre.x - 0.0325
            y: device.portsCentre.y
            z: device.front + 0.002
            ring: device.accent
        }
        GasPort {
            coarse: device.coarse
            x: device.portsCentre.x + 0.0325
            y: device.portsCentre.y
            z: device.front + 0.002
            ring: "#8FA1B6"
        }
        RotaryKnob {
            coarse: device.coarse
            x: device.knobCentre.x
            y: device.knobCentre.y
            z: device.front + 0.002
            radius: device.knobRadius
            accent: device.accent
        }
        // The power lamp, a flattened ball: a rounded box whose radius is half its side is a ball, of a few
        // hundred triangles where the built-in sphere has some five thousand, more than all the rest of a
        // device seen from afar.
        RoundedBlock {
            coarse: device.coarse
            x: device.housingSize.x * 0.3
            y: device.housingSize.y * 0.25
            z: -device.front - 0.003
            scale: Qt.vector3d(1, 1, 0.5)
            size: Qt.vector3d(0.012, 0.012, 0.012)
            radius: 0.006
            segments: 6
            material: PrincipledMaterial { baseColor: "#5DD39E"; emissiveFactor: Qt.vector3d(0.25, 0.8, 0.5) }
        }
        Model {
            source: "#Rectangle"
            x: device.nameplateX
            y: device.stripY
            z: device.front + 0.0032
            scale: Qt.vector3d(0.0008, 0.0002, 1)
            materials: [
                PrincipledMaterial {
                    roughness: 0.35
                    baseColorMap: Texture { sourceItem: device.nameplate }
                }
            ]
        }
        // The handle.
        Node {
            visible: device.handle === "top"
            y: device.housingSize.y / 2 + 0.035
            z: -0.04
            RoundedBlock {
                coarse: device.coarse
                size: Qt.vector3d(device.housingSize.x * 0.6, 0.018, 0.03)
                radius: 0.008
                material: SoftPlastic { tint: device.backTint }
            }
            RoundedBlock {
                coarse: device.coarse
                x: -device.housingSize.x * 0.28
                y: -0.018
                size: Qt.vector3d(0.02, 0.04, 0.03)
                radius: 0.008
                material: SoftPlastic { tint: device.backTint }
            }
            RoundedBlock {
                coarse: device.coarse
                x: device.housingSize.x * 0.28
                y: -0.018
                size: Qt.vector3d(0.02, 0.04, 0.03)
                radius: 0.008
                material: SoftPlastic { tint: device.backTint }
            }
        }
        Repeater3D {
            model: device.handle === "sides" ? 2 : 0
            delegate: RoundedBlock {
                coarse: device.coarse
                x: (index === 0 ? -1 : 1) * (device.housingSize.x / 2 + 0.018)
                z: -0.02
                size: Qt.vector3d(0.024, device.housingSize.y * 0.6, 0.05)
                radius: 0.01
                material: Rubber { tint: "#3A424B" }
            }
        }
        Repeater3D {
            model: device.handle === "frame" ? 4 : 0
            delegate: RoundedBlock {
                coarse: device.coarse
                x: index < 2 ? 0 : (index === 2 ? -1 : 1) * (device.housingSize.x / 2 + 0.02)
                y: index >= 2 ? 0 : (index === 0 ? -1 : 1) * (device.housingSize.y / 2 + 0.02)
                size: index < 2 ? Qt.vector3d(device.housingSize.x + 0.07, 0.03, device.housingSize.z + 0.03)
                                : Qt.vector3d(0.03, device.housingSize.y + 0.07, device.housingSize.z + 0.03)
                radius: 0.012
                material: Rubber { tint: device.accent }
            }
        }
    }

    // In the room: the breathing hoses from the two ports, down in a loop and over to the patient at the
    // bed (to the left and behind the device), meeting in the Y-piece.
    Node {
        visible: device.showHoses
        y: device.housingY
        eulerRotation.x: device.tilt
        readonly property real px: device.portsCentre.x
        readonly property real py: device.portsCentre.y
        readonly property real pz: device.front + 0.028
        // The patient's mouth stays where the bed puts it, whatever the housing's height.
        readonly property real lift: 1.124 - device.housingY
        BreathingTube {
            path: [Qt.vector3d(parent.px - 0.0325, parent.py, parent.pz), Qt.vector3d(parent.px - 0.04, parent.py - 0.055, parent.pz + 0.07),
                Qt.vector3d(-0.24, -0.44, 0.22), Qt.vector3d(-0.5, -0.46, 0.08), Qt.vector3d(-0.86, -0.3 + parent.lift, -0.34),
                Qt.vector3d(-1.12, -0.12 + parent.lift, -0.6), Qt.vector3d(-1.3, -0.08 + parent.lift, -0.74)]
        }
        BreathingTube {
            path: [Qt.vector3d(parent.px + 0.0325, parent.py, parent.pz), Qt.vector3d(parent.px + 0.03, parent.py - 0.065, parent.pz + 0.07),
                Qt.vector3d(-0.18, -0.49, 0.23), Qt.vector3d(-0.48, -0.51, 0.05), Qt.vector3d(-0.85, -0.34 + parent.lift, -0.38),
                Qt.vector3d(-1.1, -0.14 + parent.lift, -0.63), Qt.vector3d(-1.3, -0.08 + parent.lift, -0.74)]
            tint: "#B9CCD9"
        }
        RoundedBlock {
            coarse: device.coarse
            x: -1.31
            y: -0.08 + parent.lift
            z: -0.75
            size: Qt.vector3d(0.05, 0.03, 0.03)
            radius: 0.012
            material: SoftPlastic { tint: "#E9F1F5"; roughness: 0.2 }
        }
    }
}
