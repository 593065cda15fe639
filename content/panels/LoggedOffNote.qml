import QtQuick
import Pneumora.Style
import Pneumora.Shell
import Pneumora.Users.Panels

// The hidden log-off chord and the short note it shows at the top of the window.
Item {
    id: note
    objectName: "LoggedOffNote"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: Style.px(48)
    width: label.implicitWidth + 2 * Style.px(48)
    height: label.implicitHeight + 2 * Style.px(28)
    visible: false
    z: 100

    UserHardLogoff { busyUI: note }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: Style.raised
        border.width: Style.px(2)
        border.color: Style.accent
    }
    Text {
        id: label
        anchors.centerIn: parent
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        text: "You are logged off."

        LocalizedTerm { term: "You are logged off." }
    }
}
