import QtQuick
import Pneumora.Style

// The trainer's body text: Inter in the style's colours, wrapping in its width.
Text {
    color: Style.text
    font.family: Style.fontFamily
    font.pixelSize: Style.fontBody
    wrapMode: Text.WordWrap
}
