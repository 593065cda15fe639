import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Alarms
import Pneumora.Screen.Panels

// The clock and the ventilation time, with the "i" icon that tells that ended alarms are stored.
Item {
    id: root
    objectName: "ClockBox"

    // The screen host, with the scene's facade, connector and language.
    property var screen

    ScreenClock {
        id: clock
        connector: root.screen ? root.screen.connector : null
        alarms: alarmBar ? alarmBar.alarms : null
    }
    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    // The alarm bar carries the screen's alarm list.
    readonly property var alarmBar: root.screen ? root.screen.alarmBar : null

    RoundedTile {
        anchors.fill: parent
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 2 * Style.screenGap
        anchors.right: parent.right
        anchors.rightMargin: 2 * Style.screenGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            objectName: "ClockTime"
            renderType: Style.screenTextRenderType
            text: clock.timeText
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "VentilationTime"
            renderType: Style.screenTextRenderType
            text: {
                if (!texts.language) {
                    return ""
                }
                return clock.ventilating ? texts.current.text("ID_VentilationTime") + " " + clock.ventilationText
                                         : texts.current.text("ID_EventGroupStandby")
            }
            width: parent.width
            // Long hours and the German wording shrink to fit the box rather than run out of it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.screenFontSmall * 0.7
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
    }
    Rectangle {
        objectName: "AlarmInfoIcon"
        SceneObject.active: clock.inactiveAlarmsStored
        // Beside the clock, above the longer ventilation time.
        anchors.right: parent.right
        anchors.rightMargin: 2 * Style.screenGap
        anchors.top: parent.top
        anchors.topMargin: Style.screenGap / 2
        width: 36
        height: 36
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: Style.accent

        Text {
            renderType: Style.screenTextRenderType
            anchors.centerIn: parent
            text: "i"
            color: Style.accent
            font.family: Style.fontFamily
            font.pixelSize: 24
            font.weight: Font.Bold
            font.italic: true
        }
    }
}
