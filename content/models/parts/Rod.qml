import QtQuick
import QtQuick3D

// A cylinder between two heights along its node's y axis, in metres: poles, stems and axles.
Model {
    property real radius: 0.01
    property real length: 0.1
    property Material material: BrushedMetal {}

    source: "#Cylinder"
    // The built-in cylinder is 100 units tall with a radius of 50.
    scale: Qt.vector3d(radius / 50, length / 100, radius / 50)
    materials: [material]
}
