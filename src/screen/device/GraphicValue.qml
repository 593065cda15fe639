import QtQuick
import Pneumora.Style

// A labelled value at a corner of a graphic: the name small and muted, the value large below it.
Column {
    id: root

    property string label
    property string value
    property string valueName
    property bool alignRight: false

    spacing: 2

    Text {
        renderType: Style.screenTextRenderType
        anchors.right: root.alignRight ? parent.right : undefined
        text: root.label
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        objectName: root.valueName
        renderType: Style.screenTextRenderType
        anchors.right: root.alignRight ? parent.right : undefined
        text: root.value
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontTitle
        font.weight: Font.DemiBold
    }
}
