import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Controls

// The monitored values of the active mode, with their alarm limits: one set of tiles per group of
// modes and a fallback set. Each tile shows the value's name, unit and number, its upper and lower
// alarm limits with their marks, and takes the alarm's colour while one of its alarms is active.
Item {
    id: root
    objectName: "MonitorColumn"

    // The screen host, with the scene's facade, connector and language.
    property var screen

    readonly property real tileHeight: (height - 5 * Style.screenGap / 2) / 6

    ModeMonitoringLabelsManager {
        modeObjectsList: [
            ModeObjects { modes: ["PCMV", "PSIMV", "TWINLO", "APRV"]; objects: [pressureSet] },
            ModeObjects { modes: ["CMV", "SIMV", "XJVCMV", "XJVSIMV"]; objects: [volumeSet] },
            ModeObjects { modes: ["SPONT", "NIV", "NIV_ST", "NCPAP_PS", "KRL", "AKRL"]; objects: [spontaneousSet] }
        ]
        fallbackModeObjects: [fallbackSet]
    }

    component Ppeak: MonitorTile {
        output: "MDL_O_PMAX"; labelName: "ID_ParamPpeak"; unitName: "ID_PtUnitPressurecmH20"
        upperLimit: "Pressure_high"; lowerLimit: "Pressure_low"; alarms: ["PAW_HIGH", "PAW_LOW", "P_LIMITED"]
    }
    component ExpMinVol: MonitorTile {
        output: "MDL_O_V_EXP_MIN"; decimals: 1; labelName: "ID_ParamExpMinVol"; unitName: "ID_PtUnitslpermin"
        upperLimit: "ExpMinVol_high"; lowerLimit: "ExpMinVol_low"; alarms: ["MINVOL_HIGH", "MINVOL_LOW"]
    }
    component Vte: MonitorTile {
        output: "MDL_O_VT"; labelName: "ID_ParamVTE"; unitName: "ID_PtUnitml"
        upperLimit: "Vt_high"; lowerLimit: "Vt_low"; alarms: ["VT_HIGH", "VT_LOW"]
    }
    component FTotal: MonitorTile {
        output: "MDL_O_RR_TOTAL"; labelName: "ID_ParamfTotal"; unitName: "ID_PtUnitbpermin"
        upperLimit: "fTotal_high"; lowerLimit: "fTotal_low"; alarms: ["RATE_HIGH", "RATE_LOW"]
    }
    component PetCO2: MonitorTile {
        output: "MDL_O_ETCO2"; labelName: "ID_PetCO2"; unitName: "ID_PtUnitmmHg"
        upperLimit: "PetCO2_high"; lowerLimit: "PetCO2_low"; alarms: ["PETCO2_HIGH", "PETCO2_LOW"]
    }
    component SpO2: MonitorTile {
        output: "MDL_O_SPO2"; labelName: "ID_SpO2"; unitName: "ID_PtUnitPercentage"
        upperLimit: "SpO2_high"; lowerLimit: "SpO2_low"; alarms: ["SPO2_HIGH", "SPO2_LOW", "SPO2_LOW_HIGHPRIO"]
    }
    component Pulse: MonitorTile {
        output: "MDL_O_PULSE_OUT"; labelName: "ID_Pulse"; unitName: "ID_PtUnitbpermin"
        upperLimit: "Pulse_high"; lowerLimit: "Pulse_low"; alarms: ["PULSE_HIGH", "PULSE_LOW"]
    }

    // A mode's set of tiles, made the first time it shows: the sets of the modes not run cost nothing.
    component MonitorSet: Item {
        id: set
        property Component tiles
        // Follows the set's visibility until it first shows after the scene's start, and stays then.
        property bool made: visible
        onVisibleChanged: if (visible) made = true
        anchors.fill: parent
        Loader {
            anchors.fill: parent
            active: set.made
            sourceComponent: set.tiles
        }
    }

    MonitorSet {
        id: pressureSet
        objectName: "PressureMonitorSet"
        tiles: Column {
            spacing: Style.screenGap / 2
            Ppeak {}
            ExpMinVol {}
            Vte {}
            FTotal {}
            PetCO2 {}
            SpO2 {}
        }
    }
    MonitorSet {
        id: volumeSet
        objectName: "VolumeMonitorSet"
        SceneObject.active: false
        tiles: Column {
            spacing: Style.screenGap / 2
            Ppeak {}
            MonitorTile { output: "MDL_O_P_PLAT"; labelName: "ID_ParamPplateau"; unitName: "ID_PtUnitPressurecmH20" }
            ExpMinVol {}
            Vte {}
            FTotal {}
            SpO2 {}
        }
    }
    MonitorSet {
        id: spontaneousSet
        objectName: "SpontaneousMonitorSet"
        SceneObject.active: false
        tiles: Column {
            spacing: Style.screenGap / 2
            Ppeak {}
            ExpMinVol {}
            Vte {}
            FTotal {}
            MonitorTile { output: "MDL_O_F_SPONT"; labelName: "ID_ParamfSpont"; unitName: "ID_PtUnitbpermin" }
            SpO2 {}
        }
    }
    MonitorSet {
        id: fallbackSet
        objectName: "FallbackMonitorSet"
        SceneObject.active: false
        tiles: Column {
            spacing: Style.screenGap / 2
            Ppeak {}
            ExpMinVol {}
            FTotal {}
            PetCO2 {}
            SpO2 {}
            Pulse {}
        }
    }
}
