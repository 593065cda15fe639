import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Shell

// The simulator's environment: the room behind the device. Its main view starts where the camera marker
// is once loading ends, and the device model takes the place of the device marker. It lies below the
// simulator scene's own panels.
Item {
    objectName: "SimulatorRoom"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: -1

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Style.surface }
            GradientStop { position: 1.0; color: Style.background }
        }
    }

    Item {
        objectName: "MainCamera"
        SceneObject.tag: "MainCamera"
        width: parent.width
        height: parent.height

        // The device stands in the middle, clear of the side menu at the left edge.
        Item {
            objectName: "VentilatorPosition"
            x: parent.width * 0.2
            y: parent.height * 0.06
            width: parent.width * 0.76
            height: parent.height * 0.88
            VentilatorPosition {}
        }
    }

    Item {
        objectName: "CameraPosition"
        CameraPosition {}
    }
}
