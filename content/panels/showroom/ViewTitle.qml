import QtQuick
import Pneumora.Style

// The title of a showroom view in the top left corner, with a smaller line under it.
Column {
    property alias title: heading.text
    property alias subtitle: line.text

    spacing: Style.px(6)
    Text {
        id: heading
        color: "#10202E"
        font.family: Style.fontFamily
        font.pixelSize: Style.fontTitle
        font.weight: Font.DemiBold
    }
    Text {
        id: line
        color: "#41566B"
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
    }
}
