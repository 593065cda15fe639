import QtQuick
import QtQuick.Layouts
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Simulator.Core

// A bench for the settings side in the running application: the mode controller, the settings model and
// the simulator facade, with start and standby bound to the facade, a PEEP control that goes through the
// change queue, and the state, value and clock the facade reports.
Item {
    id: scene
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle { anchors.fill: parent; color: Style.background }

    Item {
        VentilationModeController { id: modes }
        VentilatorModel { id: settings; modeController: modes }
        SimulatorManager { id: facade; ventilatorModel: settings }
    }

    ColumnLayout {
        x: Style.spacing * 2; y: Style.spacing * 2
        spacing: Style.spacing

        RowLayout {
            spacing: Style.spacing
            UIButton { objectName: "StartVentilation"; text: "Start"; onClicked: facade.OnStartVentilator() }
            UIButton { objectName: "Standby"; text: "Standby"; onClicked: facade.OnEnableStandby() }
        }
        UIText {
            objectName: "State"
            text: (facade.revision, (facade.running ? "Running" : "Standby") + ", " + facade.modeName)
        }
        RowLayout {
            spacing: Style.spacing
            UIText { objectName: "Peep"; text: (facade.revision, "PEEP " + facade.valueOf("PEEP")) }
            UIButton {
                objectName: "PeepUp"
                text: "PEEP +1"
                onClicked: facade.setValueOf("PEEP", facade.valueOf("PEEP") + 1)
            }
        }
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
