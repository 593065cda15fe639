import QtQuick
import QtQuick3D
import Pneumora.Room

// The device's touch screen in its bezel, facing +z: the live ventilator screen drawn on the glass and
// taking the taps that reach it there, the box that the camera frames, and the pose the camera takes to
// see the screen fill the view.
Node {
    id: panel
    // Fewer segments in the bezel, for a screen seen from afar.
    property bool coarse: false
    // The visible screen in metres, 16:9 like the ventilator screen.
    property real screenWidth: 0.36
    readonly property real screenHeight: screenWidth * 9 / 16
    // The resolution the screen is drawn at while it is on the device; at the screen itself it is flat.
    property int surfaceWidth: 1280
    property int surfaceHeight: 720
    // The screen's field of view where the flight ends.
    property real screenFieldOfView: 60
    // In the room the live ventilator screen is lent to the glass; in the showroom the glass shows a
    // still picture of the screen instead.
    property bool live: true

    RoundedBlock {
        coarse: panel.coarse
        z: -0.006
        size: Qt.vector3d(panel.screenWidth + 0.03, panel.screenHeight + 0.03, 0.012)
        radius: 0.008
        material: SoftPlastic { tint: "#151A20"; roughness: 0.25 }
    }

    Model {
        id: glass
        objectName: "VentilatorScreenGlass"
        source: "#Rectangle"
        z: 0.0005
        scale: Qt.vector3d(panel.screenWidth / 100, panel.screenHeight / 100, 1)
        pickable: true
        materials: [
            PrincipledMaterial {
                lighting: PrincipledMaterial.NoLighting
                // The live screen is drawn over the glass apart from the room (the surface is then never
                // the picture of two textures at once); the glass stays plain, in the dark of the
                // screen's edge.
                baseColor: panel.live ? "#0A1018" : "#FFFFFF"
                baseColorMap: panel.live ? null : stillScreen
                readonly property Texture stillScreen: Texture {
                    sourceItem: panel.live ? null : screenSurface
                }
            }
        ]
    }

    // Without bounds the camera goes to this node: straight in front of the glass, at the distance where
    // the screen's height fills the screen's field of view.
    Node {
        objectName: "VentilatorScreenTarget"
        z: (panel.screenHeight / 2) / Math.tan(panel.screenFieldOfView * Math.PI / 360)
        CameraTarget {
            positionUsingBounds: false
            canvadBoxMeshRenderer: glass
        }
    }

    DeviceScreen {
        id: deviceScreen
        objectName: "DeviceScreen"
        enabled: panel.live
        surface: screenSurface
        glass: glass
    }

    // The texture makes this an item of the window, at the window's top left, where hit tests would meet
    // it; it lies far outside instead, since it is only ever seen, and tapped, through the glass.
    property Item surface: FocusScope {
        id: screenSurface
        objectName: "VentilatorScreenSurface"
        x: -30000
        y: -30000
        width: panel.surfaceWidth
        height: panel.surfaceHeight
        // Live, the surface draws itself into a texture of its own that the room's textures sample, so
        // that no texture of a 3D scene makes and tears down a layer of an item from another scene. While
        // the screen is shown flat, it is empty and only the glass's parked view samples it: the layer
        // shrinks to a pixel and frees its buffers. (Turned off instead, it would be pulled from under
        // that view's texture.)
        layer.enabled: panel.live
        layer.textureSize: deviceScreen.onDevice ? Qt.size(0, 0) : Qt.size(1, 1)

        IdleScreen {
            anchors.fill: parent
            visible: !panel.live
        }
    }
}
