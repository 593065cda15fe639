import QtQuick
import Pneumora.Style
import Pneumora.Screen.Autovia

// The CO2-elimination target graph, PetCO2 over peak pressure: the green zone is the PetCO2 target at
// each peak pressure, left of it PetCO2 is too low (the patient is over-ventilated), right of it too high; above
// the peak-pressure limit the graph is dimmed and the red line is the upper pressure alarm. The white
// marker is the patient now.
Item {
    id: root

    property var texts
    readonly property var graph: logic.graph

    CO2EliminationGraphView {
        id: logic
    }

    GraphAxes {
        objectName: "CO2Graph"
        y: 46
        width: parent.width
        height: parent.height - y
        xMin: 0; xMax: 100; yMin: 0; yMax: 50
        xTicks: [0, 20, 40, 60, 80, 100]
        yTicks: [0, 10, 20, 30, 40, 50]
        xCaption: "PetCO2 (mmHg)"
        yCaption: "Ppeak (cmH2O)"

        GraphZone { points: root.graph.lowZone || []; color: Style.autoviaLow }
        GraphZone { points: root.graph.targetZone || []; color: Style.autoviaTarget }
        GraphZone { points: root.graph.highZone || []; color: Style.autoviaHigh }
        Rectangle {
            width: parent.width
            height: Math.max(0, (root.graph.bandTop || 0) * parent.height)
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Rectangle {
            objectName: "CO2PressureAlarm"
            visible: root.graph.alarmShown === true
            y: (root.graph.alarmY || 0) * parent.height - 1
            width: parent.width
            height: 2
            color: Style.alarmHigh
        }
        GraphLine { points: root.graph.lowCurve || []; color: Style.autoviaTargetLine; lineWidth: 2 }
        GraphLine { points: root.graph.highCurve || []; color: Style.autoviaTargetLine; lineWidth: 2 }
        GraphLine {
            objectName: "CO2LowLine"
            visible: root.graph.lowLineShown === true
            points: root.graph.lowCurve || []; color: Style.alarmHigh; lineWidth: 4
        }
        GraphLine {
            objectName: "CO2HighLine"
            visible: root.graph.highLineShown === true
            points: root.graph.highCurve || []; color: Style.alarmMedium; lineWidth: 4
        }
        GraphMarker {
            objectName: "CO2Marker"
            visible: root.graph.markerShown === true
            at: root.graph.marker || Qt.point(0, 0)
            caption: root.texts.current.localized("Patient", "Patient") + ": PetCO2 " + (root.graph.petCO2Text || "")
                     + ", Ppeak " + (root.graph.pPeakText || "")
        }
    }
    Text {
        objectName: "CO2GraphTitle"
        renderType: Style.screenTextRenderType
        width: parent.width
        elide: Text.ElideRight
        text: root.texts.current.localized("Ventilation: PetCO2 and peak pressure", "Ventilation: PetCO2 und Spitzendruck")
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.DemiBold
    }
}
