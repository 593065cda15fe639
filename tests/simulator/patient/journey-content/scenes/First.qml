import QtQuick
import QtQuick.Layouts
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Simulator.Patient

// A bench for the patient side in the running application: the patient and the scenario manager, a
// control that starts the patient model, the scenario list the library reports, and the speed chooser.
Item {
    id: scene
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle { anchors.fill: parent; color: Style.background }

    PatientModel { id: patient }
    ScenarioManager { id: scenarios; patientModel: patient }
    TimeScaleManager {
        id: speed
        speedOptions: options
        time1Toggle: speed1; time2Toggle: speed2; time4Toggle: speed4
        time1Text: label1; time2Text: label2; time4Text: label4
        enabledTextColor: Style.text; disabledTextColor: Style.muted
        currentSpeedText: currentSpeed
    }

    ColumnLayout {
        x: Style.spacing * 2; y: Style.spacing * 2
        spacing: Style.spacing

        UIButton {
            objectName: "StartPatient"
            text: "Start patient"
            onClicked: scenarios.StartPatientModel(0)
        }
        UIText { objectName: "PatientState"; text: scenarios.modelReady ? "Patient ready" : "Patient not started" }
        UIText {
            objectName: "Patient"
            text: patient.heightCm + " cm, " + (patient.gender === 1 ? "female" : "male") + ", IBW "
                  + patient.ibw.toFixed(1) + " kg"
        }
        UIText { objectName: "Scenarios"; text: scenarios.scenarioNames.join(" | ") }
        UIText { objectName: "CurrentScenario"; text: "Scenario " + scenarios.currentScenario }

        RowLayout {
            spacing: Style.spacing
            UIButton { objectName: "SpeedButton"; text: "Speed"; onClicked: speed.OnTimeButtonClick() }
            UIText { id: currentSpeed; objectName: "CurrentSpeed" }
            UIButton { objectName: "Pause"; text: "Pause"; onClicked: speed.OnPauseButtonClick() }
        }
        RowLayout {
            id: options
            objectName: "SpeedOptions"
            spacing: Style.spacing
            UIToggle { id: speed1; objectName: "Speed1"; onValueNotified: speed.SetTimeScale(1) }
            UIText { id: label1; text: "1x" }
            UIToggle { id: speed2; objectName: "Speed2"; onValueNotified: speed.SetTimeScale(2) }
            UIText { id: label2; text: "2x" }
            UIToggle { id: speed4; objectName: "Speed4"; onValueNotified: speed.SetTimeScale(4) }
            UIText { id: label4; text: "4x" }
        }
    }
}
