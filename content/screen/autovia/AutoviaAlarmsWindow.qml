import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Presenters
import Pneumora.Screen.Alarms
import Pneumora.Screen.Panels
import ".."

// The alarms panel of the closed-loop mode. As the last step of entering the mode it has Cancel and
// Confirm and no Close: the upper pressure limit starts 10 above the closed-loop pressure limit, and every
// limit waits for Confirm, which starts the mode with everything set up before. Opened while the
// mode runs it is the ordinary alarms panel with its Close.
ScreenWindow {
    id: root
    objectName: "AutoviaAlarmsWindow"
    name: "AutoviaAlarms"
    title: (panelTexts.language ? panelTexts.current.text("ID_BtnAlarms") : "") + "  "
           + panelTexts.current.modeName("AKRL")
    // Registered with the screen's composition while active; the overlay panels hide it at once.
    SceneObject.active: true
    shownForComposition: true
    closesItself: false

    property var screen
    readonly property alias panelView: alarmsView
    readonly property var alarms: screen && screen.alarmBar ? screen.alarmBar.alarms : null
    property int alarmsTab: 0
    // Whether the window may open soon: the closed-loop mode is chosen, or its set-up has begun. Its page
    // is then made ahead while hidden, so that its limit controls have started by the time the alarms
    // view, enabled as the window opens, hands them the set-up's limits.
    property bool prepared: false
    Binding on opened {
        when: root.prepared
        value: true
        restoreMode: Binding.RestoreNone
    }

    // A buffer entry asks for its alarm's help.
    signal alarmHelpRequested(string alarmText, string helpText)

    PanelTexts {
        id: panelTexts
        language: root.screen ? root.screen.language : null
    }

    // The views stay outside the page, where the composition finds them at the scene's start; the page
    // hands them its pieces when it is made.
    resources: [
        AlarmsView {
            id: alarmsView
            objectName: "AutoviaAlarmsView"
            resolveId: "autovia"
            closeButton: root.closeButton
            onOpened: {
                if (bound) {
                    root.alarmsTab = openedTab
                }
            }
        },
        AlarmsTabSelectorView {
            id: tabSelector
            resolveId: "autovia"
            tabItems: [
                TabItem { tabType: "Limits1" },
                TabItem { tabType: "Limits2" },
                TabItem { tabType: "Limits3" },
                TabItem { tabType: "Buffer" }
            ]
        }
    ]

    page: Component {
        Item {
            id: pageRoot
            anchors.fill: parent
            Component.onCompleted: {
                alarmsView.rootObject = pageRoot
                // The settings synchronisation hears the edits of buttons made after the start too.
                if (root.screen)
                    root.screen.settingsSync.TakeCircleButtons(pageRoot)
                alarmsView.cancelButton = cancelButton
                alarmsView.confirmButton = confirmButton
                alarmsView.bottomContainer = footer
                alarmsView.pressureAlarm = pages.pressureLimits.control
                alarmsView.otherAlarms = pages.otherLimits
                const tabViews = [pages.limits1, pages.limits2, pages.limits3, pages.bufferPage]
                tabViews.forEach((view, index) => tabSelector.tabItems[index].tabView = view)
            }

            Row {
                id: tabs
                spacing: Style.screenGap
                Repeater {
                    model: ["ID_AlrmTBtnLimits1", "ID_AlrmTBtnLimits2", "ID_AlrmTBtnLimits3", "ID_AlrmTBtnBuffer"]
                    onItemAdded: (index, item) => tabSelector.tabItems[index].tabButton = item
                    ScreenButton {
                        objectName: "AutoviaAlarmsTab" + index
                        width: 220
                        text: pages.text(modelData)
                        checked: root.alarmsTab === index
                        onClicked: root.alarmsTab = index
                    }
                }
            }
            AlarmPages {
                id: pages
                anchors.top: tabs.bottom
                anchors.topMargin: Style.screenGap
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: footer.top
                anchors.bottomMargin: Style.screenGap
                screen: root.screen
                alarms: root.alarms
                alarmsTab: root.alarmsTab
                namePrefix: "Autovia"
                // While the mode is being set up every limit waits for Confirm, so that Cancel leaves them as
                // they were; otherwise they apply as they are set.
                limitsWait: footer.SceneObject.active
                onEntryOpened: (alarmText, helpText) => root.alarmHelpRequested(alarmText, helpText)
            }

            Row {
                id: footer
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Style.screenGap
                ScreenButton {
                    id: cancelButton
                    objectName: "AutoviaAlarmsCancelButton"
                    width: 260
                    text: panelTexts.current.text("ID_BtnCancel")
                }
                ScreenButton {
                    id: confirmButton
                    objectName: "AutoviaAlarmsConfirmButton"
                    width: 260
                    raisedLook: true
                    text: panelTexts.current.text("ID_BtnConfirm")
                }
            }
        }
    }
}
