import QtQuick
import QtQuick3D
import Pneumora.Platform
import Pneumora.Showroom.Scene
import "../../models"

// A device of the line-up as the showroom needs it: the model on its turntable, the "Selector" box that
// picks it, the anchors of its tooltips, the explore camera's place and target, and its info points in
// two groups, the front and the back, each shown only while the camera is near it. Put the device model
// inside and name it in `deviceModel`; `texts` is its table of info-point texts.
Node {
    id: root

    property DeviceModel deviceModel
    property VentilatorInfoPoints texts
    property InfoPointsGlobalSetting look
    default property alias content: pivotNode.data

    readonly property real housingY: deviceModel ? deviceModel.housingY : 1.1
    readonly property vector3d housingSize: deviceModel ? deviceModel.housingSize : Qt.vector3d(0.4, 0.4, 0.2)
    readonly property real topY: housingY + housingSize.y / 2 + 0.06

    // A point of the device model's space in a group's space (the groups are only moved, not turned).
    function local(group, point) {
        return point.minus(group.position)
    }

    VentilatorExplore {
        ventilatorBody: root.deviceModel ? root.deviceModel.body : null
        ventilatorTrolley: root.deviceModel ? root.deviceModel.trolley : null
        inspectionController: inspection
    }

    // Picks the device in the main view: the whole device from the floor to its top.
    Node {
        objectName: "Selector"
        BoxCollider {
            center: Qt.vector3d(0, root.topY / 2, 0)
            size: Qt.vector3d(Math.max(0.5, root.housingSize.x + 0.1), root.topY, 0.6)
        }
    }
    Node {
        objectName: "Level0"
        y: root.topY + 0.12
        SpawnPoint { pointType: PointType.Level0 }
    }
    Node {
        objectName: "Level2"
        x: root.housingSize.x / 2 + 0.04
        y: root.housingY + 0.05
        SpawnPoint { pointType: PointType.Level2 }
    }
    // Straight in front and a little above, where 10 degrees show the housing whole.
    Node {
        objectName: "CameraExploreMode_Pos"
        y: root.housingY + 0.25
        z: 3.6
        SpawnPoint { pointType: PointType.CameraExploreMode_Pos }
    }
    Node {
        objectName: "CameraExploreMode_LookAt"
        y: root.housingY
        SpawnPoint { pointType: PointType.CameraExploreMode_LookAt }
    }

    Node {
        id: pivotNode
        objectName: "ExplorePivot"
        ExplorePivot {}

        Node {
            id: inspectionNode
            objectName: "Inspection"
            InspectionController {
                id: inspection
                ventilatorInfoPoints: root.texts
                // The explore camera stands 3.6 m off; the close view's camera stays beyond 4.4 m.
                camDistanceOn: 4.0
                infoPointGroups: [frontGroup, backGroup]
                setting: root.look
            }

            Node {
                id: frontGroup
                objectName: "GroupFront"
                y: root.housingY
                z: root.housingSize.z / 2 + 0.1
                InfoPointGroup {}

                InfoPointMarker {
                    idInfo: 1
                    position: root.local(frontGroup, root.deviceModel ? root.deviceModel.screenPoint.plus(
                        Qt.vector3d(-root.deviceModel.screenWidth * 0.36, root.deviceModel.screenWidth * 0.19, 0.02)) : Qt.vector3d(0, 0, 0))
                    pivot: InfoPointState.Left
                }
                InfoPointMarker {
                    idInfo: 2
                    position: root.local(frontGroup, root.deviceModel ? root.deviceModel.knobPoint.plus(Qt.vector3d(0, 0, 0.02)) : Qt.vector3d(0, 0, 0))
                    // The knob sits low on the right, where the explore view's buttons are: its text opens
                    // towards the device.
                    pivot: InfoPointState.Right
                }
                InfoPointMarker {
                    idInfo: 3
                    position: root.local(frontGroup, root.deviceModel ? root.deviceModel.lampPoint.plus(Qt.vector3d(0, 0.02, 0.05)) : Qt.vector3d(0, 0, 0))
                    pivot: InfoPointState.Down
                }
                InfoPointMarker {
                    idInfo: 4
                    position: root.local(frontGroup, root.deviceModel ? root.deviceModel.portsPoint.plus(Qt.vector3d(0, 0, 0.02)) : Qt.vector3d(0, 0, 0))
                    pivot: InfoPointState.Right
                }
            }
            Node {
                id: backGroup
                objectName: "GroupBack"
                y: root.housingY
                z: -root.housingSize.z / 2 - 0.1
                InfoPointGroup {}

                InfoPointMarker {
                    idInfo: 5
                    position: root.local(backGroup, root.deviceModel ? root.deviceModel.tubesPoint.plus(Qt.vector3d(0.02, 0, -0.05)) : Qt.vector3d(0, 0, 0))
                    pivot: InfoPointState.Left
                }
                InfoPointMarker {
                    idInfo: 6
                    position: root.local(backGroup, root.deviceModel ? root.deviceModel.mountPoint.plus(Qt.vector3d(0, -0.05, -0.06)) : Qt.vector3d(0, 0, 0))
                    pivot: InfoPointState.Up
                }
                InfoPointMarker {
                    idInfo: 7
                    position: root.local(backGroup, root.deviceModel ? root.deviceModel.powerPoint.plus(Qt.vector3d(0, 0, -0.02)) : Qt.vector3d(0, 0, 0))
                    pivot: InfoPointState.Right
                }
            }
        }
    }
}
