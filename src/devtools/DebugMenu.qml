import QtQuick
import Pneumora.Style
import Pneumora.DevTools

// The hidden debug menu: a panel at the right edge over the simulator, opened and closed by its key chord.
Item {
    id: menu
    objectName: "DebugMenu"
    property QtObject manager
    property QtObject timeScaleManager
    property QtObject callLogger

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.px(40)
        width: Style.px(820)
        height: content.implicitHeight + 2 * Style.px(36)
        radius: Style.radius
        color: Style.surface
        border.width: Style.px(2)
        border.color: Style.accent

        // Taps on the panel stay on it.
        TapHandler {}

        Column {
            id: content
            anchors.fill: parent
            anchors.margins: Style.px(36)
            spacing: Style.spacing

            Text {
                text: "Debug menu"
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontTitle
                font.bold: true
            }
            Text {
                text: "Control + Shift + F12 closes it."
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
            }

            DebugButton {
                objectName: "DebugStateMachineOutput"
                text: "Breath-phase log: " + (checked ? "on" : "off")
                checked: menu.manager && menu.manager.stateMachineDebug
                onClicked: menu.manager.stateMachineDebug = !menu.manager.stateMachineDebug
            }
            Text {
                objectName: "DebugActiveNode"
                text: "Breath phase: " + (menu.manager && menu.manager.activeNode !== "" ? menu.manager.activeNode : "none")
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontBody
            }

            Text {
                text: "Speed"
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
            }
            Flow {
                width: parent.width
                spacing: Style.px(12)
                Repeater {
                    model: [0, 1, 2, 4, 8, 16]
                    DebugButton {
                        objectName: "DebugSpeed" + modelData
                        text: modelData === 0 ? "Pause" : modelData + "×"
                        checked: menu.timeScaleManager && menu.timeScaleManager.timeScale === modelData
                        onClicked: menu.timeScaleManager.SetTimeScale(modelData)
                    }
                }
            }

            DebugButton {
                objectName: "DebugCallLog"
                text: checked ? "Stop the CSV log of model calls" : "Start the CSV log of model calls"
                checked: menu.callLogger && menu.callLogger.logging
                onClicked: checked ? menu.callLogger.StopLogging() : menu.callLogger.StartLogging()
            }

            Text {
                text: "Patient model"
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
            }
            Repeater {
                model: ["r_mech", "frc_mod", "pt_motiv", "strt_etco2"]
                DebugParameterRow { variableName: modelData }
            }
        }
    }
}
