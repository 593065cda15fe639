import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The sticky connection indicator in the window's top right corner; it takes no input.
UIElement {
    id: document
    objectName: "StickyPanelDocument"
    anchors.fill: parent
    pickable: false

    StickyPanelElement {
        id: panel
        objectName: "StickyPanel"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Style.spacing
        width: Style.px(96)
        height: Style.px(96)
        opacity: fade.value
        pickable: false

        PanelFade { id: fade }

        Rectangle {
            anchors.fill: parent
            radius: Style.radius
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised
        }
        PneumoraConnectionIndicator {
            objectName: "ConnectionIndicator"
            anchors.centerIn: parent
            width: Style.px(64)
            height: Style.px(64)
        }
    }
}
