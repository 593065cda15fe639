import QtQuick
import QtQuick.Layouts
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Simulator.Core
import Pneumora.Simulator.Patient
import Pneumora.Simulator.Engine

// A bench for the breath engine in the running application: the settings side and the patient, the breath
// controller joined to them, the breath state machine with the delivered graphs and the alarm monitor.
// Start and standby are the facade's.
Item {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle { anchors.fill: parent; color: Style.background }

    Item {
        VentilationModeController { id: modes }
        PatientModel { id: patient }
        VentilatorModel { id: settings; modeController: modes; patient: patient }
        SimulatorManager { id: facade; ventilatorModel: settings }
        BreathEngineLink { id: link; simulatorManager: facade; ventilatorModel: settings; patientModel: patient }
        VentilatorAlarmsManager { id: alarms }
        BreathStateMachine {
            objectName: "BreathStateMachine"
            breathEngineLink: link
            simulatorManager: facade
            ventilatorModel: settings
            patientModel: patient
            alarmsManager: alarms
        }
    }
    SimulatorConnector { id: connector }

    RowLayout {
        x: Style.spacing * 2; y: Style.spacing * 2
        spacing: Style.spacing
        UIButton { objectName: "StartVentilation"; text: "Start"; onClicked: facade.OnStartVentilator() }
        UIButton { objectName: "Standby"; text: "Standby"; onClicked: facade.OnEnableStandby() }
    }
}
