import QtQuick
import Pneumora.Style

// One sensor of the Systems window: its name and an On and an Off button, the active one lit.
Row {
    id: root

    property string label
    property string onText
    property string offText
    property bool on: true
    // Whether the row takes taps (a sensor that follows another one only shows its state).
    property bool switchable: true
    property string buttonName

    signal switched(bool on)

    spacing: Style.screenGap

    Text {
        renderType: Style.screenTextRenderType
        width: 360
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: root.switchable ? Style.text : Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        elide: Text.ElideRight
    }
    ScreenButton {
        objectName: root.buttonName + "On"
        width: 180
        raisedLook: true
        interactable: root.switchable
        checked: root.on
        text: root.onText
        onClicked: root.switched(true)
    }
    ScreenButton {
        objectName: root.buttonName + "Off"
        width: 180
        raisedLook: true
        interactable: root.switchable
        checked: !root.on
        text: root.offText
        onClicked: root.switched(false)
    }
}
