import QtQuick
import Pneumora.Platform.Ui

// A picture of the widget screens, shown from the left up to ImageWidget's fill.
ImageWidget {
    id: root

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Item {
        width: parent.width * root.fill
        height: parent.height
        clip: root.fill < 1

        Rectangle {
            width: root.width
            height: root.height
            color: root.color
            visible: root.source.toString() === ""
        }
        Image {
            id: picture
            width: root.width
            height: root.height
            source: root.source
            fillMode: Image.PreserveAspectFit
        }
    }
}
