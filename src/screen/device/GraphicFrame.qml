import QtQuick
import Pneumora.Style

// The frame of a graphic in a square slot of the curve area: the surface, rounded, with the graphic's
// title at the top left.
Rectangle {
    id: root

    // The screen host (its language), when the slot hands it over.
    property var screen
    property string title
    default property alias content: body.data
    readonly property int padding: Style.screenGap

    radius: Style.screenRadius
    color: "transparent"

    RoundedTile {
        anchors.fill: parent
    }

    Text {
        id: caption
        objectName: root.objectName + "Title"
        renderType: Style.screenTextRenderType
        x: root.padding
        y: root.padding
        width: parent.width - 2 * root.padding
        text: root.title
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
        elide: Text.ElideRight
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
