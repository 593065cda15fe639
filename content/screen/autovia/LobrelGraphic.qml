import QtQuick
import Pneumora.Style
import Pneumora.Screen.Device
import Pneumora.Screen.Panels
import Pneumora.Screen.Autovia

// The weaning status of the closed-loop mode: the phase of the spontaneous-breathing trial with its
// countdown and timer, green markers that pulse while a trial runs, and SpO2 on a bar between its alarm
// limits with the time it has stayed there.
Item {
    id: root
    objectName: "LobrelGraphic"

    property var screen

    LobrelVentStatus {
        id: lobrel
        objectName: "LobrelVentStatus"
    }
    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    function t(en, de) { return texts.current.localized(en, de) }

    Column {
        x: Style.screenGap
        y: Style.screenGap
        width: parent.width - bar.width - 5 * Style.screenGap
        spacing: Style.screenGap / 2
        Text {
            renderType: Style.screenTextRenderType
            text: root.t("Weaning (Lobrel)", "Entwöhnung (Lobrel)")
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
        }
        Text {
            objectName: "LobrelStatusText"
            renderType: Style.screenTextRenderType
            width: parent.width
            wrapMode: Text.WordWrap
            text: lobrel.status === 0 ? root.t("Verifying the conditions for a trial", "Bedingungen für einen Versuch werden geprüft")
                : lobrel.status === 1 ? root.t("Trial starting in %1", "Versuch startet in %1").arg(lobrel.startingInText)
                : lobrel.status === 2 ? root.t("Spontaneous breathing trial running", "Spontanatmungsversuch läuft")
                : root.t("Conditions met, but automatic trials are off", "Bedingungen erfüllt, automatische Versuche sind aus")
            color: lobrel.status === 2 ? Style.autoviaTargetLine : Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "LobrelMainTimer"
            renderType: Style.screenTextRenderType
            visible: lobrel.mainTimerShown
            text: lobrel.mainTimerText
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontHeader
            font.weight: Font.Bold
        }
        Row {
            visible: lobrel.markersShown
            spacing: 10
            Repeater {
                model: 4
                Rectangle {
                    width: 40; height: 14; radius: 7
                    color: lobrel.markerColor
                }
            }
        }
    }

    // SpO2 between its alarm limits.
    Rectangle {
        id: bar
        anchors.right: parent.right
        anchors.rightMargin: 3 * Style.screenGap
        y: Style.screenGap + 30
        width: 22
        height: parent.height - y - 60
        radius: 11
        color: Style.raised
        Rectangle {
            id: marker
            objectName: "LobrelSpO2Marker"
            x: -8
            width: bar.width + 16
            height: 6
            radius: 3
            color: slider.withinRange ? Style.autoviaTargetLine : Style.alarmMedium
            visible: slider.markerShown
            PercentSlider {
                id: slider
                modelOutput: "MDL_O_SPO2"
                minParameter: "SpO2_low"
                maxParameter: "SpO2_high"
                minPosition: 0
                maxPosition: bar.height
                minY: 0
                maxY: bar.height
            }
        }
    }
    Text {
        renderType: Style.screenTextRenderType
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 4
        text: "SpO2 " + slider.maxText
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        renderType: Style.screenTextRenderType
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 4
        text: slider.minText
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        objectName: "LobrelSpO2Time"
        renderType: Style.screenTextRenderType
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 28
        visible: slider.timeShown
        text: slider.timeText
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
}
