import QtQuick
import Pneumora.Style

// A button of the debug menu: a rounded face that shows when its choice is the one in force.
Rectangle {
    id: button
    property alias text: label.text
    property bool checked: false
    signal clicked()

    implicitWidth: Math.max(Style.px(140), label.implicitWidth + 2 * Style.px(28))
    implicitHeight: Style.px(88)
    radius: Style.radius
    color: checked ? Style.accent : Style.raised
    border.width: Style.px(2)
    border.color: Style.accent

    Text {
        id: label
        anchors.centerIn: parent
        color: button.checked ? Style.background : Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
    TapHandler { onTapped: button.clicked() }
}
