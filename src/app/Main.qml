import QtQuick
import QtQuick.Window
import Pneumora.Style

// The one window. Scenes are shown under SceneHost; panel units follow the window's size.
Window {
    id: window

    width: 1920
    height: 1080
    visible: false
    color: Style.background
    title: "Pneumora"

    // A binding, not change handlers: those do not run for the size the window starts with.
    Binding {
        target: Style
        property: "scale"
        value: Math.min(window.width / 2560, window.height / 1440)
    }

    Item {
        objectName: "SceneHost"
        anchors.fill: parent
        // Everything is drawn clipped to the window, which hides nothing: the renderer keeps a pipeline
        // for each material with the clip and one without, and the curves and loops are clipped to
        // their panels, so without this the screen needs both kinds (4 pipelines, 4 MB, more).
        clip: true
    }
}
