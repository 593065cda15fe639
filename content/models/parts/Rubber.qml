import QtQuick
import QtQuick3D

// Castor treads, knob grips and seals.
PrincipledMaterial {
    property color tint: "#24292F"
    baseColor: tint
    roughness: 0.85
    metalness: 0.0
    specularAmount: 0.2
}
