import QtQuick
import Pneumora.Style
import Pneumora.Screen.Waveforms

// A loop panel: the loop of the current breath on black, its channel names and scales, and beside it
// the values that belong to the loop.
Rectangle {
    id: panel

    property CurveManager manager
    property var connector
    property int loopType: 0
    // A tap opens the panel menu; loops cannot be frozen.
    signal tapped()

    color: "transparent"
    clip: true

    RoundedTile {
        anchors.fill: parent
        color: Style.curveBackground
    }

    // The values of each loop type: output, caption, unit, decimals.
    readonly property var valueSets: [
        [["Cstat", "Cstat", "ml/cmH2O", 0], ["VTE", "VTE", "ml", 0], ["MDL_O_PMAX", "Ppeak", "cmH2O", 0]],
        [["MDL_O_PMAX", "Ppeak", "cmH2O", 0], ["MDL_O_F_MX_INSP", "Insp flow", "l/min", 0],
         ["MDL_O_R_INSP", "Rinsp", "cmH2O/l/s", 0]],
        [["VTE", "VTE", "ml", 0], ["MDL_O_F_MX_EXP", "Exp flow", "l/min", 0], ["MDL_O_RC_EXP", "RCexp", "s", 2]],
        [["MDL_O_ETCO2", "PetCO2", "mmHg", 0], ["MDL_O_V_EXP_CO2", "VeCO2", "ml", 0],
         ["MDL_O_CO2_SLOPE", "slopeCO2", "", 2]],
        [["FetCO2", "FetCO2", "%", 1], ["MDL_O_CO2_ELIM", "V'CO2", "ml/min", 0], ["VDaw", "VDaw", "ml", 0]],
        [["MDL_PES_MAX", "Pes max", "cmH2O", 0], ["MDL_PES_MIN", "Pes min", "cmH2O", 0],
         ["MDL_PES_P01", "P0.1", "cmH2O", 1]],
        [["MDL_O_P_TP_I", "Ptp insp", "cmH2O", 0], ["MDL_O_P_TP_E", "Ptp exp", "cmH2O", 0],
         ["MDL_O_PTP", "PTP", "cmH2O s", 0]]
    ]
    readonly property var values: loopType >= 0 && loopType < valueSets.length ? valueSets[loopType] : []

    LoopDisplay {
        id: loop
        objectName: panel.objectName + "Loop"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(1024, parent.width - valuesColumn.width - 16)
        manager: panel.manager
        loopType: panel.loopType

        Text {
            id: loopTitle
            objectName: panel.objectName + "Title"
            renderType: Style.screenTextRenderType
            x: 16
            y: 6
            text: loop.horizontalName + " / " + loop.verticalName
            color: loop.color
            font.family: Style.fontFamily
            font.pixelSize: Style.waveformName
            font.weight: Font.DemiBold
        }
        Text {
            renderType: Style.screenTextRenderType
            anchors.left: loopTitle.right
            anchors.leftMargin: 12
            anchors.baseline: loopTitle.baseline
            text: loop.verticalUnit
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.waveformLabel
        }
        Repeater {
            model: loop.labels
            Text {
                renderType: Style.screenTextRenderType
                required property var modelData
                readonly property bool vertical: modelData.kind === "vertical"
                readonly property bool unit: modelData.kind === "horizontalUnit"
                text: modelData.text
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.waveformLabel
                x: vertical || unit ? modelData.x - width : modelData.x - width / 2
                y: vertical ? modelData.y - height / 2 : (unit ? modelData.y - height : modelData.y)

                // The unit sits where a setting's line may pass; it is written over the line, not through it.
                Rectangle {
                    objectName: "UnitBackground"
                    visible: parent.unit
                    z: -1
                    anchors.fill: parent
                    anchors.margins: -2
                    color: Style.curveBackground
                }
            }
        }
    }

    Column {
        id: valuesColumn
        objectName: panel.objectName + "Values"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        spacing: 10

        Repeater {
            model: panel.values
            Column {
                required property var modelData
                width: valuesColumn.width
                Text {
                    renderType: Style.screenTextRenderType
                    text: modelData[1] + (modelData[2].length > 0 ? "  " + modelData[2] : "")
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.waveformLabel
                    elide: Text.ElideRight
                    width: parent.width
                }
                Text {
                    renderType: Style.screenTextRenderType
                    text: panel.connector ? (panel.connector.revision, panel.connector.outputText(modelData[0], modelData[3])) : "---"
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontBody
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: panel.tapped()
    }
}
