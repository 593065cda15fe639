import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Platform.Ui

// A button of the ventilator screen: the state is ButtonWidget's, the look the screen's. Never takes the
// keyboard focus; at least one screen touch target in each direction.
ButtonWidget {
    id: root

    // Raised buttons (the toolbar's right group, a window's confirm) stand out from the surface.
    property bool raisedLook: false
    property bool checked: false

    implicitWidth: Math.max(Style.screenTouchTarget, control.implicitWidth)
    implicitHeight: Style.screenTouchTarget

    Basic.Button {
        id: control
        anchors.fill: parent
        text: root.text
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: root.raisedLook ? Font.DemiBold : Font.Medium
        padding: Style.screenGap
        onClicked: root.click()
        onPressedChanged: root.setPressed(pressed)

        // Every state keeps its text at 4.5:1 or more against the face: dark on the accent (selected,
        // pressed, and the current choice that cannot be taken again), muted on a dimmed face.
        // A dimmed face is its colour mixed into the screen's background, so the face stays opaque.
        background: RoundedTile {
            readonly property color face: control.down || root.checked ? Style.accent
                                                                       : (root.raisedLook ? Style.raised : Style.surface)
            color: control.enabled || root.checked ? face
                                                   : Qt.tint(Style.background, Qt.rgba(face.r, face.g, face.b, 0.4))
        }
        contentItem: Text {
            text: control.text
            font: control.font
            color: control.down || root.checked ? Style.background : control.enabled ? Style.text : Style.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
