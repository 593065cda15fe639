import QtQuick
import QtQuick3D
import Pneumora.Room

// A soft pool of light on the floor under a device, as a spotlight from the ceiling would leave it.
Model {
    id: pool
    property real size: 1.4
    property real strength: 0.5

    source: "#Rectangle"
    y: 0.004
    eulerRotation.x: -90
    scale: Qt.vector3d(size / 100, size / 100, 1)
    castsShadows: false
    receivesShadows: false
    materials: [
        PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            baseColorMap: Texture {
                textureData: SoftShadowTexture { strength: pool.strength; color: "#FFF8EC" }
            }
        }
    ]
}
