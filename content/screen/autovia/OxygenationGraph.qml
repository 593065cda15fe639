import QtQuick
import Pneumora.Style
import Pneumora.Screen.Autovia

// The oxygenation target graph. SpO2 over PEEP: the green zone is the SpO2 target at each PEEP, the
// red zones to its left too little oxygen, the amber zone to its right too much; outside the PEEP
// range the controller may use the graph is dimmed. FiO2 over PEEP: the steps the controller follows
// when it raises or lowers oxygenation, inside the box of PEEP and FiO2 it may use. The white marker
// is the patient now.
Item {
    id: root

    property var texts
    readonly property var graph: logic.graph
    readonly property bool spO2Face: logic.mode === 0

    OxygenationGraphView {
        id: logic
    }

    Row {
        id: switches
        anchors.right: parent.right
        spacing: Style.screenGap / 2
        z: 2
        FaceButton {
            objectName: "OxygenationPeepFace"
            text: "SpO2 / PEEP"
            chosen: root.spO2Face
            onClicked: logic.PeepSwitchButtonPressed()
        }
        FaceButton {
            objectName: "OxygenationOxygenFace"
            text: "FiO2 / PEEP"
            chosen: !root.spO2Face
            onClicked: logic.OxygenationSwitchButtonPressed()
        }
    }

    GraphAxes {
        id: spO2Axes
        objectName: "OxygenationSpO2Graph"
        visible: root.spO2Face
        y: switches.height + 6
        width: parent.width
        height: parent.height - y
        xMin: 70; xMax: 100; yMin: 0; yMax: 25
        xTicks: [70, 80, 90, 100]
        yTicks: [0, 5, 10, 15, 20, 25]
        xCaption: "SpO2 (%)"
        yCaption: "PEEP (cmH2O)"

        GraphZone { points: root.graph.veryLowZone || []; color: Style.autoviaVeryLow }
        GraphZone { points: root.graph.lowZone || []; color: Style.autoviaLow }
        GraphZone { points: root.graph.targetZone || []; color: Style.autoviaTarget }
        GraphZone { points: root.graph.highZone || []; color: Style.autoviaHigh }
        // Outside the PEEP range the controller may use.
        Rectangle {
            width: parent.width
            height: Math.max(0, (root.graph.bandTop || 0) * parent.height)
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Rectangle {
            y: (root.graph.bandBottom || 1) * parent.height
            width: parent.width
            height: Math.max(0, parent.height - y)
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        GraphLine { points: root.graph.lowCurve || []; color: Style.autoviaTargetLine; lineWidth: 2 }
        GraphLine { points: root.graph.highCurve || []; color: Style.autoviaTargetLine; lineWidth: 2 }
        GraphLine {
            objectName: "OxygenationLowLine"
            visible: root.graph.lowLineShown === true
            points: root.graph.lowCurve || []; color: Style.alarmHigh; lineWidth: 4
        }
        GraphLine {
            objectName: "OxygenationHighLine"
            visible: root.graph.highLineShown === true
            points: root.graph.highCurve || []; color: Style.alarmMedium; lineWidth: 4
        }
        ZoneLabel { text: root.texts.current.localized("Target", "Ziel"); points: root.graph.targetZone || [] }
        GraphMarker {
            objectName: "OxygenationMarker"
            visible: root.graph.markerShown === true
            at: root.graph.marker || Qt.point(0, 0)
            caption: root.texts.current.localized("Patient", "Patient") + ": SpO2 " + (root.graph.spO2Text || "")
                     + " %, PEEP " + (root.graph.peepText || "")
        }
    }

    GraphAxes {
        objectName: "OxygenationFiO2Graph"
        visible: !root.spO2Face
        y: switches.height + 6
        width: parent.width
        height: parent.height - y
        xMin: 0; xMax: 25; yMin: 21; yMax: 100
        xTicks: [0, 5, 10, 15, 20, 25]
        yTicks: [21, 40, 60, 80, 100]
        xCaption: "PEEP (cmH2O)"
        yCaption: "FiO2 (%)"

        // The box of PEEP and FiO2 the controller may use.
        Rectangle {
            x: (root.graph.boxLeft || 0) * parent.width
            y: (root.graph.boxTop || 0) * parent.height
            width: Math.max(0, ((root.graph.boxRight || 0) - (root.graph.boxLeft || 0)) * parent.width)
            height: Math.max(0, ((root.graph.boxBottom || 0) - (root.graph.boxTop || 0)) * parent.height)
            color: Qt.rgba(Style.autoviaBand.r, Style.autoviaBand.g, Style.autoviaBand.b, 0.18)
            border.color: Style.autoviaBand
            border.width: 2
        }
        GraphLine { points: root.graph.incCurve || []; color: Style.alarmMedium; lineWidth: 3 }
        GraphLine { points: root.graph.decCurve || []; color: Style.autoviaTargetLine; lineWidth: 3; dashed: true }
        GraphMarker {
            objectName: "OxygenationFiO2Marker"
            visible: root.graph.markerShown === true
            at: root.graph.marker || Qt.point(0, 0)
            caption: root.texts.current.localized("Patient", "Patient") + ": FiO2 " + (root.graph.oxygenText || "")
                     + " %, PEEP " + (root.graph.peepText || "")
        }
    }

    component ZoneLabel: Text {
        renderType: Style.screenTextRenderType
        property var points: []
        readonly property var centre: {
            if (points.length === 0)
                return Qt.point(-100, -100)
            var i = Math.floor(points.length / 4)
            var j = points.length - 1 - i
            return Qt.point((points[i].x + points[j].x) / 2, (points[i].y + points[j].y) / 2)
        }
        x: centre.x * parent.width - width / 2
        y: centre.y * parent.height - height / 2
        color: Style.autoviaTargetLine
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
        font.weight: Font.Bold
    }

    component FaceButton: Rectangle {
        id: face
        property string text
        property bool chosen
        signal clicked()
        width: faceText.implicitWidth + 24
        height: 40
        radius: Style.screenRadius
        color: chosen ? Style.accent : Style.raised
        Text {
            id: faceText
            renderType: Style.screenTextRenderType
            anchors.centerIn: parent
            text: face.text
            color: face.chosen ? Style.background : Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
            font.weight: Font.DemiBold
        }
        MouseArea {
            anchors.fill: parent
            onClicked: face.clicked()
        }
    }
}
