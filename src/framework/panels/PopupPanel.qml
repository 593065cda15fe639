import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// The popup: a dimmed background over the whole window ("ButtonBackgroundClose") and, centred on it, the
// box that takes the document's parts. Fades and rises in; fades and sinks out.
PopupPanelElement {
    id: popup

    anchors.fill: parent
    opacity: fade.value

    PanelFade { id: fade }
    PanelSlide { id: slide; distance: 48 }

    UIElement {
        name: "ButtonBackgroundClose"
        classes: ["background-button"]
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Style.background
            opacity: 0.78
        }
    }

    // The box's drawing, behind the box (its height follows the content, so it draws nothing itself).
    Rectangle {
        objectName: "pneumora-popup-box"
        x: box.x
        y: box.y
        width: box.width
        height: box.height
        radius: Style.radius * 1.5
        color: Style.surface
        border.width: Style.px(2)
        border.color: Style.raised
    }

    UIElement {
        id: box
        name: "pneumora-popup-container"
        classes: ["container"]
        anchors.centerIn: parent
        anchors.verticalCenterOffset: slide.value !== undefined ? slide.value : 0
        implicitHeight: childrenRect.height
    }
}
