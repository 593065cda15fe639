import QtQuick
import QtQuick3D
import Pneumora.Platform
import Pneumora.Showroom.Scene

// One info point: a round marker with a crosshair over a soft shadow, turned to the camera, whose
// colours the inspection controller fades by state. Its pick box carries the tag "InfoPoint".
Node {
    id: marker
    property int idInfo: 0
    property int pivot: InfoPointState.Right
    property real pivotOffset: 0.5
    property real radius: 0.013

    SceneObject.tag: "InfoPoint"
    objectName: "Tooltip Point #" + idInfo

    InfoPoint {
        idInfo: marker.idInfo
        boardPivotPosition: marker.pivot
        boardPivotOffset: marker.pivotOffset
    }
    InfoPointDescriptor {
        id: looks
        collider: pick
    }
    BoxCollider {
        id: pick
        size: Qt.vector3d(marker.radius * 2.6, marker.radius * 2.6, 0.01)
        layer: 5
    }

    Model {
        source: "#Cylinder"
        z: -0.002
        eulerRotation.x: 90
        scale: Qt.vector3d(marker.radius * 1.35 / 50, 0.0001, marker.radius * 1.35 / 50)
        castsShadows: false
        receivesShadows: false
        materials: [
            PrincipledMaterial {
                lighting: PrincipledMaterial.NoLighting
                alphaMode: PrincipledMaterial.Blend
                baseColor: looks.shadowColor
            }
        ]
    }
    Model {
        source: "#Cylinder"
        eulerRotation.x: 90
        scale: Qt.vector3d(marker.radius / 50, 0.0001, marker.radius / 50)
        castsShadows: false
        receivesShadows: false
        materials: [
            PrincipledMaterial {
                lighting: PrincipledMaterial.NoLighting
                alphaMode: PrincipledMaterial.Blend
                baseColor: looks.circleColor
            }
        ]
    }
    Repeater3D {
        model: 2
        delegate: Model {
            source: "#Rectangle"
            z: 0.002
            eulerRotation.z: index * 90
            scale: Qt.vector3d(marker.radius * 1.2 / 100, marker.radius * 0.22 / 100, 1)
            castsShadows: false
            receivesShadows: false
            materials: [
                PrincipledMaterial {
                    lighting: PrincipledMaterial.NoLighting
                    alphaMode: PrincipledMaterial.Blend
                    baseColor: looks.crosshairColor
                }
            ]
        }
    }
}
