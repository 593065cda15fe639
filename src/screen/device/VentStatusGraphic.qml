import QtQuick
import Pneumora.Style
import Pneumora.Screen.Device

// The vent status: oxygenation, CO2 elimination, minute volume and peak pressure, each as a marker
// against the target zone of its alarm limits. While all four lie in their zones a green bar runs
// along the bottom with the time spent in range.
GraphicFrame {
    id: root
    objectName: "VentStatusGraphic"

    title: texts.current.text("ID_CurveParamBtnVentStatus")
    readonly property bool allInRange: oxygenation.withinRange && co2.withinRange && volume.withinRange
                                       && pressure.withinRange

    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    Row {
        id: bars
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.bottom: inRangeBar.top
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.max(16, (parent.width - 4 * 132) / 4)

        VentStatusBar {
            id: oxygenation
            objectName: "VentStatusOxygenation"
            height: parent.height
            label: texts.current.text("ID_Oxygenation")
            output: "MDL_O_SPO2"
            lowSetting: "SpO2_low"
            highSetting: "SpO2_high"
        }
        VentStatusBar {
            id: co2
            objectName: "VentStatusCO2"
            height: parent.height
            label: texts.current.text("ID_CO2elimination")
            output: "MDL_O_ETCO2"
            lowSetting: "PetCO2_low"
            highSetting: "PetCO2_high"
        }
        VentStatusBar {
            id: volume
            objectName: "VentStatusVolume"
            height: parent.height
            label: texts.current.text("ID_ParamExpMinVol")
            output: "MDL_O_V_EXP_MIN"
            lowSetting: "ExpMinVol_low"
            highSetting: "ExpMinVol_high"
        }
        VentStatusBar {
            id: pressure
            objectName: "VentStatusPressure"
            height: parent.height
            label: "Ppeak"
            output: "MDL_O_PMAX"
            lowSetting: "Pressure_low"
            highSetting: "Pressure_high"
        }
    }
    Rectangle {
        id: inRangeBar
        objectName: "VentStatusInRange"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 32
        radius: 8
        color: root.allInRange ? Style.inRange : Style.sliderBar

        Text {
            renderType: Style.screenTextRenderType
            anchors.centerIn: parent
            text: root.allInRange ? oxygenation.timeText : ""
            color: Style.background
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
            font.weight: Font.DemiBold
        }
    }
}
