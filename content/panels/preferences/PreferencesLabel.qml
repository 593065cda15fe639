import QtQuick
import Pneumora.Style

// A caption of the preferences.
Text {
    color: Style.muted
    font.family: Style.fontFamily
    font.pixelSize: Style.fontSmall
    wrapMode: Text.WordWrap
}
