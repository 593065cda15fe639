import QtQuick
import QtQuick3D

// Moulded housing plastic: a satin finish that takes the room's light softly.
PrincipledMaterial {
    property color tint: "#E8ECEF"
    baseColor: tint
    roughness: 0.42
    metalness: 0.0
    specularAmount: 0.45
}
