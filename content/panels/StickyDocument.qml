import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The connection quality, small and always there in the top corner; no bars until it is measured.
UIElement {
    id: document
    objectName: "StickyDocument"
    // Only as large as the indicator: the line-up is picked through the rest of the window.
    anchors.right: parent.right
    anchors.rightMargin: Style.px(40)
    anchors.top: parent.top
    anchors.topMargin: Style.px(40) + Style.touchTarget + Style.spacing
    width: Style.px(64)
    height: Style.px(64)
    pickable: false

    StickyPanelElement {
        objectName: "StickyPanel"
        anchors.fill: parent
        opacity: fade.value

        PanelFade { id: fade }

        PneumoraConnectionIndicator {
            objectName: "ConnectionIndicator"
            connectionQuality: PneumoraConnectionIndicatorElement.None
            anchors.fill: parent
        }
    }

    StickyPanelManager {
        uiDocument: document
        showOnStart: true
    }
}
