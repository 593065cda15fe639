import QtQuick
import Pneumora.Style
import Pneumora.Screen.Device

// A square of eight monitored values for a graphics slot.
GraphicFrame {
    id: root
    objectName: "MonitoringGraphic"

    title: texts.current.text("ID_BtnMonitoring")

    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    MonitoredValueGrid {
        anchors.top: parent.top
        anchors.topMargin: 36
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        measuring: root.screen && root.screen.simulator ? root.screen.simulator.running : false
        tileWidth: (root.width - 2 * root.padding - spacing) / 2
        tileHeight: (root.height - 2 * root.padding - 36 - 3 * spacing) / 4
        values: [
            { name: "Ppeak", output: "MDL_O_PMAX", unit: "cmH2O", decimals: 0 },
            { name: "Pmean", output: "MDL_O_P_MEAN", unit: "cmH2O", decimals: 0 },
            { name: "PEEP", output: "PEEP", unit: "cmH2O", decimals: 0 },
            { name: "VTE", output: "VTE", unit: "ml", decimals: 0 },
            { name: "ExpMinVol", output: "MDL_O_V_EXP_MIN", unit: "l/min", decimals: 1 },
            { name: "fTotal", output: "MDL_O_F_TOTAL", unit: "b/min", decimals: 0 },
            { name: "PetCO2", output: "MDL_O_ETCO2", unit: "mmHg", decimals: 0 },
            { name: "SpO2", output: "MDL_O_SPO2", unit: "%", decimals: 0 }
        ]
    }
}
