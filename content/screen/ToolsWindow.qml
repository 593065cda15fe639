import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Simulator.Core
import Pneumora.Screen.Spirex
import Pneumora.Screen.Waveforms
import Pneumora.Screen.Panels

// The Tools window: the inspiratory and expiratory hold with its countdown, and the way to the
// pressure-volume maneuver. Opened by the navigation event "Tools"; "HideTools" closes it.
Item {
    id: root
    objectName: "ToolsWindowHost"

    property var screen
    // The waveforms' curve manager, frozen after a completed hold.
    property var curveManager: WaveformsScreen.curveManager
    readonly property var connector: screen ? screen.connector : null
    // A text of the screen by its id's name; follows a language switch.
    function tr(identifier) {
        return texts.current.text(identifier)
    }

    anchors.fill: parent

    NavigationEvent { name: "ShowTools"; show: [window] }
    Repeater {
        model: ["HideTools", "ShowToolsLarge", "ShowMonitoring", "ShowGraphics", "ShowEvents", "ShowSystems",
                "SelectModeEnterProxy"]
        Item { NavigationEvent { name: modelData; hide: [window] } }
    }

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    // The not-available message of the screen, shown by whoever listens for its name.
    QtObject {
        id: messages
        function showNotAvailableMessage() { Navigation.send("ShowFeatureNotAvailableMessage") }
    }

    ScreenWindow {
        id: window
        objectName: "ToolsWindow"
        name: "Tools"
        title: root.tr("ID_Tools")

        // Outside the page, so that it runs before the window first shows: it readies the hold buttons
        // when it hears the window's view shown.
        VentilatorHoldManeuver {
            id: hold
            objectName: "HoldManeuver"
            connector: root.connector
            userMessageManager: messages
            displayViews: [window]
            curveManager: root.curveManager
        }

        page: Component {
            Column {
                anchors.fill: parent
                spacing: 2 * Style.screenGap

                Row {
                    spacing: Style.screenGap

                    ScreenButton {
                        objectName: "ToolsHoldTab"
                        width: 260
                        text: root.tr("ID_Hold")
                        checked: true
                    }
                    ScreenButton {
                        id: spirexTab
                        objectName: "ToolsSpirexTab"
                        width: 260
                        text: root.tr("ID_Spirex")
                        NavigationButton {
                            id: spirexNavigation
                            event: "ShowToolsLarge"
                        }
                        FeatureValidator {
                            connector: root.connector
                            feature: "Spirex"
                            navigationButton: spirexNavigation
                            button: spirexTab
                            userMessageManager: messages
                        }
                    }
                }

                Row {
                    spacing: 2 * Style.screenGap

                    Repeater {
                        model: [
                            { name: "InspirationHoldButton", text: "ID_InspirationHold", active: hold.inspirationActive, expiration: false },
                            { name: "ExpirationHoldButton", text: "ID_ExpirationHold", active: hold.expirationActive, expiration: true }
                        ]
                        ScreenButton {
                            required property var modelData
                            objectName: modelData.name
                            width: 420
                            height: 140
                            raisedLook: true
                            interactable: hold.buttonsInteractable
                            checked: modelData.active
                            text: root.tr(modelData.text)
                            onClicked: modelData.expiration ? hold.OnExpirationButtonClick() : hold.OnInspirationButtonClick()
                        }
                    }
                    ScreenButton {
                        objectName: "AbortHoldButton"
                        width: 260
                        height: 140
                        raisedLook: interactable
                        text: root.tr("ID_BtnCancel")
                        interactable: hold.started || hold.pending
                        onClicked: hold.OnAbortManeuverClick()
                    }
                }

                // The countdown of a running hold: seconds held, the bar, and the longest hold.
                Item {
                    objectName: "HoldProgress"
                    width: parent.width
                    height: 90
                    visible: hold.fillShown

                    Text {
                        id: current
                        objectName: "HoldCurrentText"
                        renderType: Style.screenTextRenderType
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        text: hold.currentText
                        color: Style.text
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontHeader
                        horizontalAlignment: Text.AlignRight
                    }
                    Rectangle {
                        id: bar
                        anchors.left: current.right
                        anchors.leftMargin: Style.screenGap
                        anchors.right: maximum.left
                        anchors.rightMargin: Style.screenGap
                        anchors.verticalCenter: parent.verticalCenter
                        height: 28
                        radius: 14
                        color: Style.raised

                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(1, hold.fill))
                            height: parent.height
                            radius: parent.radius
                            color: Style.accent
                        }
                    }
                    Text {
                        id: maximum
                        objectName: "HoldMaxText"
                        renderType: Style.screenTextRenderType
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 140
                        text: hold.maxText + " s"
                        color: Style.muted
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontTitle
                    }
                }
            }
        }
    }
}
