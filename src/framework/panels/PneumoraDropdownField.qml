import QtQuick
import QtQuick.Controls.Basic as Basic
import Pneumora.Style
import Pneumora.Framework.Panels

// A dropdown of the panels: a raised field with the chosen text and a chevron; a plain click opens the
// list below it, a choice closes it.
PneumoraDropdownFieldElement {
    id: root

    implicitWidth: Style.px(720)
    implicitHeight: Style.touchTarget
    onClicked: root.OnClick(Qt.LeftButton)

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: Style.raised
        border.width: root.open ? Style.px(3) : 0
        border.color: Style.accent
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: Style.spacing
        anchors.rightMargin: Style.spacing * 3
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.index >= 0 && root.index < root.shownChoices.length ? root.shownChoices[root.index] : root.value
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: Style.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.open ? "\u25B4" : "\u25BE"
        color: Style.muted
        font.pixelSize: Style.fontBody
    }

    // A right click on the field must not open it.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: root.OnClick(Qt.RightButton)
    }

    Basic.Popup {
        objectName: "pneumora-dropdown-list"
        y: root.height + Style.px(8)
        width: root.width
        padding: Style.px(8)
        visible: root.open
        closePolicy: Basic.Popup.CloseOnEscape | Basic.Popup.CloseOnPressOutsideParent
        onClosed: root.open = false
        background: Rectangle {
            radius: Style.radius
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised
        }
        contentItem: ListView {
            implicitHeight: Math.min(contentHeight, Style.touchTarget * 6)
            clip: true
            model: root.shownChoices
            delegate: Rectangle {
                objectName: "pneumora-dropdown-choice-" + index
                required property int index
                required property string modelData
                width: ListView.view.width
                height: Style.touchTarget
                radius: Style.radius
                color: index === root.index ? Style.raised : "transparent"
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: Style.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: parent.modelData
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontBody
                }
                TapHandler { onTapped: root.Choose(parent.index) }
            }
        }
    }
}
