import QtQuick
import Pneumora.Style

// A heading of a preferences section.
Text {
    color: Style.text
    font.family: Style.fontFamily
    font.pixelSize: Style.fontBody
    font.weight: Font.DemiBold
}
