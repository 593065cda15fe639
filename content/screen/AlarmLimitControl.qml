import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Alarms

// One alarm-limit control of the Alarms window: the upper limit above the lower one, beside a bar that
// greys what lies outside the limits and marks the live value. Tap a limit to edit it with - and +, tap it
// again to apply; a limit at the end of its range switches its alarm off.
Rectangle {
    id: root

    // The name of the control, for objectNames: "<name>Upper", "<name>Lower", "<name>Plus", ...
    property string name
    property string title
    property string unit
    property alias minParameter: control.minParameter
    property alias maxParameter: control.maxParameter
    property alias modelOutput: control.modelOutput
    property alias currentValueDecimals: control.currentValueDecimals
    property string offText: "Off"
    property var connector
    readonly property alias control: control

    width: Style.alarmLimitTileWidth
    height: Style.alarmLimitTileHeight
    radius: Style.screenRadius
    color: Style.raised
    opacity: control.ghosted ? 0.5 : 1

    AlertButton {
        id: control
        objectName: root.name + "AlertButton"
        connector: root.connector
        pixelHeight: Style.alarmLimitBarHeight
        lineHeight: 4
    }

    Text {
        id: heading
        x: Style.screenGap
        y: Style.screenGap / 2
        text: root.title
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.DemiBold
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: Style.screenGap
        anchors.baseline: heading.baseline
        text: root.unit
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }

    // The bar: grey outside the limits, the live value as a line with its number.
    Item {
        id: barArea
        x: Style.screenGap
        y: heading.y + heading.height + Style.screenGap
        width: Style.alarmLimitBarWidth
        height: Style.alarmLimitBarHeight

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Style.accent
        }
        Rectangle {
            width: parent.width
            height: control.grayTop
            color: Style.alarmLimitGray
            radius: 4
        }
        Rectangle {
            y: parent.height - height
            width: parent.width
            height: control.grayBottom
            color: Style.alarmLimitGray
            radius: 4
        }
        Rectangle {
            objectName: root.name + "LiveLine"
            visible: control.lineShown
            y: control.lineOffset
            x: -4
            width: parent.width + 8
            height: 4
            color: Style.text
        }
        Text {
            visible: control.lineShown
            x: parent.width + 10
            y: Math.max(0, Math.min(parent.height - height, control.lineOffset - height / 2))
            text: control.lineText
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: Style.screenGap
        y: barArea.y
        spacing: Style.screenGap

        LimitValue {
            alert: control
            which: 1
            objectName: root.name + "Upper"
            valueText: control.upperOff ? root.offText : control.upperText
        }
        LimitValue {
            alert: control
            which: -1
            objectName: root.name + "Lower"
            visible: control.hasLower
            valueText: control.lowerOff ? root.offText : control.lowerText
        }
    }

    // The editor of the limit being edited, along the bottom of the control.
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.screenGap
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Style.screenGap
        visible: control.editing !== 0

        ScreenButton {
            objectName: root.name + "Minus"
            width: 2 * Style.screenTouchTarget
            text: "\u2212"
            onClicked: control.step(-1)
        }
        ScreenButton {
            objectName: root.name + "Plus"
            width: 2 * Style.screenTouchTarget
            text: "+"
            onClicked: control.step(1)
        }
    }

    component LimitValue: ButtonWidget {
        id: limit
        property AlertButton alert
        property int which: 1
        property string valueText
        readonly property bool active: alert !== null && alert.editing === which
        width: 180
        height: Style.screenTouchTarget
        interactable: alert !== null && !alert.ghosted
        onClicked: active ? alert.applyEdit() : alert.beginEdit(which)

        MouseArea {
            anchors.fill: parent
            enabled: limit.interactable
            onClicked: limit.click()
            onPressedChanged: limit.setPressed(pressed)
        }

        Rectangle {
            anchors.fill: parent
            radius: Style.screenRadius
            color: limit.active ? Style.accent : Style.surface
            border.width: 2
            border.color: limit.active ? Style.accent : Style.muted
        }
        Text {
            objectName: limit.objectName + "Text"
            anchors.centerIn: parent
            text: limit.valueText
            color: limit.active ? Style.background : Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontHeader
            font.weight: Font.DemiBold
        }
    }
}
