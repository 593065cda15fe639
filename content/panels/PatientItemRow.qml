import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// One row of the patient panel: the property's name with its info button on the left, its controls on
// the right. The controls go into the row as children; a blocker (PatientBlocker) covers them.
UIElement {
    id: row

    property alias title: titleText.text
    // The unit of the row's value, under its name; none when empty.
    property alias unit: unitText.text
    property alias tooltipButtonName: info.name
    default property alias controls: controlArea.data
    property real controlHeight: Style.touchTarget

    width: parent ? parent.width : 0
    height: controlHeight
    pickable: false

    Column {
        anchors.left: parent.left
        anchors.right: info.left
        anchors.rightMargin: Style.px(12)
        anchors.verticalCenter: parent.verticalCenter

        Text {
            id: titleText
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
        }
        Text {
            id: unitText
            objectName: row.name + "Unit"
            width: parent.width
            visible: text.length > 0
            elide: Text.ElideRight
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
        }
    }

    PneumoraButton {
        id: info
        x: Style.px(300)
        anchors.verticalCenter: parent.verticalCenter
        width: Style.px(72)
        height: Style.px(72)
        implicitHeight: Style.px(72)
        text: "i"
        showIcon: false
    }

    UIElement {
        id: controlArea
        objectName: row.objectName + "Controls"
        pickable: false
        anchors.left: info.right
        anchors.leftMargin: Style.px(24)
        anchors.right: parent.right
        height: parent.height
    }
}
