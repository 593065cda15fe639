import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// The connection quality as a picture of bars, one picture per quality class.
PneumoraConnectionIndicatorElement {
    id: root

    readonly property string quality: {
        const prefix = "pneumora-connection-quality-"
        const found = classes.find(c => c.startsWith(prefix))
        return found ? found.substring(prefix.length) : ""
    }

    // A document's indicator starts at Medium.
    connectionQuality: PneumoraConnectionIndicatorElement.Medium
    implicitWidth: Style.px(64)
    implicitHeight: Style.px(64)

    Image {
        anchors.fill: parent
        visible: root.quality.length > 0
        source: root.quality.length > 0 ? "pictures/connection-quality-" + root.quality + ".svg" : ""
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }
}
