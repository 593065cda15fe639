import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// A part of a panel button: the icon and extra icon show the button's pictures, the label its text, the
// spacers keep them apart.
ButtonPartElement {
    id: part

    readonly property Item button: parent
    readonly property bool isIcon: kind === "icon" || kind === "extra-icon"
    readonly property bool isSpacer: kind === "spacer" || kind === "extra-spacer"
    readonly property bool dimmed: button && button.classes.some(c => c.endsWith("-disabled"))
    // A selected button is filled with the accent: dark text reads best on it.
    readonly property bool onAccent: button && button.classes.includes("pneumora-button-selected")

    implicitWidth: isIcon ? Style.px(56) : isSpacer ? Style.px(16) : label.implicitWidth
    implicitHeight: isIcon ? Style.px(56) : label.implicitHeight

    Image {
        anchors.fill: parent
        visible: part.isIcon && status === Image.Ready
        source: !part.isIcon || !part.button ? ""
                : part.kind === "icon" ? part.button.icon : part.button.extraIcon
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        opacity: part.dimmed ? 0.45 : 1
    }

    Text {
        id: label
        visible: part.kind === "label"
        text: part.text
        color: part.onAccent ? Style.background : part.dimmed ? Style.muted : Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
    }
}
