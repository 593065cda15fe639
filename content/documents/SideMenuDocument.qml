import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The simulator's side menu at the left edge: the toggle, the menu buttons (made by the manager), the
// exit, the simulation controls and the alarm silence with its countdown. Closed, only the strip with
// the toggle stays on screen; the rest of the window lets every tap through to the scene.
SideMenuPanelElement {
    id: panel

    readonly property int stripWidth: Style.touchTarget + 2 * Style.spacing
    // How much of the window's left edge the menu covers now, open, closed to its strip or hidden, so
    // that the ventilator's screen can stand beside it rather than under it.
    readonly property real coveredWidth: panel.visible && panel.opacity > 0 ? Math.max(0, menu.x + menu.width) : 0

    anchors.fill: parent
    opacity: fade.value

    UITransition {
        id: fade
        name: "opacity"
        duration: 220
        easing.type: Easing.OutCubic
        to: panel.classes.includes("pneumora-panel-hidden") ? 0 : 1
    }

    UIElement {
        id: menu
        name: "MenuContainer"
        width: Style.px(420)
        // Inside the screen's safe area, beside and between the desktop's bars.
        y: panel.paddingTop
        height: parent.height - panel.paddingTop - panel.paddingBottom
        x: slide.value + panel.paddingLeft

        UITransition {
            id: slide
            element: menu
            name: "x"
            duration: 260
            easing.type: Easing.OutCubic
            to: menu.classes.includes("menu-closed") ? panel.stripWidth - menu.width : 0
        }

        Rectangle {
            anchors.fill: parent
            color: Style.surface
            Rectangle {
                anchors.right: parent.right
                width: Style.px(2)
                height: parent.height
                color: Style.raised
            }
        }

        // Outside the buttons' container, so that it stays while the menu is closed.
        PneumoraButton {
            name: "ButtonToggleMenu"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing
            y: Style.spacing
            width: Style.touchTarget
            icon: Qt.resolvedUrl("../icons/menu.svg")
            showIcon: true
        }

        Column {
            id: content
            x: Style.spacing
            y: Style.touchTarget + 2 * Style.spacing
            width: parent.width - 2 * Style.spacing
            height: parent.height - y - Style.spacing
            spacing: Style.spacing
            visible: !menu.classes.includes("menu-closed")

            Column {
                objectName: "ButtonsContainer"
                width: parent.width
                spacing: Style.px(8)

                PneumoraMenuButton {
                    name: "ButtonExitApp"
                    width: parent.width
                    text: "Exit"
                }
            }

            Column {
                objectName: "ExtensionContainer"
                width: parent.width
            }

            UIElement {
                name: "ControlButtonsContainer"
                width: parent.width
                height: controls.implicitHeight

                Column {
                    id: controls
                    width: parent.width
                    spacing: Style.spacing

                    Text {
                        width: parent.width
                        text: "Simulation speed"
                        color: Style.muted
                        font.family: Style.fontFamily
                        font.pixelSize: Style.fontSmall
                        elide: Text.ElideRight
                    }
                    PneumoraButtonGroup {
                        name: "TopControlButtonsGroup"
                        width: parent.width
                        spacing: Style.px(12)
                        value: -1
                        texts: "Stop, Pause"
                    }
                    PneumoraButtonGroup {
                        name: "BottomControlButtonsGroup"
                        width: parent.width
                        spacing: Style.px(12)
                        value: 0
                        texts: "1x, 2x, 4x"
                    }
                }
            }

            PneumoraButton {
                id: silence
                name: "ButtonAlarmSilence"
                width: parent.width
                text: "Silence alarms"
                showIcon: true
                icon: Qt.resolvedUrl(countdown.displayed ? "../icons/silence-on.svg" : "../icons/silence.svg")
            }

            UIElement {
                id: countdown
                name: "AlarmCountdownContainer"
                width: parent.width
                height: countdownText.implicitHeight

                Text {
                    id: countdownText
                    objectName: "AlarmSilenceLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "2:00"
                    color: Style.alarmMedium
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontTitle
                }
            }
        }
    }
}
