import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Alarms
import Pneumora.Screen.Controls

// One alarm-limit control of the Alarms window: the upper limit above the lower one, each a circle button
// edited with the screen's slider and knob, beside a bar that greys what lies outside the limits and
// marks the live value. A limit at the end of its range switches its alarm off and reads "Off".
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
    property alias usePanelValues: control.usePanelValues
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
        limitTopButton: upper.logic
        limitBottomButton: lower.logic
    }

    Text {
        id: heading
        renderType: Style.screenTextRenderType
        x: Style.screenGap
        y: Style.screenGap / 2
        text: root.title
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.DemiBold
    }
    Text {
        renderType: Style.screenTextRenderType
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
            renderType: Style.screenTextRenderType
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
        anchors.top: heading.bottom
        spacing: 0

        LimitButton {
            id: upper
            objectName: root.name + "Upper"
            parameter: root.maxParameter
            off: control.upperOff
        }
        LimitButton {
            id: lower
            objectName: root.name + "Lower"
            // An upper-only pair has no lower button; it stays hidden.
            SceneObject.active: control.hasLower
            parameter: control.hasLower ? root.minParameter : root.maxParameter
            off: control.lowerOff
        }
    }

    component LimitButton: CircleButton {
        id: button
        property bool off: false
        eventMode: "Custom"
        width: 200
        height: 150
        dialSize: 132
        labelText: ""

        // A switched-off limit reads "Off" in place of its number, except while it is edited.
        Rectangle {
            visible: button.off && !button.logic.isActive
            anchors.horizontalCenter: parent.horizontalCenter
            y: (button.dialSize - height) / 2
            width: button.dialSize * 0.72
            height: width
            radius: width / 2
            color: Style.circleButtonFace

            Text {
                objectName: button.objectName + "Off"
                renderType: Style.screenTextRenderType
                anchors.centerIn: parent
                text: root.offText
                color: Style.circleButtonText
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontTitle
                font.weight: Font.DemiBold
            }
        }
    }
}
