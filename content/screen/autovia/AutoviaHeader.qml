import QtQuick
import QtQuick.Shapes
import Pneumora.Style

// The closed-loop main screen's top strip: the measured SpO2 and PetCO2 with their signal signs, and
// the page arrows round the "1/3" counter.
Item {
    id: root

    property var view
    property var screen

    RoundedTile {
        anchors.fill: parent
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Style.screenGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3 * Style.screenGap

        Reading {
            objectName: "AutoviaSpO2"
            label: "SpO2"
            unit: "%"
            value: root.view ? root.view.spO2Text : "---"
            active: root.view ? root.view.spO2Active : false
            valueColor: root.view ? root.view.spO2Color : Style.text
        }
        Reading {
            objectName: "AutoviaPetCO2"
            label: "PetCO2"
            unit: root.view && root.view.petCO2InKPa ? "kPa" : "mmHg"
            value: root.view ? root.view.petCO2Text : "---"
            active: root.view ? root.view.co2Active : false
            valueColor: root.view ? root.view.petCO2Color : Style.text
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Style.screenGap / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.screenGap / 2

        PageArrow {
            objectName: "AutoviaPrevButton"
            pointsLeft: true
            enabled: root.view ? root.view.pageIndex > 0 : false
            onClicked: root.view.PrevViewButtonPressed()
        }
        Text {
            objectName: "AutoviaCountText"
            renderType: Style.screenTextRenderType
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            horizontalAlignment: Text.AlignHCenter
            text: root.view ? root.view.countText : ""
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            font.weight: Font.DemiBold
        }
        PageArrow {
            objectName: "AutoviaNextButton"
            pointsLeft: false
            enabled: root.view ? root.view.pageIndex < 2 : false
            onClicked: root.view.NextViewButtonPressed()
        }
    }

    component Reading: Row {
        id: reading
        property string label
        property string unit
        property string value
        property bool active
        property color valueColor
        spacing: Style.screenGap / 2
        // The signal sign: a pulse that shows the sensor delivers.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12; height: 12; radius: 6
            color: Style.autoviaTargetLine
            opacity: active ? 1 : 0
        }
        Text {
            renderType: Style.screenTextRenderType
            anchors.baseline: number.baseline
            text: label
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
        }
        Text {
            id: number
            objectName: reading.objectName + "Value"
            renderType: Style.screenTextRenderType
            anchors.verticalCenter: parent.verticalCenter
            text: value
            color: valueColor
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontHeader
            font.weight: Font.DemiBold
        }
        Text {
            renderType: Style.screenTextRenderType
            anchors.baseline: number.baseline
            text: unit
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
    }

    component PageArrow: Rectangle {
        id: arrow
        property bool pointsLeft
        signal clicked()
        width: 64
        height: 52
        radius: Style.screenRadius
        color: Style.raised
        opacity: enabled ? 1 : 0.35
        Shape {
            anchors.centerIn: parent
            width: 18; height: 24
            ShapePath {
                strokeWidth: 0
                fillColor: Style.text
                startX: arrow.pointsLeft ? 18 : 0; startY: 0
                PathLine { x: arrow.pointsLeft ? 0 : 18; y: 12 }
                PathLine { x: arrow.pointsLeft ? 18 : 0; y: 24 }
                PathLine { x: arrow.pointsLeft ? 18 : 0; y: 0 }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: arrow.clicked()
        }
    }
}
