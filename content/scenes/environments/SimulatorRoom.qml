import QtQuick
import QtQuick3D
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Composition
import Pneumora.Shell
import Pneumora.Room
import "room"
import "../../models/parts"

// The simulator's environment: a calm intensive-care room in 3D, the bed with its patient at the wall
// rail, lit softly from above. The device model takes the place of the device marker; the main camera
// starts at the camera marker once loading ends and flies to the device's screen when asked, where the
// flat ventilator screen takes over. It lies below the simulator scene's own panels. Metres, y up.
Item {
    id: room
    objectName: "SimulatorRoom"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: -1

    // Home: standing back in the room, the device right of the middle, clear of the patient panel at the
    // left. The camera starts there too, since it is part of this scene and the loader looks for it
    // before the scene is in.
    readonly property vector3d homePosition: Qt.vector3d(-1.1, 1.55, 5.6)
    readonly property vector3d homeRotation: Qt.vector3d(-7.5, -1.5, 0)

    CameraManager {
        id: cameraManager
        objectName: "CameraManager"
        selectedCamera: camera
        animateTime: 1.0
        mainFOV: 23.82513
        uiFOV: 60
        mainMask: 1
        uiMask: 2
    }
    NavigationEvent {
        name: "AnimateToHome"
        onReceived: cameraManager.OnAnimateToHome()
    }
    NavigationEvent {
        name: "AnimateToVentilator"
        onReceived: cameraManager.OnAnimateToVentilator()
    }

    // Where the camera shows the flat screen, the room is not drawn at all, and the view leaves the window
    // so that it frees its render buffers rather than keeping them while hidden. The parking sizes it.
    ViewParking {
        id: parking
        anchors.fill: parent
        view: view
        parked: (cameraManager.cullingMask & 1) === 0
    }
    View3D {
        id: view
        objectName: "RoomView"
        parent: parking
        camera: camera
        // Hidden only once it has left: it draws its last frames at a pixel on the way out.
        visible: !parking.away

        environment: SceneEnvironment {
            id: roomEnvironment
            backgroundMode: SceneEnvironment.Color
            clearColor: "#1B2430"
            // Multisampling costs a software renderer nearly half its frame rate (23 against 38 frames a
            // second at 1920 x 1080): only the maximized quality (below) smooths the edges.
            antialiasingMode: SceneEnvironment.NoAA
            tonemapMode: SceneEnvironment.TonemapModeFilmic
        }

        // Two looks, chosen by the graphics quality: the optimized one draws plain edges; the maximized
        // one draws the view larger and scales it down, which smooths the edges, and keeps speculars from
        // sparkling. Progressive and temporal smoothing draw the view again and again while anything in
        // it changes, as the room's live device screen always does (a journey in the room ran 16 times
        // slower), and multisampling and ambient occlusion would halve a software renderer's frame rate.
        RenderingManager {
            objectName: "RenderingManager"
            postProcessVolume: roomEnvironment
            optimizedQualityProfile: RenderingProfile {
                values: ({ antialiasingMode: SceneEnvironment.NoAA, specularAAEnabled: false, aoStrength: 0 })
            }
            maximizedQualityProfile: RenderingProfile {
                values: ({ antialiasingMode: SceneEnvironment.SSAA, antialiasingQuality: SceneEnvironment.Medium,
                           specularAAEnabled: true, aoStrength: 0 })
            }
        }

        PerspectiveCamera {
            id: camera
            objectName: "MainCamera"
            SceneObject.tag: "MainCamera"
            position: room.homePosition
            eulerRotation: room.homeRotation
            fieldOfView: 23.82513
            clipNear: 0.01
            clipFar: 40
        }

        // Daylight from the window side, a warm fill from the reading light and a soft ceiling wash.
        DirectionalLight {
            eulerRotation: Qt.vector3d(-52, 28, 0)
            brightness: 0.9
            color: "#FFF4E8"
            ambientColor: "#2E343C"
            // No shadow maps: they cost a software renderer a third of its frame rate; soft contact
            // shadows under the furniture ground it instead.
            castsShadow: false
        }
        PointLight {
            position: Qt.vector3d(-0.6, 2.2, -0.4)
            brightness: 0.7
            color: "#FFE9D0"
            quadraticFade: 0.6
        }

        // Floor, walls and the skirting.
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            scale: Qt.vector3d(0.07, 0.07, 1)
            materials: [PrincipledMaterial { baseColor: "#8E979D"; roughness: 0.55; specularAmount: 0.35 }]
        }
        Model {
            source: "#Rectangle"
            y: 1.5
            z: -1.35
            scale: Qt.vector3d(0.07, 0.03, 1)
            materials: [PrincipledMaterial { baseColor: "#D8D3CA"; roughness: 0.9 }]
        }
        Model {
            source: "#Rectangle"
            x: -2.4
            y: 1.5
            eulerRotation.y: 90
            scale: Qt.vector3d(0.07, 0.03, 1)
            materials: [PrincipledMaterial { baseColor: "#CFD6D9"; roughness: 0.9 }]
        }
        RoundedBlock {
            y: 0.05
            z: -1.34
            size: Qt.vector3d(7, 0.1, 0.02)
            radius: 0.005
            material: SoftPlastic { tint: "#6F7B86" }
        }
        // A calm accent band and a window of soft daylight on the side wall.
        RoundedBlock {
            y: 0.95
            z: -1.345
            size: Qt.vector3d(7, 0.04, 0.01)
            radius: 0.004
            material: SoftPlastic { tint: "#8FB9C4" }
        }
        RoundedBlock {
            x: -2.39
            y: 1.5
            z: 0.4
            size: Qt.vector3d(0.02, 1.1, 1.6)
            radius: 0.01
            material: PrincipledMaterial { baseColor: "#DDEBF5"; emissiveFactor: Qt.vector3d(0.75, 0.82, 0.9) }
        }

        WallRail {
            x: -0.7
            y: 1.45
            z: -1.3
        }
        HospitalBed {
            x: -0.95
            z: -0.2
        }
        ContactShadow {
            x: -0.95
            z: -0.2
            width: 1.5
            depth: 2.7
            strength: 0.6
        }
        ContactShadow {
            x: 1.55
            z: -1.0
            width: 1.2
            depth: 0.9
            strength: 0.5
        }
        // A cabinet at the far side and a wall clock above it.
        RoundedBlock {
            x: 1.55
            y: 0.45
            z: -1.05
            size: Qt.vector3d(0.8, 0.9, 0.55)
            radius: 0.02
            material: SoftPlastic { tint: "#E3E7EA" }
        }
        RoundedBlock {
            x: 1.55
            y: 0.91
            z: -1.05
            size: Qt.vector3d(0.84, 0.03, 0.58)
            radius: 0.01
            material: SoftPlastic { tint: "#8FB9C4" }
        }
        Node {
            x: 1.2
            y: 2.0
            z: -1.33
            Model {
                source: "#Cylinder"
                eulerRotation.x: 90
                scale: Qt.vector3d(0.0032, 0.0004, 0.0032)
                materials: [SoftPlastic { tint: "#F6F7F8" }]
            }
            RoundedBlock {
                y: 0.04
                z: 0.025
                size: Qt.vector3d(0.008, 0.09, 0.004)
                radius: 0.002
                segments: 1
                material: SoftPlastic { tint: "#1F2328" }
            }
            RoundedBlock {
                x: 0.03
                z: 0.027
                eulerRotation.z: -60
                size: Qt.vector3d(0.006, 0.07, 0.004)
                radius: 0.002
                segments: 1
                material: SoftPlastic { tint: "#1F2328" }
            }
        }

        // The device stands at the foot end of the bed's near side, turned a little towards the bed.
        Node {
            objectName: "VentilatorPosition"
            x: 0.3
            z: 0.15
            eulerRotation.y: -14
            VentilatorPosition {}
        }
        Node {
            objectName: "CameraPosition"
            position: room.homePosition
            eulerRotation: room.homeRotation
            CameraPosition {}
        }
    }

    // The live device screen, drawn over the glass in a small view of its own: the room's view is then
    // drawn again only when the room changes (the camera flies, say), not at every change of the screen.
    // It takes the room's tones and smoothing, so the glass looks as it would in the room's view, and
    // leaves the window with the room's view.
    ViewParking {
        id: insetParking
        objectName: "ScreenInset"
        view: insetView
        parked: parking.parked
        GlassInset {
            id: inset
            view: view
        }
    }
    View3D {
        id: insetView
        parent: insetParking
        // Not hidden for the parking: a view that is hidden as it leaves the window keeps its render
        // buffers (a window's size after the flight to the screen); out of the window it draws nothing.
        visible: inset.placed
        camera: insetCamera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: roomEnvironment.antialiasingMode
            antialiasingQuality: roomEnvironment.antialiasingQuality
            tonemapMode: roomEnvironment.tonemapMode
        }
        CustomCamera {
            id: insetCamera
            position: inset.camera ? inset.camera.scenePosition : Qt.vector3d(0, 0, 0)
            rotation: inset.camera ? inset.camera.sceneRotation : Qt.quaternion(1, 0, 0, 0)
            projection: inset.projection
        }
        // The glass is the built-in rectangle.
        Model {
            source: "#Rectangle"
            position: inset.glass ? inset.glass.scenePosition : Qt.vector3d(0, 0, 0)
            rotation: inset.glass ? inset.glass.sceneRotation : Qt.quaternion(1, 0, 0, 0)
            scale: inset.glass ? inset.glass.sceneScale : Qt.vector3d(1, 1, 1)
            materials: [
                PrincipledMaterial {
                    lighting: PrincipledMaterial.NoLighting
                    baseColorMap: Texture {
                        sourceItem: inset.surface
                    }
                }
            ]
        }
    }

    // In the room the device's small screen is only seen: every tap on the room lands here, and one on the
    // device (its screen included) flies the camera back to the screen, where it takes taps again.
    MouseArea {
        objectName: "RoomTapArea"
        anchors.fill: parking
        enabled: !parking.parked
        onClicked: mouse => {
            if (!cameraManager.flying && room.isDevice(view.pick(mouse.x, mouse.y).objectHit))
                cameraManager.OnAnimateToVentilator()
        }
    }

    function isDevice(node) {
        for (let part = node; part; part = part.parent) {
            if (part.objectName === "VentilatorModel")
                return true
        }
        return false
    }
}
