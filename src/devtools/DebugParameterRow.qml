import QtQuick
import QtQuick.Controls
import Pneumora.Style
import Pneumora.DevTools

// One parameter of the patient model: its name, the library's value, and a field for a new one.
Row {
    id: row
    property alias variableName: value.variableName
    objectName: "DebugValue_" + variableName
    spacing: Style.spacing
    height: Style.px(88)

    DebugValue { id: value }

    Text {
        width: Style.px(220)
        anchors.verticalCenter: parent.verticalCenter
        text: value.title
        elide: Text.ElideRight
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
    Text {
        objectName: "DebugValueText"
        width: Style.px(160)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: value.valueText
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
    }
    TextField {
        id: field
        objectName: "DebugValueInput"
        width: Style.px(220)
        height: parent.height
        placeholderText: "new value"
        placeholderTextColor: Style.muted
        color: Style.text
        background: Rectangle {
            radius: Style.radius
            color: Style.raised
            border.width: Style.px(2)
            border.color: field.activeFocus ? Style.accent : Style.raised
        }
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        onAccepted: {
            value.AdjustValue(text)
            text = ""
        }
    }
}
