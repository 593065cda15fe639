import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Alarms
import Pneumora.Screen.Panels

// The Alarms window (three pages of alarm limits and the alarm buffer), the alarm help panel beside it,
// and the Events window with the event log. The alarm list, tones and log themselves live on the alarm
// bar, which stays active; these windows only show them. The Alarms window's pages are made when it first
// opens; the limits themselves live in the connector, which the controls read as they are enabled.
Item {
    id: root
    anchors.fill: parent

    // The screen host, with the scene's facade, connector and language.
    property var screen
    // The sensors, which grey the limits of a sensor that is off.
    property var sensors
    readonly property var alarmBar: screen ? screen.alarmBar : null
    readonly property var alarms: alarmBar ? alarmBar.alarms : null
    readonly property var eventLog: alarmBar ? alarmBar.eventLog : null
    property int alarmsTab: 0
    // The store's alarms panel and its window, for the screen's composition.
    readonly property alias alarmsView: alarmsView
    readonly property alias alarmsWindow: alarmsWindow
    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    // The screen language's text of an id, by the id's name; follows a language switch.
    function text(name) {
        return texts.language ? texts.current.text(name) : ""
    }
    // An event's category in the screen's language, where its tables have a word for it.
    readonly property var logTypeTextIds: ({ "Mode": "ID_EventGroupMode" })
    function logTypeText(logType) {
        const id = logTypeTextIds[logType]
        return id !== undefined ? text(id) : logType
    }
    // The help of one alarm, over whichever alarms panel asked for it.
    function openWarning(alarmText, helpText) {
        warning.open(alarmText, helpText)
    }
    function openAlarms(tab) {
        alarmsTab = tab
        alarmsWindow.view.show()
    }

    // Builds the Alarms panels' presenters when the store's overlay panels are composed.
    AlarmsPanelComposer {
        connector: root.screen ? root.screen.connector : null
    }

    NavigationEvent { name: "ShowAlarms"; onReceived: root.openAlarms(0) }
    NavigationEvent { name: "ShowAlarmsBuffer"; onReceived: root.openAlarms(3) }
    NavigationEvent { name: "ShowEvents"; onReceived: eventsWindow.view.show() }
    // A standby request closes the Alarms panel, as it closes the other panels.
    NavigationEvent {
        name: "ShowActivateStandby"
        onReceived: {
            warning.SceneObject.active = false
            alarmsWindow.view.hide(true)
        }
    }

    ScreenWindow {
        id: alarmsWindow
        objectName: "AlarmsWindow"
        name: "Alarms"
        title: root.text("ID_BtnAlarms")
        shownForComposition: true
        // The pages once made, null before.
        readonly property var pages: pageItem ? pageItem.pages : null

        // The panel as the store's overlay panels show it: on the view's own object, beside the frame's
        // navigation view.
        data: [
            AlarmsView {
                id: alarmsView
                objectName: "AlarmsView"
                resolveId: ""
                overlayButton: null
                closeButton: alarmsWindow.closeButton
                pressureAlarm: alarmsWindow.pages ? alarmsWindow.pages.pressureLimits.control : null
                onOpened: {
                    if (bound) {
                        root.alarmsTab = openedTab
                    }
                }
            }
        ]

        AlarmsTabSelectorView {
            id: tabSelector
            resolveId: ""
            tabItems: [
                TabItem { tabType: "Limits1"; tabView: alarmsWindow.pages ? alarmsWindow.pages.limits1 : null },
                TabItem { tabType: "Limits2"; tabView: alarmsWindow.pages ? alarmsWindow.pages.limits2 : null },
                TabItem { tabType: "Limits3"; tabView: alarmsWindow.pages ? alarmsWindow.pages.limits3 : null },
                TabItem { tabType: "Buffer"; tabView: alarmsWindow.pages ? alarmsWindow.pages.bufferPage : null }
            ]
        }

        Row {
            id: tabs
            spacing: Style.screenGap
            Repeater {
                id: tabButtons
                model: ["ID_AlrmTBtnLimits1", "ID_AlrmTBtnLimits2", "ID_AlrmTBtnLimits3", "ID_AlrmTBtnBuffer"]
                onItemAdded: (index, item) => tabSelector.tabItems[index].tabButton = item
                ScreenButton {
                    objectName: "AlarmsTab" + index
                    width: 220
                    text: root.text(modelData)
                    checked: root.alarmsTab === index
                    onClicked: root.alarmsTab = index
                }
            }
        }

        page: Component {
            Item {
                readonly property alias pages: pages

                AlarmPages {
                    id: pages
                    anchors.fill: parent
                    anchors.topMargin: tabs.height + Style.screenGap
                    screen: root.screen
                    alarms: root.alarms
                    alarmsTab: root.alarmsTab
                    onEntryOpened: (alarmText, helpText) => warning.open(alarmText, helpText)
                }
                // The limits of a sensor that is off are greyed from the start, and the settings
                // synchronisation hears the edits of the limits' buttons too.
                Component.onCompleted: {
                    if (root.sensors) {
                        root.sensors.TakeAlarmControls()
                    }
                    if (root.screen) {
                        root.screen.settingsSync.TakeCircleButtons(this)
                    }
                }
            }
        }
    }

    // The help of one alarm, opened from any buffer entry; above the Alarms window.
    Item {
        id: warning
        objectName: "AlarmWarningPanel"
        SceneObject.active: false
        anchors.centerIn: parent
        width: 900
        height: 420

        property string alarmText
        property string helpText
        function open(text, help) {
            alarmText = text
            helpText = help
            SceneObject.active = true
        }

        MouseArea {
            anchors.fill: parent
        }
        FramedTile {
            anchors.fill: parent
            color: Style.raised
            frameColor: Style.accent
            seeThrough: warning.opacity < 1
        }
        Text {
            objectName: "AlarmWarningText"
            renderType: Style.screenTextRenderType
            x: 2 * Style.screenGap
            y: 2 * Style.screenGap
            width: parent.width - 4 * Style.screenGap - Style.screenTouchTarget
            text: warning.alarmText
            wrapMode: Text.WordWrap
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "AlarmWarningHelpText"
            renderType: Style.screenTextRenderType
            x: 2 * Style.screenGap
            y: 120
            width: parent.width - 4 * Style.screenGap
            text: warning.helpText
            wrapMode: Text.WordWrap
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
            lineHeight: 1.2
        }
        ScreenButton {
            objectName: "AlarmWarningClose"
            raisedLook: true
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Style.screenGap
            width: 220
            text: root.text("ID_Close")
            onClicked: warning.SceneObject.active = false
        }
    }

    ScreenWindow {
        id: eventsWindow
        objectName: "EventsWindow"
        name: "Events"
        openedBy: "ShowEvents"
        title: root.text("ID_BtnEvents")

        ListView {
            id: eventList
            objectName: "EventLogList"
            anchors.fill: parent
            clip: true
            spacing: 4
            model: root.eventLog ? root.eventLog.entries : null
            delegate: Rectangle {
                objectName: "EventLogEntry" + index
                width: eventList.width
                height: Style.eventRowHeight
                radius: 6
                color: Style.raised
                border.width: model.severity > 0 ? 2 : 0
                border.color: model.severity > 0 ? root.alarms.severityColor(model.severity - 1) : "transparent"

                Text {
                    objectName: "EventLogEntryTime" + index
                    renderType: Style.screenTextRenderType
                    x: Style.screenGap
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.timeText
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontSmall
                }
                Text {
                    renderType: Style.screenTextRenderType
                    x: 150
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.logTypeText(model.logType)
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontSmall
                }
                Text {
                    objectName: "EventLogEntryText" + index
                    renderType: Style.screenTextRenderType
                    x: 260
                    width: parent.width - x - Style.screenGap
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.logText
                    elide: Text.ElideRight
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontBody
                }
            }
        }
    }
}
