import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// The opaque cover of the showroom's 3D scene: up from the start until the camera has settled (the
// camera closes it), so the scene is never seen building up.
UIElement {
    id: document
    objectName: "HideEnvironmentDocument"
    anchors.fill: parent
    // Only the cover takes the pointer, while it is up.
    pickable: false

    HideEnvironmentPanel {
        objectName: "HideEnvironmentPanel"
        anchors.fill: parent
        unsafeAreaExclusion: SafeAreaPanel.None
        opacity: fade.value

        PanelFade { id: fade; duration: 400 }

        Rectangle { anchors.fill: parent; color: Style.background }
    }

    HideEnvironmentPanelManager {
        objectName: "HideEnvironmentPanelManager"
        uiDocument: document
        localizationType: PanelLocalization.None
    }
}
