import QtQuick
import Pneumora.Style
import Pneumora.Screen.Controls

// One monitored value: name and unit above, the upper and lower alarm limits with their marks at the
// left, the value at the right. While one of its alarms is active the frame, and the labels of that
// output or limit, take the alarm's colour.
Rectangle {
    id: tile

    property string output
    property int decimals: 0
    // The name's and the unit's text ids, by name ("ID_ParamPpeak").
    property string labelName
    property string unitName
    // Alarm-limit settings; empty for a value without limits.
    property string upperLimit
    property string lowerLimit
    property var alarms: []
    // In standby the device measures nothing, so it shows no value: neither the last ventilated breath's
    // nor the one the patient model breathes at its start.
    readonly property bool measuring: root.screen && root.screen.simulator ? root.screen.simulator.running : false

    objectName: "Monitor_" + output
    width: parent ? parent.width : 300
    height: root.tileHeight
    radius: Style.screenRadius
    color: "transparent"

    RoundedTile {
        anchors.fill: parent
    }
    // The frame that lights up with the tile's alarms: the colour changer sets its `color`.
    Item {
        id: frameColor
        property color color: "transparent"
    }
    AlarmColorChanger {
        targetImage: frameColor
        alarms: tile.alarms
    }
    Rectangle {
        objectName: "Frame"
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: 3
        border.color: frameColor.color
    }

    Text {
        id: name
        objectName: "Name"
        renderType: Style.screenTextRenderType
        x: Style.screenGap
        y: Style.screenGap / 2
        width: parent.width * 0.62
        elide: Text.ElideRight
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.Medium
        color: Style.muted
        TranslatedLabel { languageName: tile.labelName; targetText: name }
    }
    Text {
        id: unit
        objectName: "Unit"
        renderType: Style.screenTextRenderType
        anchors.right: parent.right
        anchors.rightMargin: Style.screenGap
        y: Style.screenGap / 2 + 4
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
        color: Style.muted
        TranslatedLabel { languageName: tile.unitName; targetText: unit }
    }

    Column {
        visible: tile.upperLimit !== ""
        x: Style.screenGap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.screenGap / 2
        spacing: 2
        LimitRow { id: upper; limitToDisplay: "Max"; setting: tile.upperLimit; markType: "LimitTop"; objectName: "UpperLimit" }
        LimitRow { id: lower; limitToDisplay: "Min"; setting: tile.lowerLimit; markType: "LimitBottom"; objectName: "LowerLimit" }
    }

    Text {
        id: value
        objectName: "Value"
        renderType: Style.screenTextRenderType
        anchors.right: parent.right
        anchors.rightMargin: Style.screenGap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width * 0.6
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        font.family: Style.fontFamily
        font.pixelSize: Math.min(Style.screenFontValue, tile.height * 0.58)
        font.weight: Font.DemiBold
        color: Style.text
        opacity: tile.measuring ? 1 : 0
        ModelOutputLabel { modelOutputType: tile.output; decimals: tile.decimals; targetText: value }
    }
    Text {
        objectName: "StandbyValue"
        renderType: Style.screenTextRenderType
        visible: !tile.measuring
        anchors.right: value.right
        anchors.bottom: value.bottom
        text: "---"
        color: Style.muted
        font: value.font
    }

    component LimitRow: Row {
        id: row
        property string limitToDisplay
        property string setting
        property string markType
        spacing: 6
        visible: setting !== ""
        height: limitText.height

        // The limit's mark: its sprite is the alarm list's marker while the alarm is active.
        Rectangle {
            id: mark
            objectName: "Mark"
            property var sprite: Style.muted
            width: 4
            height: limitText.height * 0.7
            anchors.verticalCenter: parent.verticalCenter
            radius: 2
            color: sprite !== undefined && sprite !== null && sprite !== "" ? sprite : Style.muted
            AlarmSpriteSwapper { targetImage: mark; alarms: tile.alarms; alarmSpriteType: row.markType }
        }
        Text {
            id: limitText
            objectName: "Text"
            renderType: Style.screenTextRenderType
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
            color: Style.muted
            VentilatorLimitLabel {
                id: label
                enabled: row.setting !== ""
                limitToDisplay: row.limitToDisplay
                ventilatorParameterType: row.setting
                inhibitText: 332
                targetText: limitText
            }
        }
    }
}
