import QtQuick
import QtQuick.Layouts
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Simulator.Core
import Pneumora.Simulator.Patient

// A bench for the settings side in the running application: the mode controller, the settings model and
// the simulator facade, reached by a screen through the connector. Start and standby are bound to the
// facade; the PEEP control and the mode choice go through the connector and the change queue.
Item {
    id: scene
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle { anchors.fill: parent; color: Style.background }

    Item {
        VentilationModeController { id: modes }
        PatientModel { id: patient }
        VentilatorModel { id: settings; modeController: modes; patient: patient }
        SimulatorManager { id: facade; ventilatorModel: settings }
    }
    SimulatorConnector { id: connector }
    LanguageManager {}

    ColumnLayout {
        x: Style.spacing * 2; y: Style.spacing * 2
        spacing: Style.spacing

        RowLayout {
            spacing: Style.spacing
            UIButton { objectName: "StartVentilation"; text: "Start"; onClicked: facade.OnStartVentilator() }
            UIButton { objectName: "Standby"; text: "Standby"; onClicked: facade.OnEnableStandby() }
            UIButton { objectName: "SelectPCMV"; text: "PCMV"; onClicked: connector.selectMode("PCMV") }
        }
        UIText {
            objectName: "State"
            text: (facade.revision, (facade.running ? "Running" : "Standby") + ", " + connector.activeModeName)
        }
        RowLayout {
            spacing: Style.spacing
            UIText { objectName: "Peep"; text: { connector.revision; return "PEEP " + connector.parameterText("PEEP") } }
            UIButton {
                objectName: "PeepUp"
                text: "PEEP +1"
                onClicked: connector.setParameter("PEEP", Number(connector.parameterText("PEEP")) + 1)
            }
        }
        UIText { objectName: "Rate"; text: { connector.revision; return "Rate " + connector.parameterText("Rate") } }
        UIText { objectName: "LogText"; text: connector.lastLogText; color: Style.muted }
        UIText {
            id: clock
            objectName: "Clock"
            function refresh() {
                text = facade.running ? "Ventilating " + facade.ventilationSeconds().toFixed(1) + " s"
                                      : "Standby " + facade.standbySeconds().toFixed(1) + " s"
            }
            Timer { interval: 100; running: true; repeat: true; onTriggered: clock.refresh() }
        }
    }
}
