import QtQuick
import QtQuick3D

// Anodised aluminium of the stand and the trims.
PrincipledMaterial {
    property color tint: "#B9C1C9"
    baseColor: tint
    roughness: 0.32
    metalness: 0.55
    specularAmount: 0.7
}
