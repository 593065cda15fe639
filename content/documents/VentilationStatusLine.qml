import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Shell

// One line above the patient until the ventilator screen exists: the selected mode, standby or
// ventilating, the last breath's peak pressure and expired volume, and the control that starts
// ventilation or returns to standby.
Rectangle {
    id: root

    // The scene's facade (start, standby, running) and the screens' connector (mode and outputs).
    property var simulator
    property var connector

    // The outputs change once a breath; reading them twice a second is enough to follow them.
    property string peakPressure: "---"
    property string expiredVolume: "---"

    width: row.implicitWidth + 2 * Style.px(40)
    height: row.implicitHeight + 2 * Style.px(16)
    radius: Style.radius
    color: Style.surface
    border.width: Style.px(2)
    border.color: root.simulator && root.simulator.running ? Style.accent : Style.raised

    Timer {
        interval: 500
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (!root.connector)
                return
            root.peakPressure = root.connector.outputText("MDL_O_PMAX", 0)
            root.expiredVolume = root.connector.outputText("VTE", 0)
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Style.px(40)

        UIText {
            objectName: "StatusMode"
            anchors.verticalCenter: parent.verticalCenter
            text: root.connector ? root.connector.activeModeName : ""
            sizeUnits: 52
            bold: true
        }
        UIText {
            objectName: "StatusState"
            anchors.verticalCenter: parent.verticalCenter
            color: Style.muted
            sizeUnits: 36

            LocalizedTerm {
                term: root.simulator && root.simulator.running ? "Ventilating" : "Standby"
            }
        }
        UIText {
            objectName: "StatusPeakPressure"
            anchors.verticalCenter: parent.verticalCenter
            text: "Ppeak " + root.peakPressure + " cmH2O"
            sizeUnits: 36
        }
        UIText {
            objectName: "StatusExpiredVolume"
            anchors.verticalCenter: parent.verticalCenter
            text: "VTE " + root.expiredVolume + " ml"
            sizeUnits: 36
        }
        UIButton {
            objectName: "ButtonVentilation"
            anchors.verticalCenter: parent.verticalCenter
            onClicked: {
                if (root.simulator.running)
                    root.simulator.OnEnableStandby()
                else
                    root.simulator.OnStartVentilator()
            }

            LocalizedTerm {
                term: root.simulator && root.simulator.running ? "Standby" : "Start ventilation"
            }
        }
    }
}
