import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// Covers a row's controls while they cannot be changed: its text says why, an optional counter shows
// the time left, and an optional button interrupts what is under way. Hidden until its controller
// shows it; while shown it takes every tap meant for the controls below.
UIElement {
    id: blocker

    property alias interruptButtonName: interrupt.name
    property bool hasInterrupt: true
    property bool hasCounter: false
    // See-through: what lies below stays readable, only dimmed (the blocked condition list still names
    // the condition), and the blocker's own text is not shown.
    property bool seeThrough: false
    // What the blocker says until its controller says otherwise.
    property string text: ""

    name: "Blocker"
    anchors.fill: parent
    display: UIElement.None
    z: 10

    // Opaque unless see-through: the numbers of the controls below must not show through the
    // blocker's text.
    Rectangle {
        objectName: "BlockerFace"
        anchors.fill: parent
        radius: Style.radius
        color: Style.background
        opacity: blocker.seeThrough ? 0.35 : 1.0
        border.width: Style.px(2)
        border.color: Style.accent
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Style.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * Style.spacing - (blocker.hasInterrupt ? interrupt.width + Style.spacing : 0)
        spacing: Style.spacing

        Text {
            objectName: "LabelBlocker"
            text: blocker.text
            width: parent.width - (counter.visible ? counter.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            visible: !blocker.seeThrough
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
        Row {
            id: counter
            visible: blocker.hasCounter
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.px(6)
            Text {
                objectName: blocker.hasCounter ? "LabelCounter" : ""
                color: Style.accent
                font.family: Style.fontFamily
                font.pixelSize: Style.fontBody
                font.weight: Font.DemiBold
            }
            Text {
                anchors.baseline: parent.children[0].baseline
                text: "s"
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
            }
        }
    }

    PneumoraButton {
        id: interrupt
        display: blocker.hasInterrupt ? UIElement.Flex : UIElement.None
        anchors.right: parent.right
        anchors.rightMargin: Style.px(12)
        anchors.verticalCenter: parent.verticalCenter
        width: Style.px(210)
        height: parent.height - Style.px(24)
        text: "Stop"
        showIcon: false
    }
}
