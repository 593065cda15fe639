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
    // A text too long for the button shrinks to fit it rather than being cut short.
    property bool shrinksToFit: false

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
        // A dimmed face is seen through onto whatever lies below, so only then is it blended.
        background: RoundedTile {
            readonly property bool dimmed: !control.enabled && !root.checked
            color: control.down || root.checked ? Style.accent : (root.raisedLook ? Style.raised : Style.surface)
            opacity: dimmed ? 0.4 : 1
            seeThrough: dimmed
        }
        contentItem: Text {
            renderType: Style.screenTextRenderType
            text: control.text
            font: control.font
            color: control.down || root.checked ? Style.background : control.enabled ? Style.text : Style.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long translation shrinks to its button; only a toolbar button that must keep its whole word
            // refuses to elide.
            elide: root.shrinksToFit ? Text.ElideNone : Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.screenFontSmall * 0.8
        }
    }
}
