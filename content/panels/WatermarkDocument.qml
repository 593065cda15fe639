import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The line that says what this is, under the showroom's title whenever its manager is enabled.
UIElement {
    id: document
    objectName: "WatermarkDocument"
    // Only as large as its line: the line-up is picked through the rest of the window.
    x: Style.px(40)
    y: Style.px(200)
    width: parent ? parent.width / 2 : 0
    height: line.implicitHeight
    pickable: false

    WatermarkPanelElement {
        objectName: "WatermarkPanel"
        anchors.fill: parent

        Text {
            id: line
            objectName: "WatermarkText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Training simulator, not for clinical use"
            // The showroom's light walls: the dark slate of its titles, a little lighter.
            color: "#41566B"
            opacity: 0.85
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall

            LocalizedTerm { term: "Training simulator, not for clinical use" }
        }
    }

    WatermarkPanelManager { uiDocument: document }
}
