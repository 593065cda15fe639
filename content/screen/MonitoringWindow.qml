import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Device

// The Monitoring window: every monitored value of the last breath, in groups of pressures, volumes and
// flows, times and rates, and gases and lung mechanics.
Item {
    id: root
    anchors.fill: parent

    // The screen host, with the scene's facade, connector and language.
    property var screen

    NavigationEvent {
        name: "ShowMonitoring"
        show: [window.view]
    }
    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    ScreenWindow {
        id: window
        objectName: "MonitoringWindow"
        name: "Monitoring"
        openedBy: "ShowMonitoring"
        title: texts.current.text("ID_BtnMonitoring")

        page: Component {
            // The Loader stretches the page to the window; the grid is centred within it at its own size.
            Item {
                MonitoredValueGrid {
                    anchors.centerIn: parent
                    columns: 6
                    tileWidth: 228
                    tileHeight: 104
                    textSource: texts
                    measuring: root.screen && root.screen.simulator ? root.screen.simulator.running : false
                    // The simulated oximeter gives saturation and pulse only; the perfusion index and the other
                    // oximetry values have no tile, rather than a 0 that no patient with a pulse has.
                    values: [
                        { name: "Ppeak", output: "MDL_O_PMAX", unit: "cmH2O", decimals: 0 },
                        { name: "Pmean", output: "MDL_O_P_MEAN", unit: "cmH2O", decimals: 0 },
                        { name: "Pplateau", output: "MDL_O_P_PLAT", unit: "cmH2O", decimals: 0 },
                        { name: "PEEP", output: "PEEP", unit: "cmH2O", decimals: 0 },
                        { name: "AutoPEEP", output: "MDL_O_INTR_PEEP", unit: "cmH2O", decimals: 0 },
                        { name: "Pinsp", output: "Pinsp", unit: "cmH2O", decimals: 0 },
                        { name: "VTE", output: "VTE", unit: "ml", decimals: 0 },
                        { name: "VTI", output: "MDL_O_VT_INSP", unit: "ml", decimals: 0 },
                        { name: "VTESpont", output: "VTESpont", unit: "ml", decimals: 0 },
                        { name: "ExpMinVol", output: "MDL_O_V_EXP_MIN", unit: "l/min", decimals: 1 },
                        { name: "MVSpont", output: "MDL_O_V_EXP_MIN_S", unit: "l/min", decimals: 1 },
                        { name: "MVLeak", output: "MDL_O_MV_LEAK", unit: "l/min", decimals: 1 },
                        { name: "fTotal", output: "MDL_O_F_TOTAL", unit: "b/min", decimals: 0 },
                        { name: "fSpont", output: "MDL_O_F_SPONT", unit: "b/min", decimals: 0 },
                        { name: "fControl", output: "MDL_O_F_CONTROL", unit: "b/min", decimals: 0 },
                        { name: "I:E", output: "I_2_E", unit: "", decimals: 2 },
                        { name: "TI", output: "MDL_O_T_INSP", unit: "s", decimals: 2 },
                        { name: "TE", output: "MDL_O_T_EXP", unit: "s", decimals: 2 },
                        { name: "Insp flow", textId: "ID_ParamInspFlow", output: "MDL_O_F_MX_INSP", unit: "l/min", decimals: 0 },
                        { name: "Exp flow", textId: "ID_ParamExpFlow", output: "MDL_O_F_MX_EXP", unit: "l/min", decimals: 0 },
                        { name: "Cstat", output: "Cstat", unit: "ml/cmH2O", decimals: 0 },
                        { name: "Rinsp", output: "MDL_O_R_INSP", unit: "cmH2O/l/s", decimals: 0 },
                        { name: "RCexp", output: "MDL_O_RC_EXP", unit: "s", decimals: 2 },
                        { name: "P0.1", output: "MDL_O_P01", unit: "cmH2O", decimals: 1 },
                        { name: "RSB", output: "MDL_O_RSB_MONI", unit: "b/min/l", decimals: 0 },
                        { name: "Oxygen", textId: "ID_ControlOxygen", output: "MDL_O_OXYGEN", unit: "%", decimals: 0 },
                        { name: "PetCO2", output: "MDL_O_ETCO2", unit: "mmHg", decimals: 0 },
                        { name: "FetCO2", output: "FetCO2", unit: "%", decimals: 1 },
                        { name: "V'CO2", output: "MDL_O_CO2_ELIM", unit: "ml/min", decimals: 0 },
                        { name: "VDaw", output: "VDaw", unit: "ml", decimals: 0 },
                        { name: "SpO2", output: "MDL_O_SPO2", unit: "%", decimals: 0 },
                        { name: "Pulse", textId: "ID_Pulse", output: "MDL_O_PULSE_OUT", unit: "b/min", decimals: 0 },
                        { name: "SpO2/FiO2", output: "MDL_O_SPO2_FIO2", unit: "", decimals: 0 },
                        { name: "WOB", output: "MDL_O_WOB", unit: "J/l", decimals: 1 },
                        { name: "PTP", output: "MDL_O_PTP", unit: "cmH2O s", decimals: 0 }
                    ]
                }
            }
        }
    }
}
