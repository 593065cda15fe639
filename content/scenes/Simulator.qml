import QtQuick
import Pneumora.Style
import Pneumora.Framework.Events
import Pneumora.Shell
import Pneumora.Simulator.Core
import Pneumora.Simulator.Patient

// The simulator scene. Its content loader brings in the environment with the device of the selected
// model and version, its scenarios and translation tables; the device keys come from the keyboard.
Item {
    objectName: "SimulatorScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    AddressableAssetsManager {
        addressables: "assets/SimulatorAddressables.json"
        environmentId: 1
        loadingType: AddressableScene.Simulator
        loadingTitleString: "Loading the simulator"
        loadingStatusStrings: "assets/LoadingStatusStrings.json"
    }
    HardwareInputEventManager {}

    // The patient: its body data and the scenarios that the content loader brings.
    PatientModel { id: patient; objectName: "PatientModel" }
    ScenarioManager { objectName: "ScenarioManager"; patientModel: patient }
    // The screens' access to the simulation, and the ventilator screen's language.
    SimulatorConnector {}
    LanguageManager {}
}
