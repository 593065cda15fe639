import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Framework.Panels

// A text field of the panels: a muted placeholder while empty and unfocused, an accent frame while
// typing.
PneumoraTextFieldElement {
    id: root

    implicitWidth: Style.px(720)
    implicitHeight: Math.max(Style.touchTarget, input.implicitHeight)

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: Style.background
        border.width: Style.px(3)
        border.color: input.activeFocus ? Style.accent : Style.raised
    }

    Basic.TextField {
        id: input
        objectName: "pneumora-textfield__input"
        anchors.fill: parent
        leftPadding: Style.spacing
        rightPadding: Style.spacing
        text: root.value
        opacity: root.textShown || activeFocus ? 1 : 0
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        maximumLength: root.maxLength < 0 ? 32767 : root.maxLength
        echoMode: root.isPasswordField ? TextInput.Password : TextInput.Normal
        passwordCharacter: root.maskChar
        background: null
        onTextEdited: root.value = text
        onActiveFocusChanged: root.inputFocused = activeFocus
    }

    Text {
        objectName: "pneumora-textfield__placeholder"
        visible: root.placeholderShown
        anchors.fill: parent
        leftPadding: Style.spacing
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.customPlaceholderText
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
}
