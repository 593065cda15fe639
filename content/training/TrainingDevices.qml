import QtQuick
import QtQuick3D
import Pneumora.Platform
import "../models/devices"

// The devices of the line-up, in its order, for the training's device selection: all start hidden, the
// selection shows the one chosen in the showroom, and the content loader places that one in the room
// instead of making a device of its own. Each device stands on its own trolley.
Node {
    id: devices
    objectName: "TrainingDevices"

    readonly property var ventilators: [n7k, y6, y7, z9, w8, qk7, n7]
    readonly property var trolleys: [n7k.trolley, y6.trolley, y7.trolley, z9.trolley, w8.trolley,
        qk7.trolley, n7.trolley]

    N7K { id: n7k; SceneObject.active: false }
    Y6 { id: y6; SceneObject.active: false }
    Y7 { id: y7; SceneObject.active: false }
    Z9 { id: z9; SceneObject.active: false }
    W8 { id: w8; SceneObject.active: false }
    QK7 { id: qk7; SceneObject.active: false }
    N7 { id: n7; SceneObject.active: false }
}
