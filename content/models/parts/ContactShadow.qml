import QtQuick
import QtQuick3D
import Pneumora.Room

// A soft shadow on the floor under a piece of furniture, `width` by `depth` metres, just above the floor.
Model {
    id: shadow
    property real width: 0.6
    property real depth: 0.6
    property real strength: 0.55

    source: "#Rectangle"
    y: 0.002
    eulerRotation.x: -90
    scale: Qt.vector3d(width / 100, depth / 100, 1)
    castsShadows: false
    receivesShadows: false
    materials: [
        PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            baseColorMap: Texture {
                textureData: SoftShadowTexture { strength: shadow.strength }
            }
        }
    ]
}
