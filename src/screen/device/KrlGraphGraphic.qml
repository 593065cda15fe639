import QtQuick
import QtQuick.Shapes
import Pneumora.Style
import Pneumora.Screen.Device

// The adaptive mode's target graph: tidal volume up against breath rate across on a blue field, the
// controller's target (green, with its guide lines and values), the patient's current point (yellow),
// the protection box (red) and the curve of the target minute volume.
GraphicFrame {
    id: root
    objectName: "KrlGraphGraphic"

    title: texts.current.text("ID_CurveParamBtnKRL") + "   " + graph.minuteVolumeText + " l/min"

    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    Text {
        id: volumeMax
        objectName: "KrlVolumeAxisMax"
        renderType: Style.screenTextRenderType
        anchors.left: parent.left
        anchors.top: field.top
        text: graph.volumeAxisMaxText
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        renderType: Style.screenTextRenderType
        anchors.left: parent.left
        anchors.bottom: field.bottom
        text: "0"
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        objectName: "KrlRateAxisMax"
        renderType: Style.screenTextRenderType
        anchors.right: field.right
        anchors.top: field.bottom
        anchors.topMargin: 4
        text: graph.rateAxisMaxText
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        renderType: Style.screenTextRenderType
        anchors.horizontalCenter: field.horizontalCenter
        anchors.top: field.bottom
        anchors.topMargin: 4
        text: texts.current.text("ID_CurveCaptionKRLFrequency")
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }

    Rectangle {
        id: field
        objectName: "KrlField"
        x: 64
        y: 40
        width: parent.width - x
        height: parent.height - y - 32
        color: Style.krlField
        clip: true

        KrlGraph {
            id: graph
            fieldWidth: field.width
            fieldHeight: field.height
        }

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: Style.krlCurve
                strokeWidth: 2
                fillColor: "transparent"
                PathPolyline { path: graph.curvePoints }
            }
        }
        Rectangle {
            objectName: "KrlProtectionBox"
            x: graph.protectionBox.x
            y: graph.protectionBox.y
            width: graph.protectionBox.width
            height: graph.protectionBox.height
            color: "transparent"
            border.width: 3
            border.color: Style.krlBox
        }

        // The patient's current point with its guide lines.
        Item {
            anchors.fill: parent
            visible: graph.currentShown
            Rectangle { x: graph.currentPoint.x - 1; width: 2; height: parent.height; color: Style.krlCurrent; opacity: 0.6 }
            Rectangle { y: graph.currentPoint.y - 1; height: 2; width: parent.width; color: Style.krlCurrent; opacity: 0.6 }
            Rectangle {
                objectName: "KrlCurrentPoint"
                x: graph.currentPoint.x - width / 2
                y: graph.currentPoint.y - height / 2
                width: 18
                height: 18
                radius: 9
                color: Style.krlCurrent
            }
        }
        // The controller's target with its guide lines and values.
        Item {
            anchors.fill: parent
            visible: graph.targetShown
            Rectangle { x: graph.targetPoint.x - 1; width: 2; height: parent.height; color: Style.krlTarget }
            Rectangle { y: graph.targetPoint.y - 1; height: 2; width: parent.width; color: Style.krlTarget }
            Rectangle {
                objectName: "KrlTargetPoint"
                x: graph.targetPoint.x - width / 2
                y: graph.targetPoint.y - height / 2
                width: 22
                height: 22
                rotation: 45
                color: Style.krlTarget
            }
            Text {
                objectName: "KrlTargetRate"
                renderType: Style.screenTextRenderType
                x: Math.min(graph.targetPoint.x + 6, parent.width - width - 4)
                y: parent.height - height - 4
                text: graph.targetRateText
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "KrlTargetVolume"
                renderType: Style.screenTextRenderType
                x: 6
                y: Math.max(graph.targetPoint.y - height - 4, 4)
                text: graph.targetVolumeText
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall
                font.weight: Font.DemiBold
            }
        }
    }
}
