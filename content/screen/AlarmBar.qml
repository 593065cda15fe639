import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Alarms
import Pneumora.Screen.Panels

// The alarm bar: hidden with no alarm, it shows the active alarms in turn beside their count and highest
// priority, and opens the alarm buffer.
// It also carries the screen's alarm list, tones and event log, which must hear every alarm and record
// whether a window is open or not, and before any label asks for alarm colours.
Item {
    id: root
    objectName: "AlarmBar"

    // The screen host, with the scene's facade, connector and language.
    property var screen
    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    readonly property alias alarms: alarmList
    readonly property alias tones: alarmTones
    readonly property alias eventLog: log
    // The bar's button, for the store's overlay panels: it opens the Alarms panel on the buffer.
    readonly property alias button: barButton

    AlarmManager {
        id: alarmList
        objectName: "AlarmManager"
        connector: root.screen ? root.screen.connector : null
        alarmColorLp: Style.alarmLow
        alarmColorMp: Style.alarmMedium
        alarmColorHp: Style.alarmHigh
        alarmTextColorLp: Style.alarmTextOnColor
        alarmTextColorMp: Style.alarmTextOnColor
        alarmTextColorHp: Style.alarmTextOnColor
        changeLabelColors: true
        activeAlarmSpacing: Style.screenGap / 2
        inactiveAlarmSpacing: Style.screenGap / 2
    }
    AlarmSoundManager {
        id: alarmTones
        objectName: "AlarmSoundManager"
        simulatorManager: root.screen ? root.screen.simulator : null
        lowSound: Qt.resolvedUrl("../sounds/alarm-low.wav")
        mediumSound: Qt.resolvedUrl("../sounds/alarm-medium.wav")
        highSound: Qt.resolvedUrl("../sounds/alarm-high.wav")
        // From the start of one tone to the start of the next.
        lowPeriod: 16
        mediumPeriod: 8
        highPeriod: 5
    }
    EventLog {
        id: log
        objectName: "EventLog"
        connector: root.screen ? root.screen.connector : null
    }

    Rectangle {
        id: bar
        objectName: "AlarmTopBar"
        anchors.fill: parent
        SceneObject.active: alarmList.barShown
        radius: Style.screenRadius
        color: alarmList.barColor

        // What the rotation alone does not tell: the highest priority among the active alarms, in its
        // colour and marks (three for high, two for medium, one for low), and how many are active.
        Rectangle {
            id: summary
            objectName: "AlarmSummary"
            anchors.left: parent.left
            anchors.leftMargin: Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            width: summaryText.implicitWidth + 2 * Style.screenGap
            height: parent.height - Style.screenGap
            radius: Style.screenRadius
            color: alarmList.severityColor(alarmList.maxSeverity)
            border.width: 2
            border.color: alarmList.severityTextColor(alarmList.maxSeverity)

            Text {
                id: summaryText
                objectName: "AlarmSummaryText"
                renderType: Style.screenTextRenderType
                anchors.centerIn: parent
                text: "!".repeat(alarmList.maxSeverity + 1) + " " + alarmList.activeCount
                color: alarmList.severityTextColor(alarmList.maxSeverity)
                font.family: Style.fontFamily
                font.pixelSize: Style.alarmBarFont
                font.weight: Font.Bold
            }
        }
        Text {
            objectName: "AlarmBarText"
            renderType: Style.screenTextRenderType
            anchors.left: summary.right
            anchors.leftMargin: Style.screenGap
            anchors.right: silence.left
            anchors.rightMargin: Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            text: alarmList.barText
            color: alarmList.barTextColor
            elide: Text.ElideRight
            font.family: Style.fontFamily
            font.pixelSize: Style.alarmBarFont
            font.weight: Font.DemiBold
        }
        Text {
            id: silence
            objectName: "AlarmSilenceText"
            renderType: Style.screenTextRenderType
            anchors.right: parent.right
            anchors.rightMargin: 2 * Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            visible: alarmTones.muted
            text: (texts.language ? texts.current.text("ID_BtnAlarmSilence") : "") + " " + alarmTones.countdownText
            color: alarmList.barTextColor
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
        }
        ButtonWidget {
            id: barButton
            objectName: "AlarmBarButton"
            anchors.fill: parent
            // Opens the Alarms panel on the buffer through the store's overlay panels, which route a panel
            // only after this message.
            onClicked: Navigation.send("SelectModeEnterProxy")

            MouseArea {
                anchors.fill: parent
                onClicked: barButton.click()
                onPressedChanged: barButton.setPressed(pressed)
            }
        }
    }
}
